/*
 * Checks writeSetPoint, which parses the dialog text and writes it either to an analog input
 * channel, together with the simulation rows that drive that channel, or to a set-point cell of
 * the target block. It also checks the dialog's prefill text and its edit limit. ClickRig supplies
 * the block cells, plant tables and state that the writes go to, and the aim helpers set the SP_
 * fields that pick the target.
 */
#include "click_rig.h"
#include "mimic/set_point_dialog.h"
#include "model/number_text.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

using namespace tolmar;
using tolmar::test::ClickRig;

namespace {

// Makes a locale the default for as long as it lives.
class DefaultLocale {
public:
    // Sets the process-wide default locale; the destructor puts back the C locale, not whichever
    // locale was the default before.
    explicit DefaultLocale(const QLocale& l) { QLocale::setDefault(l); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
};

// Mode 1 aims the write at a channel of the analog input block.
void aimAtAnalogInput(ClickRig& r, int channel)
{
    r.state->SP_AI_Mode = 1;
    r.state->SP_AI_Block = ClickRig::kAI;
    r.state->SP_AI_Channel = static_cast<int16_t>(channel);
}

void aimAtSetPoint(ClickRig& r, int block, int sp)
{
    r.state->SP_AI_Mode = 0;
    r.state->SP_Target_Block = static_cast<int16_t>(block);
    r.state->SP_Num = static_cast<int16_t>(sp);
}

} // namespace

TEST(SetPointOk, AnalogInputTakesTheValueAndTheRowsThatDriveIt)
{
    ClickRig r;
    // A row drives the channel when column 11 holds the block and column 12 holds channel + 1; 2.6
    // does not match 3, so the block number is not rounded.
    auto row = [&r](int row, float block, float input, float value) {
        r.plant->SIM_Table(row, 11) = block;
        r.plant->SIM_Table(row, 12) = input;
        r.plant->SIM_Value(row) = value;
    };
    row(1, 3.0f, 2.0f, 1.0f);
    row(5, 3.0f, 2.0f, 2.0f);
    row(2, 2.6f, 2.0f, 3.0f);  // not block 3
    row(3, 3.0f, 1.0f, 4.0f);  // channel 0's input
    row(32, 3.0f, 2.0f, 5.0f);
    aimAtAnalogInput(r, 1);

    // The comma is read as a decimal point.
    EXPECT_EQ(writeSetPoint(r.model, QStringLiteral("12,5")), SetPointWrite::Written);
    EXPECT_EQ(r.cell(ClickRig::kAI, 34), 12.5f);
    EXPECT_EQ(r.plant->SIM_Value(1), 12.5f);
    EXPECT_EQ(r.plant->SIM_Value(5), 12.5f);
    EXPECT_EQ(r.plant->SIM_Value(32), 12.5f);
    EXPECT_EQ(r.plant->SIM_Value(2), 3.0f);
    EXPECT_EQ(r.plant->SIM_Value(3), 4.0f);
    // Channel 1 is cell 34, and channel 0's cell 33 is left untouched.
    EXPECT_EQ(r.cell(ClickRig::kAI, 33), 0.0f);
}

TEST(SetPointOk, SetPointCellByTheTargetsType)
{
    struct Case {
        int block;
        int sp;
        int cell;
    };
    // Set-point 2 lands on cell 6 for COD and PRO, on cell 3 for ALG, and on cell 2 for PID and
    // UNI.
    const Case cases[] = {
        {ClickRig::kCOD, 2, 6}, {ClickRig::kALG, 2, 3}, {ClickRig::kPID, 2, 2},
        {ClickRig::kPRO, 2, 6}, {ClickRig::kUNI, 2, 2}, {ClickRig::kPID, 28, 28},
    };
    for (const Case& c : cases) {
        ClickRig r;
        aimAtSetPoint(r, c.block, c.sp);
        EXPECT_EQ(writeSetPoint(r.model, QStringLiteral("42")), SetPointWrite::Written);
        EXPECT_EQ(r.cell(c.block, c.cell), 42.0f) << "block " << c.block << " set-point " << c.sp;
    }
}

TEST(SetPointOk, WritesNothingOutsideTheTargetBlock)
{
    struct Case {
        const char* what;
        int mode, block, sp;
    };
    const Case cases[] = {
        {"past the block's last cell", 0, ClickRig::kPID, 29},
        {"before the block", 0, ClickRig::kPID, -1},
        {"block beyond the tables", 0, 101, 0},
        {"block without a type", 0, 7, 0},
        {"analog block beyond the tables", 1, 300, 0},
    };
    for (const Case& c : cases) {
        ClickRig r;
        r.state->SP_AI_Mode = static_cast<int16_t>(c.mode);
        r.state->SP_AI_Block = static_cast<int16_t>(c.block);
        aimAtSetPoint(r, c.block, c.sp);
        // aimAtSetPoint resets SP_AI_Mode to 0, so the mode is set again after it for the analog
        // case.
        r.state->SP_AI_Mode = static_cast<int16_t>(c.mode);
        // A full copy of the cells lets the loop below check that none of cells 0 to 10000
        // changed.
        const auto before = std::make_unique<BlockModel>(*r.blocks);
        EXPECT_EQ(writeSetPoint(r.model, QStringLiteral("5")), SetPointWrite::NoTarget) << c.what;
        for (int k = 0; k <= 10000; ++k)
            ASSERT_EQ(r.blocks->Block_Value(k), before->Block_Value(k)) << c.what << " cell " << k;
    }
}

TEST(SetPointOk, ReadsTheTextTheSameWayUnderAnyLocale)
{
    // Under every locale, spaces are dropped, a comma or a point marks the decimals, the leading
    // number is taken and the rest ignored, and text with no number writes 0, still reported as
    // Written.
    const std::pair<const char*, float> cases[] = {
        {"abc", 0.0f}, {"1e3", 1000.0f}, {"-4", -4.0f}, {"1 2", 12.0f}, {"3,5", 3.5f},
        {"1.5.3", 1.5f}, {"", 0.0f}, {" 7x", 7.0f}, {"1E-3", 0.001f},
    };
    for (const char* locale : {"C", "uk_UA", "de_DE"}) {
        DefaultLocale guard{QLocale(QString::fromLatin1(locale))};
        for (const auto& [text, value] : cases) {
            ClickRig r;
            aimAtSetPoint(r, ClickRig::kPID, 3);
            r.cell(ClickRig::kPID, 3) = -99.0f;
            EXPECT_EQ(writeSetPoint(r.model, QString::fromLatin1(text)), SetPointWrite::Written);
            EXPECT_EQ(r.cell(ClickRig::kPID, 3), value) << locale << " \"" << text << '"';
        }
    }
}

TEST(SetPointOk, NumberBeyondSinglePrecisionWritesNothing)
{
    ClickRig r;
    aimAtAnalogInput(r, 0);
    r.plant->SIM_Table(1, 11) = 3.0f;
    r.plant->SIM_Table(1, 12) = 1.0f;
    r.cell(ClickRig::kAI, 33) = 8.0f;
    // Values beyond float range are refused with OutOfRange, and neither the channel cell nor
    // simulation row 1 changes.
    for (const char* text : {"9e99", "-4e38"}) {
        EXPECT_EQ(writeSetPoint(r.model, QString::fromLatin1(text)), SetPointWrite::OutOfRange) << text;
        EXPECT_EQ(r.cell(ClickRig::kAI, 33), 8.0f);
        EXPECT_EQ(r.plant->SIM_Value(1), 0.0f);
    }
}

TEST(SetPointOk, UneditedPrefillWritesTheValueAsShown)
{
    for (const char* locale : {"C", "uk_UA"}) {
        DefaultLocale guard{QLocale(QString::fromLatin1(locale))};
        ClickRig r;
        r.cell(ClickRig::kAI, 35) = 12345678.0f;
        r.valueLabel(1, ClickRig::kAI, 9, 0, 0);
        r.clicks.valueLabelClick(1);
        ASSERT_EQ(r.view.dialogs.size(), 1u);
        const QString shown = r.view.dialogs[0];
        // The prefill is the label value at seven significant digits with the default locale's
        // decimal point; writing it back unchanged stores 12345680.
        EXPECT_EQ(shown, QLocale().decimalPoint() == QLatin1String(",") ? QStringLiteral("1,234568E+07")
                                                                        : QStringLiteral("1.234568E+07"));
        EXPECT_EQ(writeSetPoint(r.model, shown), SetPointWrite::Written);
        EXPECT_EQ(r.cell(ClickRig::kAI, 35), 12345680.0f) << locale;
    }
}

TEST(SetPointEntry, TypingStopsAtSevenCharactersButAPrefillStaysWhole)
{
    struct Case {
        const char* before;
        const char* after;
        bool allowed;
    };
    // Typed text may grow to at most seven characters. A longer prefill may be shortened or edited
    // at its own length but never grown, and deleting down to empty is allowed.
    const Case cases[] = {
        {"123456", "1234567", true},       {"1234567", "12345678", false},
        {"1.234568E+07", "1.234568E+071", false}, {"1.234568E+07", "1.234568E+0", true},
        {"1.234568E+07", "1.234568E+08", true},  {"", "12345678", false},
        {"0", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setPointEditAllowed(QString::fromLatin1(c.before), QString::fromLatin1(c.after)), c.allowed)
            << c.before << " -> " << c.after;
}
