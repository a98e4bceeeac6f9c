/*
 * Checks how InspectorModel writes user edits into block cells: slider moves on analog-input
 * channels, text entered in output boxes, digital-input check boxes, and scrolling that relabels
 * set-points. Each Rig owns a model, catalogue, run, scan and algorithm state plus a
 * RecordingReporter, forces the C locale for its lifetime and restores the previous one
 * afterwards, and shows block b by clicking icon b + 8.
 */
#include "emulator/inspector_model.h"
#include "platform/reporter.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <memory>

using namespace tolmar;

namespace {

struct Rig {
    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    std::unique_ptr<AlgState> alg = std::make_unique<AlgState>();
    RecordingReporter reporter;
    InspectorModel ins{*model, *cat, *run, *scan, *alg, reporter};
    QLocale saved;
    Rig() { QLocale::setDefault(QLocale::c()); }
    ~Rig() { QLocale::setDefault(saved); }

    void block(int b, int t, int base)
    {
        model->Block_Type(b) = static_cast<int16_t>(t);
        model->Block_Base(b) = static_cast<int16_t>(base);
    }
    float& cell(int b, int k) { return model->cell(b, k); }
    // Icon index b + 8 shows block b; the lower indices are not blocks.
    void show(int b) { ins.blockImageClick(b + 8); }
};

} // namespace

TEST(InspectorEditing, SliderMovesStoreTheChannelInput)
{
    struct Case {
        float code, lo, hi;
        int p;
        float stored; // NaN: nothing stored
        const char* label;
    };
    // -999 is both the value preset in the channel's cell and the mark for a case that stores
    // nothing.
    const float none = -999.0f;
    const Case cases[] = {
        {1, 0, 0, 0, 650, "650"},    {1, 0, 0, 700, -50, "-50"}, {4, 0, 0, 0, 200, "200"},
        {4, 0, 0, 250, -50, "-50"},  {14, 4, 20, 4, 20, "20"},   {14, 4, 20, 12, 12, "12"},
        {14, 4, 20, 20, 4, "4"},     {0, 0, 0, 5, none, ""},     {9, 0, 0, 5, none, ""},
        {14, 20, 4, 5, none, ""},    {13, 5, 5, 5, none, ""},
    };
    for (const Case& c : cases) {
        Rig r;
        r.block(2, A_I, 100);
        // Channel 2 reads its code from cell 3, its scale from cells 7 and 11 and its value from
        // cell 35. A move stores the slider reversed: code 1 stores 650 - p, code 4 stores 200 - p
        // and code 14 stores 4 + 20 - p. Codes 0 and 9 and an inverted or empty scale store
        // nothing.
        r.cell(2, 1 + 2) = c.code; // channel 2
        r.cell(2, 5 + 2) = c.lo;
        r.cell(2, 9 + 2) = c.hi;
        r.cell(2, 33 + 2) = none;
        r.show(2);
        EXPECT_EQ(r.cell(2, 35), none) << "set-up stores nothing, code " << c.code;
        r.ins.sliderMoved(2, c.p);
        EXPECT_EQ(r.cell(2, 35), c.stored) << "code " << c.code << " p " << c.p;
        if (c.stored != none) {
            EXPECT_EQ(r.ins.view().channels[2].label, QString::fromLatin1(c.label));
            EXPECT_EQ(r.ins.view().channels[2].slider.position, c.p);
        }
    }
    Rig r;
    r.block(2, A_I, 100);
    r.cell(2, 3) = 14;
    r.cell(2, 7) = 4;
    r.cell(2, 11) = 20;
    r.show(2);
    r.ins.sliderMoved(2, 10);
    const SliderSetup& s = r.ins.view().channels[2].slider;
    EXPECT_EQ(s.minimum, 4);
    EXPECT_EQ(s.maximum, 20);
    // The tick is a tenth of the span 16, which is 1.6, rounded to 2.
    EXPECT_EQ(s.tickSpacing, 2);
}

TEST(InspectorEditing, EditsWriteOnlyIntoTheShownBlock)
{
    Rig r;
    r.block(2, A_I, 100);
    r.block(4, TOU, 300);
    r.cell(2, 1) = 1;
    r.show(2);
    r.ins.blockImageClick(4 + 8); // a TOU icon points IO_Block_Num elsewhere
    EXPECT_EQ(r.run->IO_Block_Num, 4);
    // While IO_Block_Num names the TOU block, a slider move writes into neither block.
    r.ins.sliderMoved(0, 100);
    EXPECT_EQ(r.cell(2, 33), 0.0f);
    EXPECT_EQ(r.cell(4, 33), 0.0f);
    r.ins.backgroundMouseMove();
    EXPECT_EQ(r.run->IO_Block_Num, 2);
    // The background move pointed IO_Block_Num back at block 2, so channel 0 (code 1) now stores
    // 650 - 100 = 550.
    r.ins.sliderMoved(0, 100);
    EXPECT_EQ(r.cell(2, 33), 550.0f);
    // The list and IO_Block_Num agree: a move changes nothing.
    r.ins.backgroundMouseMove();
    EXPECT_EQ(r.run->IO_Block_Num, 2);
}

TEST(InspectorEditing, OutputBoxEnterAndDigitalBoxes)
{
    std::vector<RecordingReporter::Message> messages;
    struct Case {
        int type;
        const char* text;
        long long cell; // -1: nothing written
        float value;
    };
    const Case cases[] = {
        {RS4, "12.5", 5, 12.5f}, {RS4, "12,5", 5, 12.5f}, {RS4, "abc", 5, 0.0f}, {RS4, "", 5, 0.0f},
        {S_P, " 7e1", 2, 70.0f}, {AND, "12.5", -1, 0.0f},  {RS4, "1e40", -1, 0.0f},
    };
    for (const Case& c : cases) {
        Rig r;
        r.block(3, c.type, 200);
        for (int k = 0; k < 20; ++k)
            r.cell(3, k) = 9.0f;
        r.show(3);
        r.ins.outputEnter(2, QString::fromLatin1(c.text));
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(r.cell(3, k), k == c.cell ? c.value : 9.0f) << c.text << " cell " << k;
        EXPECT_EQ(r.ins.view().rows[2].outputData, QString::fromLatin1(c.text)) << "the box keeps its text";
        messages.insert(messages.end(), r.reporter.messages.begin(), r.reporter.messages.end());
    }
    ASSERT_EQ(messages.size(), 1u); // the number beyond single precision
    Rig r;
    r.block(1, D_I, 0);
    r.cell(1, 9 + 4) = 7; // out of 0..2: greyed, nothing written
    r.cell(1, 9 + 5) = 0.7f;
    r.show(1);
    EXPECT_EQ(r.cell(1, 13), 7.0f);
    EXPECT_EQ(r.ins.view().dInp[4], CheckState::Greyed);
    EXPECT_EQ(r.cell(1, 14), 1.0f) << "a box that takes a state stores it";
    r.ins.dInpClicked(3, true);
    // Cell 12 belongs to box 3 (9 + 3); a click writes 1 when set and 0 when cleared.
    EXPECT_EQ(r.cell(1, 12), 1.0f);
    EXPECT_EQ(r.ins.view().dInp[3], CheckState::Set);
    r.ins.dInpClicked(3, false);
    EXPECT_EQ(r.cell(1, 12), 0.0f);
}

TEST(InspectorEditing, ScrollRelabelsTheSetPoints)
{
    Rig r;
    r.block(1, ALG, 0);
    r.show(1);
    r.ins.setScroll(96);
    // At scroll 96, row k names set-point 96 + k + 1.
    EXPECT_EQ(r.ins.view().rows[0].spName, QStringLiteral("SP97"));
    EXPECT_EQ(r.ins.view().rows[31].spName, QStringLiteral("SP128"));
}
