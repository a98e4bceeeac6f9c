#include "emulator/alg/alg_actions.h"
#include "emulator/alg/alg_record.h"
#include "model/numeric.h"

namespace tolmar {

namespace {

constexpr int kDataField = 11;
constexpr int kItemData = 8; // entries of an output or flag action
constexpr int kSpData = 4;   // entries of a set-point function
constexpr int kFlagByte = 958;
constexpr int kRecordFlag = 31;

enum ItemCode { Keep = 0, On = 1, Off = 2, Toggle = 3 };

enum class SkipKept { No, Yes };

// Calls apply(n, code) for the 32 items of the action data at the current offset; with
// SkipKept::Yes not for an entry whose four items all keep (code 0).
template <typename Apply>
void forEachItem(AlgRun& r, Apply apply, SkipKept skip)
{
    // The items' entries read from one slice when all of them lie inside Block_Text (no item
    // changes the position).
    const std::span<const QString> entries = r.entriesInside(kDataField + r.st.ALG_Data_Offset, kItemData);
    for (int i = 0; i < kItemData; ++i) {
        const int d = entries.empty() ? r.fieldInt16(kDataField + r.st.ALG_Data_Offset + i) : algEntryInt16(entries[i]);
        if (d == 0 && skip == SkipKept::Yes)
            continue;
        if (d > 0) { // d / 4^j is a shift
            for (int j = 0; j < 4; ++j)
                apply(4 * i + j, (d >> (2 * j)) & 3);
            continue;
        }
        int weight = 1;
        for (int j = 0; j < 4; ++j, weight *= 4)
            apply(4 * i + j, (d / weight) & 3);
    }
}

uint8_t& flagByte(AlgState& s, int n) { return s.ALG_Flag_Mem(kFlagByte + n / 8); }

void setFlag(AlgState& s, int n, bool on)
{
    uint8_t& byte = flagByte(s, n);
    const uint8_t bit = static_cast<uint8_t>(1u << (n & 7));
    byte = on ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
    s.ALG_Flag_State(n) = on ? 1 : 0;
}

void advance(AlgState& s, int entries) { s.ALG_Data_Offset = static_cast<int16_t>(s.ALG_Data_Offset + entries); }

// Runs the actions of flag bits first..first + 3, in bit order.
void runActions(AlgRun& r, int first)
{
    AlgState& s = r.st;
    const int flags = s.ALG_Action_Flags;
    if (flags & (1 << first)) {
        fOn_Off_OUT(r);
        advance(s, kItemData);
    }
    if (flags & (1 << (first + 1))) {
        fSet_Clr_Flag(r);
        advance(s, kItemData);
    }
    if (flags & (1 << (first + 2))) {
        fOut_Sp_1(r);
        advance(s, kSpData);
    }
    if (flags & (1 << (first + 3))) {
        fOut_Sp_1(r);
        advance(s, kSpData);
    }
}

} // namespace

bool algFlag(const AlgState& s, int n) { return (s.ALG_Flag_Mem(kFlagByte + n / 8) >> (n & 7)) & 1; }

void fALGORITM_DIJA(AlgRun& r, uint8_t thenElse)
{
    AlgState& s = r.st;
    s.ALG_Data_Offset = 0;
    s.ALG_Action_Flags = toByte(r.field(9));
    int16_t next;
    if (thenElse == 0) {
        runActions(r, 0);
        next = algNextPosition(r.field(5), r.field(6));
    } else {
        s.ALG_Data_Offset = r.ctx.cat.ALG_Then_Size(s.ALG_Action_Flags & 15);
        runActions(r, 4);
        next = algNextPosition(r.field(7), r.field(8));
    }
    s.ALG_Step_Pos = next;
}

void fOn_Off_OUT(AlgRun& r)
{
    auto apply = [](float& out, int code) {
        switch (code) {
        case On:
            out = 1.0f;
            break;
        case Off:
            out = 0.0f;
            break;
        case Toggle:
            out = out == 0.0f ? 1.0f : 0.0f;
            break;
        default:
            break;
        }
    };
    // Every output in its cell: items that keep their output need no visit.
    if (const std::span<float> outs = r.outputsInside(); !outs.empty()) {
        forEachItem(r, [&](int n, int code) { apply(outs[n], code); }, SkipKept::Yes);
        return;
    }
    forEachItem(r, [&](int n, int code) { apply(r.output(n), code); }, SkipKept::No);
}

void fSet_Clr_Flag(AlgRun& r)
{
    AlgState& s = r.st;
    forEachItem(r, [&s](int n, int code) {
        switch (code) {
        case On:
            setFlag(s, n, true);
            break;
        case Off:
            setFlag(s, n, false);
            break;
        case Toggle:
            setFlag(s, n, !algFlag(s, n));
            break;
        default:
            break;
        }
    }, SkipKept::Yes);
    // Flag 31 switches the I/O recording; every flag action re-applies it.
    ScanState& scan = r.ctx.scan;
    if (algFlag(s, kRecordFlag)) {
        scan.IO_Record_On = 1;
    } else {
        scan.IO_Record_On = 0;
        scan.IO_Record_Count = 0;
    }
}

void fOut_Sp_1(AlgRun& r)
{
    AlgState& s = r.st;
    const int32_t code = toInt32(r.field(kDataField + s.ALG_Data_Offset)) / 8;
    s.ALG_SP_Code = toInt16(code);
    r.spFunction(r, s.ALG_SP_Code);
}

} // namespace tolmar
