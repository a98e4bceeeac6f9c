/*
 * Checks what InspectorModel shows and reports. The cases cover the view built for a shown block
 * (width, layout, captions by type and variant, visible rows, digital boxes and channel sliders),
 * how icon and list choices change the shown block and IO_Block_Num, and how refresh reports only
 * the fields that changed for the shown block. A Rig builds fresh model and state objects, sets
 * block types and bases, shows block b through icon b + 8 and counts visible rows. LocaleGuard
 * fixes the default locale and restores the earlier one, so number text is predictable.
 */
#include "emulator/inspector_model.h"
#include "platform/reporter.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace tolmar;

namespace {

// Twelve spaces: the caption a row shows where it has no label.
const QString kBlank(12, QLatin1Char(' '));
using F = InspectorField;

// Shown numbers use "." unless a test chooses another locale.
class LocaleGuard {
public:
    // Sets the default locale on construction and restores the one saved on entry when destroyed,
    // so number text within a test is predictable.
    explicit LocaleGuard(const QLocale& l = QLocale::c()) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

struct Rig {
    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    std::unique_ptr<AlgState> alg = std::make_unique<AlgState>();
    RecordingReporter reporter;
    InspectorModel ins{*model, *cat, *run, *scan, *alg, reporter};
    // Declared after ins, so the C locale holds from the end of the rig's construction until just
    // before ins is destroyed.
    LocaleGuard locale;

    // Block b of type t whose cells start at `base`.
    void block(int b, int t, int base)
    {
        model->Block_Type(b) = static_cast<int16_t>(t);
        model->Block_Base(b) = static_cast<int16_t>(base);
    }
    float& cell(int b, int k) { return model->cell(b, k); }
    // Icon index b + 8 shows block b; indices 1 to 3 are the screens, trend and journal icons.
    InspectorUpdate show(int b) { return ins.blockImageClick(b + 8); }
    const InspectorRow& row(int k) const { return ins.view().rows.at(static_cast<std::size_t>(k)); }
    int visibleOutputs() const
    {
        const auto& r = ins.view().rows;
        return static_cast<int>(std::count_if(r.begin(), r.end(), [](const InspectorRow& x) { return x.outputVisible; }));
    }
    int visibleInputs() const
    {
        const auto& r = ins.view().rows;
        return static_cast<int>(std::count_if(r.begin(), r.end(), [](const InspectorRow& x) { return x.inputVisible; }));
    }
};

bool contains(const InspectorChanges& ch, InspectorChange c) { return std::find(ch.begin(), ch.end(), c) != ch.end(); }

} // namespace

TEST(InspectorShow, AnalogInputBlock)
{
    Rig r;
    r.block(3, A_I, 100);
    const InspectorUpdate u = r.show(3);
    EXPECT_EQ(u.action, IconAction::ShowBlock);
    EXPECT_TRUE(r.ins.isOpen());
    EXPECT_EQ(r.run->IO_Block_Num, 3);
    EXPECT_EQ(r.run->IO_Block_Type, A_I);
    const InspectorView& v = r.ins.view();
    EXPECT_EQ(v.width, INSPECTOR_WIDTH_OTHER);
    EXPECT_FALSE(v.algLayout);
    EXPECT_EQ(v.image, A_I);
    EXPECT_EQ(v.listItem, 3);
    // An analog input block shows 16 output rows, with row k named names[k % 4], plus one input
    // row, every channel and no digital boxes.
    EXPECT_EQ(r.visibleOutputs(), 16);
    EXPECT_EQ(r.visibleInputs(), 1);
    const QString names[] = {QStringLiteral("Выход 0-100%"), QStringLiteral("Выход SCAL  "), QStringLiteral("Выход MIN   "),
                             QString::fromUtf16(u"Выход M\u0410\u0425   ")};
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(r.row(k).outputName, names[k % 4]) << k;
    EXPECT_EQ(r.row(0).inputName, names[0]);
    for (const InspectorChannel& c : v.channels)
        EXPECT_TRUE(c.visible);
    EXPECT_FALSE(v.ddVisible);
}

TEST(InspectorShow, DigitalInputBlockBoxesFromTheCells)
{
    Rig r;
    r.block(4, D_I, 0);
    const float cells[8] = {0.7f, 2.0f, 0.0f, 1.0f, 0.5f, 1.5f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (int k = 0; k < 8; ++k)
        r.cell(4, 9 + k) = cells[k];
    r.show(4);
    using C = CheckState;
    // States follow the rounded cell: 0 is Clear, 1 Set and 2 Greyed (0.5 rounds to 0 and 1.5 to
    // 2); values outside 0..2 and NaN also show Greyed.
    const C want[8] = {C::Set, C::Greyed, C::Clear, C::Set, C::Clear, C::Greyed, C::Greyed, C::Greyed};
    // 0.7 and 1.5 are rewritten as 1 and 2, while 0.5, -1 and NaN keep their cells; bit_cast makes
    // the NaN comparison exact.
    const float after[8] = {1.0f, 2.0f, 0.0f, 1.0f, 0.5f, 2.0f, -1.0f, cells[7]};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(r.ins.view().dInp[static_cast<std::size_t>(k)], want[k]) << k;
        EXPECT_EQ(r.row(k).outputName, QStringLiteral("Выход %1 dIN ").arg(k + 1));
        // A box that takes a new state stores it as a click would; 0..2 only.
        EXPECT_EQ(std::bit_cast<uint32_t>(r.cell(4, 9 + k)), std::bit_cast<uint32_t>(after[k])) << k;
    }
    EXPECT_TRUE(r.ins.view().ddVisible);
    EXPECT_EQ(r.visibleOutputs(), 8);
    EXPECT_EQ(r.visibleInputs(), 1);
    EXPECT_EQ(r.row(0).inputName, kBlank);
}

TEST(InspectorShow, AlgorithmBlockWidensAndNumbersItsRows)
{
    Rig r;
    r.block(7, ALG, 200);
    r.show(7);
    const InspectorView& v = r.ins.view();
    // An algorithm block widens the window and shows 32 numbered rows each of inputs, outputs,
    // set-points, timers and flags.
    EXPECT_EQ(v.width, INSPECTOR_WIDTH_ALG);
    EXPECT_TRUE(v.algLayout);
    EXPECT_EQ(r.visibleOutputs(), 32);
    EXPECT_EQ(r.visibleInputs(), 32);
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(r.row(k).inputName, QStringLiteral("Вхід %1").arg(k + 1));
        EXPECT_EQ(r.row(k).outputName, QStringLiteral("Выход %1").arg(k + 1));
        EXPECT_EQ(r.row(k).spName, QStringLiteral("SP%1").arg(k + 1));
        EXPECT_EQ(r.row(k).timerName, QStringLiteral("Timer %1").arg(k + 1));
        EXPECT_EQ(r.row(k).flagName, QStringLiteral("FLAG%1").arg(k + 1));
    }
}

TEST(InspectorShow, ComputedAndTextCaptions)
{
    Rig r;
    r.block(9, REP, 300);
    r.show(9);
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(r.row(k).inputName, (k < 16 ? QStringLiteral("DATA %1") : QStringLiteral("WR %1")).arg(k + 1));

    // S_P: set-point names from the text store, the set-points in the output boxes.
    r.block(10, S_P, 400);
    // S_P takes row k's name from the text store at its text base plus k.
    r.model->Block_Text_Base(10) = 500;
    for (int k = 0; k < 8; ++k) {
        r.model->Block_Text(500 + k) = QStringLiteral("Уставка %1").arg(k);
        r.cell(10, k) = 1.5f * static_cast<float>(k);
    }
    r.show(10);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(r.row(k).outputName, QStringLiteral("Уставка %1").arg(k));
        // The output box shows cell k as QString::number formats it.
        EXPECT_EQ(r.row(k).outputData, QString::number(1.5 * k));
    }
    EXPECT_EQ(r.row(0).inputName, QStringLiteral("Вход 1 ADR 0"));

    // RS4: the output boxes show cells 3 + k, labels by variant (cell 1).
    r.block(11, RS4, 600);
    // Cell 1 holds the RS4 variant that selects the labels; the output boxes show cells 3 + k.
    r.cell(11, 1) = 1.0f;
    for (int k = 0; k < 8; ++k)
        r.cell(11, 3 + k) = static_cast<float>(10 + k);
    r.show(11);
    EXPECT_EQ(r.row(0).outputName, QStringLiteral("Выход t_AIR "));
    EXPECT_EQ(r.row(7).outputName, QStringLiteral("Выход hWOOD6"));
    EXPECT_EQ(r.row(0).inputName, QStringLiteral("Вход WOOD   "));
    EXPECT_EQ(r.row(1).inputName, kBlank);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(r.row(k).outputData, QString::number(10 + k));
}

TEST(InspectorShow, VariantCaptions)
{
    struct Case {
        int type;
        int cell;
        float variant;
        int row;
        const char16_t* output; // nullptr: no such row
        const char16_t* input;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The variant cell is 0 for PID, MIN, OR_, UNI and TIM, and 9 for SUM. Row k reads label entry
    // k + 8v, so UNI variant 12 row 7 reads entry 103.
    const Case cases[] = {
        {PID, 0, 4.0f, 0, u"Выход REG1  ", u"Вход 1 DATA1"},
        {PID, 0, 4.0f, 3, u"Выход REG4  ", u"Вход 2 SPEX2"},
        {PID, 0, 4.0f, 4, u"            ", u"Вход 1 DATA3"}, // replaces "Выход DN/MIN"
        {SUM, 9, 2.0f, 0, u"Выход 1 SUM1", u"Вход 1 SUM1 "},
        {SUM, 9, 2.0f, 2, u"            ", u"Вход 3 SUM1 "},
        {MIN, 0, 1.0f, 0, u"Выход MAX   ", u"Вход 1 MI/MA"}, // no input table: default
        {OR_, 0, 0.0f, 0, u"Выход 1 OR1", u"Вход 1 OR1  "},
        {UNI, 0, 8.0f, 0, u"Output YEAR ", u"            "},
        {UNI, 0, 12.0f, 7, u"Output OUT8 ", u"Input DATA8 "},
        // outside the table, or no number: the default labels stay
        {UNI, 0, 13.0f, 0, u"Выход 1     ", u"Вход 1      "},
        {UNI, 0, 1e30f, 0, u"Выход 1     ", u"Вход 1      "},
        {UNI, 0, -1.0f, 2, u"Выход 3     ", u"Вход 3      "},
        {UNI, 0, nan, 0, u"Выход 1     ", u"Вход 1      "},
        {TIM, 0, 2.0f, 0, u"Выход 1 TIME", u"Вход 1 STOP "},
        // the index k + 8v is rounded as a whole: 8 x 0.5 moves row 0 to entry 4
        {UNI, 0, 0.5f, 0, u"Выход 5 OUT5", u"Вход 5 END5 "},
    };
    for (const Case& k : cases) {
        Rig r;
        r.block(20, k.type, 1000);
        r.cell(20, k.cell) = k.variant;
        r.show(20);
        EXPECT_EQ(r.row(k.row).outputName, QString::fromUtf16(k.output)) << k.type << " v " << k.variant << " row " << k.row;
        EXPECT_EQ(r.row(k.row).inputName, QString::fromUtf16(k.input)) << k.type << " v " << k.variant << " row " << k.row;
    }
    Rig pid;
    pid.block(20, PID, 0);
    pid.cell(20, 0) = 4.0f;
    pid.show(20);
    // PID variant 4 leaves five output rows visible.
    EXPECT_EQ(pid.visibleOutputs(), 5);
}

TEST(InspectorShow, LabelsOutsideTheTypesGroupOfEight)
{
    Rig r;
    // Types above 48 have no labels: the captions keep their text.
    r.block(30, INV, 0);
    r.show(30);
    EXPECT_EQ(r.row(0).outputName, QStringLiteral("Out"));
    EXPECT_EQ(r.row(0).inputName, QStringLiteral("Inp"));
    // A trend block's 32 inputs: its own four labels, blanks after them.
    r.block(50, GRA, 100);
    r.show(50);
    EXPECT_EQ(r.row(2).inputName, QStringLiteral("Вход 2 GRAF3"));
    for (int k = 4; k < 32; ++k)
        EXPECT_EQ(r.row(k).inputName, kBlank) << k;
}

TEST(InspectorShow, SwitchingBlocksClearsAndRepeatedClickKeepsTheScroll)
{
    Rig r;
    r.block(7, ALG, 200);
    r.block(3, A_I, 100);
    r.show(7);
    r.ins.setScroll(96);
    const InspectorUpdate again = r.show(7);
    // A second click on the shown block keeps scroll 96 and its set-point labels, and reports
    // neither a scroll change nor a change to input row 5's visibility.
    EXPECT_EQ(r.ins.view().scroll, 96);
    EXPECT_EQ(r.row(0).spName, QStringLiteral("SP97"));
    EXPECT_EQ(r.row(31).spName, QStringLiteral("SP128"));
    EXPECT_FALSE(contains(again.changes, {F::Scroll, 0}));
    EXPECT_FALSE(contains(again.changes, {F::InputVisible, 5}));

    // Showing another block resets scroll and layout, hides the extra input rows (row 31 among
    // them) and reports the width change.
    const InspectorUpdate other = r.show(3);
    EXPECT_EQ(r.ins.view().scroll, 0);
    EXPECT_FALSE(r.ins.view().algLayout);
    EXPECT_EQ(r.visibleOutputs(), 16);
    EXPECT_EQ(r.visibleInputs(), 1);
    EXPECT_TRUE(contains(other.changes, {F::InputVisible, 31}));
    EXPECT_TRUE(contains(other.changes, {F::Width, 0}));
    EXPECT_EQ(r.ins.view().width, INSPECTOR_WIDTH_OTHER);
}

TEST(InspectorList, BlockWithoutTypeIsRefusedAndTheListReturns)
{
    Rig r;
    r.block(3, D_I, 0);
    r.block(5, A_I, 100);
    r.show(3);
    const InspectorView before = r.ins.view();
    // Items 0 and 40 name blocks without a type. Each is refused with one message, the update
    // reports only the list item, and the shown block, rows and IO_Block_Num stay on block 3.
    for (int item : {0, 40}) {
        RecordingReporter& rec = r.reporter.cleared();
        const InspectorUpdate u = r.ins.chooseBlock(item);
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].text, QStringLiteral("Блок не встановлено!"));
        EXPECT_EQ(u.action, IconAction::None);
        EXPECT_EQ(u.changes, (InspectorChanges{{F::ListItem, 0}}));
        EXPECT_EQ(r.ins.view().listItem, 3);
        EXPECT_EQ(r.ins.view().rows[0].outputName, before.rows[0].outputName);
        EXPECT_EQ(r.visibleOutputs(), 8);
        EXPECT_EQ(r.run->IO_Block_Num, 3);
    }

    RecordingReporter& rec = r.reporter.cleared();
    // A typed block is shown at once with no message.
    const InspectorUpdate u = r.ins.chooseBlock(5);
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(u.action, IconAction::ShowBlock);
    EXPECT_EQ(r.ins.shownBlock(), 5);
    EXPECT_EQ(r.run->IO_Block_Num, 5);
    EXPECT_FALSE(r.ins.view().ddVisible);
    EXPECT_EQ(r.visibleOutputs(), 16);
}

TEST(InspectorIcons, SpecialIconsAndTouBlocks)
{
    Rig r;
    r.block(12, TOU, 0);
    r.run->IO_Block_Num = 5;
    // Icon 1 opens the screens and leaves IO_Block_Num alone; icons 2 and 3 point it at BLOCK_GRA
    // and BLOCK_JUR.
    EXPECT_EQ(r.ins.blockImageClick(1).action, IconAction::ShowScreens);
    EXPECT_EQ(r.run->IO_Block_Num, 5);
    EXPECT_EQ(r.ins.blockImageClick(2).action, IconAction::TrendRequest);
    EXPECT_EQ(r.run->IO_Block_Num, BLOCK_GRA);
    EXPECT_EQ(r.ins.blockImageClick(3).action, IconAction::Journal);
    EXPECT_EQ(r.run->IO_Block_Num, BLOCK_JUR);
    // Indices 0, 4, 5, 8 (untyped block 0), 105 and -3 change nothing.
    for (int index : {0, 4, 5, 8, 105, -3}) {
        const InspectorUpdate u = r.ins.blockImageClick(index);
        EXPECT_EQ(u.action, IconAction::None) << index;
        EXPECT_TRUE(u.changes.empty()) << index;
        EXPECT_EQ(r.run->IO_Block_Num, BLOCK_JUR) << index;
    }
    // A TOU block's icon records its type and number in the run state, but opens no window and
    // reports nothing.
    const InspectorUpdate tou = r.show(12);
    EXPECT_EQ(tou.action, IconAction::None);
    EXPECT_TRUE(tou.changes.empty());
    EXPECT_EQ(r.run->IO_Block_Type, TOU);
    EXPECT_EQ(r.run->IO_Block_Num, 12);
    EXPECT_FALSE(r.ins.isOpen());
}

TEST(InspectorRefresh, AlgorithmRowsAtScroll96)
{
    for (bool comma : {false, true}) {
        Rig r;
        LocaleGuard locale(comma ? QLocale(QLocale::Ukrainian, QLocale::Ukraine) : QLocale::c());
        r.block(7, ALG, 200);
        r.show(7);
        r.ins.setScroll(96);
        // At scroll 96, set-point row k shows cell 97 + k, so rows 0 and 31 read cells 97 and 128.
        // Output row 5 reads cell 134, input row 31 Block_INP(31), timer row 2 ALG_Timer(2) and
        // flag row 3 ALG_Flag_State(3).
        r.cell(7, 97) = 12.5f;
        r.cell(7, 128) = -3.0f;
        r.cell(7, 134) = 42.0f;
        r.scan->Block_INP(31) = 0.25f;
        r.alg->ALG_Timer(2) = 1.5f;
        r.alg->ALG_Flag_State(3) = 1;
        const InspectorChanges ch = r.ins.refresh(7);
        // Decimal text follows the default locale, so the Ukrainian pass shows a comma.
        EXPECT_EQ(r.row(0).spData, comma ? QStringLiteral("12,5") : QStringLiteral("12.5"));
        EXPECT_EQ(r.row(31).spData, QStringLiteral("-3"));
        EXPECT_EQ(r.row(5).outputData, QStringLiteral("42"));
        EXPECT_EQ(r.row(31).inputData, comma ? QStringLiteral("0,25") : QStringLiteral("0.25"));
        EXPECT_EQ(r.row(2).timerData, comma ? QStringLiteral("1,5") : QStringLiteral("1.5"));
        EXPECT_EQ(r.row(3).flag, CheckState::Set);
        const InspectorChanges want = {{F::SpData, 0}, {F::SpData, 31}, {F::OutputData, 5}, {F::InputData, 31},
                                       {F::TimerData, 2}, {F::FlagData, 3}};
        // Exactly the six changed fields are reported, in any order.
        EXPECT_EQ(ch.size(), want.size());
        for (const InspectorChange& c : want)
            EXPECT_TRUE(contains(ch, c)) << static_cast<int>(c.field) << " " << c.index;
    }
}

TEST(InspectorRefresh, AnalogRowsShowTheChannelOutputs)
{
    Rig r;
    r.block(3, A_I, 100);
    for (int n = 0; n < 45; ++n)
        r.cell(3, n) = static_cast<float>(n);
    r.scan->Block_INP(0) = 7.0f;
    r.show(3);
    r.ins.refresh(3);
    // Output row k shows cell 29 + 4 * (k % 4) + k / 4, so row 1 reads 33 and row 4 reads 30.
    const int want[16] = {29, 33, 37, 41, 30, 34, 38, 42, 31, 35, 39, 43, 32, 36, 40, 44};
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(r.row(k).outputData, QString::number(want[k])) << k;
    EXPECT_EQ(r.row(0).inputData, QStringLiteral("7"));
}

TEST(InspectorRefresh, ReportsOnlyChangesAndOnlyForTheShownBlock)
{
    Rig r;
    r.block(3, MUL, 100);
    r.block(12, TOU, 0);
    r.block(13, MUL, 200);
    EXPECT_TRUE(r.ins.refresh(3).empty()) << "window not open";
    r.show(3);
    r.cell(3, 4) = 2.0f;
    // MUL output row 0 shows cell 4, and only the changed box is reported.
    EXPECT_EQ(r.ins.refresh(3), (InspectorChanges{{F::OutputData, 0}}));
    EXPECT_TRUE(r.ins.refresh(3).empty()) << "unchanged values set nothing";
    EXPECT_TRUE(r.ins.refresh(4).empty());
    r.cell(3, 5) = 3.0f;
    r.scan->Block_INP(6) = 1.0f;
    // Input changes come before output changes in the returned list.
    EXPECT_EQ(r.ins.refresh(3), (InspectorChanges{{F::InputData, 6}, {F::OutputData, 1}}));

    // A TOU icon, the trend or journal icon, or an import points IO_Block_Num elsewhere:
    // the rows keep what they show.
    r.cell(3, 4) = 9.0f;
    r.cell(13, 4) = 8.0f;
    // The TOU click moves IO_Block_Num to 12 but leaves block 3 shown, so neither refresh reports
    // anything.
    r.show(12);
    EXPECT_TRUE(r.ins.refresh(12).empty());
    EXPECT_TRUE(r.ins.refresh(3).empty());
    r.ins.blockImageClick(2);
    EXPECT_TRUE(r.ins.refresh(98).empty());
    r.run->IO_Block_Num = 13;
    // With IO_Block_Num set to 13, block 13's change is not shown either, and row 0 keeps the 2 it
    // showed.
    EXPECT_TRUE(r.ins.refresh(13).empty());
    EXPECT_EQ(r.row(0).outputData, QStringLiteral("2"));

    // Back on the shown block the refresh follows it again; a block that lost its type is skipped.
    r.run->IO_Block_Num = 3;
    // Row 0 catches up with block 3's cell 4, now 9.
    EXPECT_EQ(r.ins.refresh(3), (InspectorChanges{{F::OutputData, 0}}));
    r.model->Block_Type(3) = 0;
    r.cell(3, 4) = 1.0f;
    // Type 0 stops the refresh even for the shown block.
    EXPECT_TRUE(r.ins.refresh(3).empty());
}

TEST(InspectorRefresh, TypedOutputBoxesAreNotOverwritten)
{
    Rig r;
    r.block(11, RS4, 0);
    r.show(11);
    // noteUserText records text typed into RS4 output box 2; refresh then leaves that box alone
    // and reports only the input change.
    r.ins.noteUserText(F::OutputData, 2, QStringLiteral("12,5"));
    r.cell(11, 5) = 7.0f;
    r.scan->Block_INP(2) = 4.0f;
    EXPECT_EQ(r.ins.refresh(11), (InspectorChanges{{F::InputData, 2}}));
    EXPECT_EQ(r.row(2).outputData, QStringLiteral("12,5"));

    // A text the user typed into a refreshed box is replaced by the value.
    r.block(3, MUL, 100);
    r.show(3);
    r.ins.refresh(3);
    r.ins.noteUserText(F::OutputData, 0, QStringLiteral("abc"));
    // In a MUL output box the typed text is replaced by cell 4's 0, and the replacement is
    // reported.
    EXPECT_EQ(r.ins.refresh(3), (InspectorChanges{{F::OutputData, 0}}));
    EXPECT_EQ(r.row(0).outputData, QStringLiteral("0"));
}

TEST(InspectorRefresh, CloseStopsTheRefreshAndResetsTheWindow)
{
    Rig r;
    r.block(7, ALG, 0);
    r.show(7);
    r.ins.setScroll(40);
    r.ins.close();
    EXPECT_FALSE(r.ins.isOpen());
    // Closing keeps IO_Block_Num, but the window returns to scroll 0 and the Out placeholder
    // captions, and refresh reports nothing.
    EXPECT_EQ(r.run->IO_Block_Num, 7);
    r.cell(7, 129) = 5.0f;
    EXPECT_TRUE(r.ins.refresh(7).empty());
    EXPECT_EQ(r.ins.view().scroll, 0);
    EXPECT_EQ(r.row(0).outputName, QStringLiteral("Out"));
}

TEST(InspectorSliders, ChannelSliderTable)
{
    struct Case {
        float code, v, lo, hi;
        bool touched;
        SliderSetup slider;
        const char* label;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Codes 12 to 15 give a lo..hi slider at lo + hi - v, odd codes 1 to 7 a 0..700 slider at 650
    // - v, and even codes 2 to 6 a 0..250 slider at 200 - v. Positions are clamped and rounded
    // (2.5 to 2, 637.7 to 638, NaN to the top), and the tick is a tenth of the span, rounded. The
    // label shows v, as 12 for 12.3 under code 7. Codes 11.9 and 1.5 give no setup.
    const Case cases[] = {
        {14, 12, 4, 20, true, {4, 20, 2, 12}, "12"},
        {14, 20, 4, 20, true, {4, 20, 2, 4}, "20"},
        {14, 30, 4, 20, true, {4, 20, 2, 4}, "30"},   // beyond the scale: at the top, true value shown
        {14, -1, 4, 20, true, {4, 20, 2, 20}, "-1"},
        {12, 2.5f, 0, 5, true, {0, 5, 0, 2}, "2.5"},  // tick 0.5 rounds to 0, position 2.5 to 2
        {12.5f, 1, 0, 100, true, {0, 100, 10, 99}, "1"},
        {15, 0, 0, 10, true, {0, 10, 1, 10}, "0"},
        {1, 0, 0, 0, true, {0, 700, 70, 650}, "0"},
        {3, 650, 0, 0, true, {0, 700, 70, 0}, "650"},
        {5, -50, 0, 0, true, {0, 700, 70, 700}, "-50"},
        {7, 12.3f, 0, 0, true, {0, 700, 70, 638}, "12"},
        {1, 700, 0, 0, true, {0, 700, 70, 0}, "700"},
        {1, -100, 0, 0, true, {0, 700, 70, 700}, "-100"},
        {1, nan, 0, 0, true, {0, 700, 70, 700}, "NaN"},
        {4, 10, 0, 0, true, {0, 250, 25, 190}, "10"},
        {2, 200, 0, 0, true, {0, 250, 25, 0}, "200"},
        {6, 300, 0, 0, true, {0, 250, 25, 0}, "300"},
        // other codes and unusable scales leave the slider alone
        {8, 5, 0, 10, false, {}, ""},
        {0, 5, 0, 10, false, {}, ""},
        {9, 5, 0, 10, false, {}, ""},
        {11.9f, 5, 0, 10, false, {}, ""},
        {16, 5, 0, 10, false, {}, ""},
        {1.5f, 5, 0, 10, false, {}, ""},
        {nan, 5, 0, 10, false, {}, ""},
        {14, 5, 20, 4, false, {}, ""},
        {14, 5, 4, 4, false, {}, ""},
        {14, 5, nan, 4, false, {}, ""},
        {14, 5, 0, 1e12f, false, {}, ""},
    };
    for (const Case& k : cases) {
        // A fresh C locale per case keeps the label's decimal point fixed.
        LocaleGuard locale;
        const auto s = channelSliderSetup(k.code, k.v, k.lo, k.hi);
        ASSERT_EQ(s.has_value(), k.touched) << k.code << " " << k.v;
        if (!s)
            continue;
        EXPECT_EQ(s->slider, k.slider) << k.code << " " << k.v << " -> " << s->slider.minimum << ".." << s->slider.maximum
                                       << " tick " << s->slider.tickSpacing << " p " << s->slider.position;
        EXPECT_EQ(s->label, QString::fromLatin1(k.label)) << k.code << " " << k.v;
    }
}

TEST(InspectorSliders, ShowSetsUpChannelsWithoutWritingCells)
{
    Rig r;
    r.block(3, A_I, 100);
    // channel 0: code 14, scale 4..20, value 12; channel 1: code 1, value 0; channel 2: code 8.
    r.cell(3, 1) = 14.0f;
    r.cell(3, 5) = 4.0f;
    r.cell(3, 9) = 20.0f;
    r.cell(3, 33) = 12.0f;
    r.cell(3, 2) = 1.0f;
    r.cell(3, 34) = 0.0f;
    r.cell(3, 3) = 8.0f;
    r.cell(3, 35) = 55.0f;
    // A snapshot of the 45 cells the block uses, to prove that showing writes none of them.
    std::vector<float> before;
    for (int n = 0; n < 45; ++n)
        before.push_back(r.cell(3, n));
    r.show(3);
    const auto& ch = r.ins.view().channels;
    EXPECT_EQ(ch[0].slider, (SliderSetup{4, 20, 2, 12}));
    EXPECT_EQ(ch[0].label, QStringLiteral("12"));
    EXPECT_EQ(ch[1].slider, (SliderSetup{0, 700, 70, 650}));
    // Code 8 gets no setup: channel 2 keeps the default slider and a label of 0, although cell 35
    // holds 55, and it stays visible.
    EXPECT_EQ(ch[2].slider, SliderSetup{});
    EXPECT_EQ(ch[2].label, QStringLiteral("0"));
    EXPECT_TRUE(ch[2].visible);
    for (int n = 0; n < 45; ++n)
        EXPECT_EQ(r.cell(3, n), before[static_cast<std::size_t>(n)]) << n;
}
