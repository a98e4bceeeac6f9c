/*
 * Drives the journal window through a rig that holds its journal tables, event texts, a scripted
 * file dialog and a recording reporter, then checks what the window leaves in JournalTables and
 * draws on its grid. Save and load pass pages through .jur files and report failures as critical
 * messages. A loaded page fills 32 rows; the tint follows Sel_Row, and the alarm column lists the
 * alarm texts of the selected record. Mouse presses act at once, arrow keys only when Timer1
 * fires, and a page request shows a busy pointer until Timer2 fires.
 */
#include "journal/jurnal_sheet.h"

#include "journal/journal_file.h"
#include "platform/file_dialog.h"
#include "platform/grid.h"
#include "platform/painter_target.h"
#include "platform/reporter.h"
#include "tests/journal/journal_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace tolmar;

namespace {

// Every member declared before sheetWindow is built before the constructor body runs the window
// factory, so the window can refer to them. dir gives each rig its own temporary folder.
struct SheetRig {
    JournalTables journal;
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    QWidget main;
    QLineEdit other;   // a widget of another window, to take the keyboard focus
    RecordingReporter messages;
    WindowRegistry windows;
    WindowOpener<JURNAL_sheet> sheetWindow;
    JURNAL_sheet* sheet = nullptr;
    QTemporaryDir dir;
    // The save and load tests queue one reply per click, and the clicks use the replies in order.
    OpenFileScript& files = messages.files;

    SheetRig()
    {
        // Event texts start after base 40, so alarm bit k of a record shows Block_Text(41 + k):
        // bit 0 reads "Перегрів" and bit 9 reads "Подія 10".
        blocks->Block_Text_Base(BLOCK_JUR) = 40;
        for (int n = 1; n <= 32; ++n)
            blocks->Block_Text(40 + n) = QStringLiteral("Подія %1").arg(n);
        blocks->Block_Text(41) = QStringLiteral("Перегрів");
        sheetWindow = windows.add<JURNAL_sheet>([this] {
            return std::make_unique<JURNAL_sheet>(journal, *blocks, *catalogue, &main, messages);
        });
        sheet = &sheetWindow.get();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    Grid& grid() { return *sheet->MSFlexGrid1; }
    // Background of row r's date cell as RGB.
    QColor tint(int r) { return colourFromBgr(grid().backColour(r, 1)); }
    // Presses at the centre of column 2, so the grid's own cell geometry decides which row is hit;
    // row 0 is the heading row.
    void press(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect cell = grid().cellRect(row, 2);
        QTest::mousePress(grid().viewport(), button, {}, cell.center());
    }
};

} // namespace

// Three replies feed three saves. The chosen path gets .jur appended and is written, while the
// cancel and the empty reply write nothing. Every click still opens the dialog with the proposed
// name and the .jur filter.
TEST(JurnalSheet, SaveProposesItsNameAndWritesUnderTheChosenOneWithTheExtension)
{
    SheetRig r;
    r.journal.JURNAL_Page = 200;
    r.journal.JURNAL_Byte(1) = 42;
    const QString chosen = r.path("Журнал подій ");
    r.files.answer(chosen);
    r.files.cancel();
    r.files.answer(QString());
    r.sheet->SAVE_Click();
    r.sheet->SAVE_Click();
    r.sheet->SAVE_Click();

    ASSERT_EQ(r.files.requests.size(), 3u);
    EXPECT_EQ(r.files.requests[0].filter, "file|*.jur");
    EXPECT_EQ(r.files.proposedNames[0], QStringLiteral("Журнал подій .jur"));
    EXPECT_EQ(QDir(r.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Журнал подій .jur")});
    JournalTables back;
    // Reading the file back shows that the page number and byte 1 came through the save.
    ASSERT_TRUE(loadJournalFile(chosen + ".jur", back, *r.catalogue).ok);
    EXPECT_EQ(back.JURNAL_Page, 200);
    EXPECT_EQ(back.JURNAL_Byte(1), 42);
    EXPECT_TRUE(r.messages.messages.empty());

    // A target that cannot be written.
    ASSERT_TRUE(QDir(r.dir.path()).mkdir(QStringLiteral("folder.jur")));
    // The chosen name is an existing directory, so the write fails and one critical message is
    // recorded.
    r.files.answer(r.path("folder.jur"));
    r.sheet->SAVE_Click();
    ASSERT_EQ(r.messages.messages.size(), 1u);
    EXPECT_EQ(r.messages.messages[0].text, QStringLiteral("Файл заблоковано!!!"));
    EXPECT_EQ(r.messages.messages[0].icon, MsgIcon::Critical);
}

TEST(JurnalSheet, LoadDecodesAGoodFileAndRefusesABadOne)
{
    SheetRig r;
    // A page saved while the current-page request was pending.
    JournalTables saved;
    saved.JURNAL_Page = 200;
    saved.JURNAL_Byte(323) = 37;
    saved.JURNAL_Byte(324) = 6;
    saved.JURNAL_Byte(326) = 50;
    saved.JURNAL_Byte(10 * 4 + 9) = 1;   // record 4: alarm 0
    ASSERT_TRUE(saveJournalFile(r.path("good.jur"), saved, *r.catalogue).ok);
    QFile bad(r.path("bad.jur"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(" 4 \r\n");
    bad.close();

    // The header bytes decide the loaded state, not the saved JURNAL_Page of 200. Byte 324 gives
    // page 6: the label shows "7" and the first row number is 6 × 32 + 1 = 193. Byte 326 gives
    // count 50. The highlighted row 5 holds record 4, whose alarm bit 0 fills the alarm column.
    r.files.answer(r.path("good.jur"));
    r.sheet->LOAD_Click();
    EXPECT_EQ(r.journal.JURNAL_Page, 6);
    EXPECT_EQ(r.journal.JURNAL_Count, 50);
    EXPECT_EQ(r.sheet->shownPage().label, "7");
    EXPECT_EQ(r.sheet->shownPage().highlight, 5);
    EXPECT_EQ(r.sheet->shownPage().alarms, QStringList{QStringLiteral("Перегрів")});
    EXPECT_EQ(r.sheet->shownPage().rows[0].number, 193);

    // Kept to show that the two failed loads and the cancelled one leave the journal untouched.
    const JournalTables before = r.journal;
    r.files.answer(r.path("bad.jur"));
    r.files.cancel();
    r.files.answer(r.path("missing.jur"));
    r.sheet->LOAD_Click();
    r.sheet->LOAD_Click();
    r.sheet->LOAD_Click();
    ASSERT_EQ(r.messages.messages.size(), 2u);
    EXPECT_EQ(r.messages.messages[0].text, QStringLiteral("Помилка файлу журналу!!! Рядок 2"));
    EXPECT_EQ(r.messages.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(r.messages.messages[1].text, QStringLiteral("Помилка файлу журналу!!! Файл не відкривається"));
    EXPECT_TRUE(test::samePage(r.journal, before));
    EXPECT_EQ(r.sheet->shownPage().label, "7");
}

namespace {

// The selected row's background in RGB; every other row stays kWhiteRgb.
const QColor kTint(255, 192, 192);
const QColor kWhiteRgb(255, 255, 255);

// Line 1 " 4 ", page byte 3, fill level 3 × 256 + 200 = 968: only record 0 is valid.
// Record 0 raises alarms 0 and 9, record 1 alarm 5, record 6 alarm 2, record 8 alarm 31.
void writeFixturePage(SheetRig& r, const QString& path)
{
    JournalTables page;
    page.JURNAL_Page = 4;
    page.JURNAL_Byte(324) = 3;
    page.JURNAL_Byte(325) = 3;
    page.JURNAL_Byte(326) = 200;
    page.JURNAL_Byte(6) = 17;   // record 0: day 17
    // Alarm bits start at offset 9 of a record: bit 0 of byte 9 is alarm 0, and bit 1 of byte 10
    // is alarm 9.
    page.JURNAL_Byte(9) = 1;
    page.JURNAL_Byte(10) = 2;
    // Records are 10 bytes apart. Byte 19 = 32 is alarm 5 of record 1, byte 69 = 4 is alarm 2 of
    // record 6, and byte 92 = 128 sits at offset 12, giving alarm 3 × 8 + 7 = 31 of record 8.
    page.JURNAL_Byte(10 * 1 + 9) = 32;
    page.JURNAL_Byte(10 * 6 + 9) = 4;
    page.JURNAL_Byte(10 * 8 + 12) = 128;
    ASSERT_TRUE(saveJournalFile(path, page, *r.catalogue).ok);
}

void loadFixture(SheetRig& r)
{
    writeFixturePage(r, r.path("page.jur"));
    r.files.answer(r.path("page.jur"));
    r.sheet->LOAD_Click();
}

// Skips blank rows, so the result is the selected record's alarm texts in the order the grid shows
// them.
QStringList alarmColumn(Grid& g)
{
    QStringList texts;
    for (int row = 1; row <= 32; ++row)
        if (!g.text(row, 3).isEmpty())
            texts << g.text(row, 3);
    return texts;
}

} // namespace

// The grid takes no keyboard focus, which is why the arrow-key test reads keys while focus is
// elsewhere.
TEST(JurnalSheet, LoadsWithHeadingsNumbersAndAnEmptyPage)
{
    SheetRig r;
    Grid& g = r.grid();
    EXPECT_EQ(r.sheet->windowTitle(), QStringLiteral("Журнал"));
    ASSERT_EQ(g.rows(), 33);
    ASSERT_EQ(g.cols(), 4);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    const char* headings[] = {"№ події", "Дата", "Час", "Аварійне повідомлення"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(g.text(0, c), QString::fromUtf8(headings[c]));
    EXPECT_EQ(g.colWidth(1), 1300);
    EXPECT_EQ(g.colWidth(3) + g.colWidth(0), 6770);
    for (int row = 1; row <= 32; ++row) {
        EXPECT_EQ(g.text(row, 0), QString::number(row));
        for (int c = 1; c < 4; ++c)
            EXPECT_TRUE(g.text(row, c).isEmpty());
        EXPECT_EQ(g.alignment(row, 2), Qt::AlignCenter);
    }
    EXPECT_EQ(r.sheet->Num_STR_Jurnal->text(), "1");
    EXPECT_TRUE(r.sheet->Timer1.enabled());
    EXPECT_EQ(r.sheet->Timer1.interval(), 100);
    EXPECT_FALSE(r.sheet->Timer2.enabled());
    EXPECT_EQ(r.sheet->Timer2.interval(), 3000);
    EXPECT_EQ(g.focusPolicy(), Qt::NoFocus);
}

// With page byte 3 the rows are numbered 3 × 32 + row, which runs from 97 to 128. Only row 1,
// holding record 0, is blue and tinted; the other rows are grey. The alarm column lists record 0's
// alarms 0 and 9, and JURNAL_Base(1) reads 1.
TEST(JurnalSheet, DrawsADecodedPageWithItsColoursAndAlarms)
{
    SheetRig r;
    loadFixture(r);
    Grid& g = r.grid();
    EXPECT_EQ(r.sheet->Num_STR_Jurnal->text(), "4");
    for (int row = 1; row <= 32; ++row) {
        EXPECT_EQ(g.text(row, 0), QString::number(96 + row));
        for (int c : {1, 2}) {
            EXPECT_TRUE(g.bold(row, c));
            EXPECT_EQ(colourFromBgr(g.foreColour(row, c)), row == 1 ? QColor(0, 0, 255) : QColor(128, 128, 128));
        }
        EXPECT_EQ(r.tint(row), row == 1 ? kTint : kWhiteRgb) << row;
        EXPECT_TRUE(g.bold(row, 3));
        EXPECT_EQ(colourFromBgr(g.foreColour(row, 3)), QColor(255, 0, 0));
    }
    EXPECT_TRUE(g.text(1, 1).startsWith("17/"));
    EXPECT_EQ(alarmColumn(g), (QStringList{QStringLiteral("Перегрів"), QStringLiteral("Подія 10")}));
    EXPECT_EQ(r.journal.JURNAL_Base(1), 1);
}

// A repeated press keeps row 7 selected. Its record 6 lists alarm 2 as "Подія 3". Row 9 then lists
// record 8's alarm 31 as "Подія 32".
TEST(JurnalSheet, MousePressesMoveTheTintAndTheAlarmList)
{
    SheetRig r;
    loadFixture(r);
    r.press(7);
    r.press(7);
    EXPECT_EQ(r.journal.Sel_Row, 7);
    EXPECT_EQ(r.tint(7), kTint);
    EXPECT_EQ(r.tint(1), kWhiteRgb);
    EXPECT_EQ(alarmColumn(r.grid()), QStringList{QStringLiteral("Подія 3")});

    r.press(9);
    EXPECT_EQ(r.tint(7), kWhiteRgb);
    EXPECT_EQ(r.tint(9), kTint);
    EXPECT_EQ(r.grid().text(1, 3), QStringLiteral("Подія 32"));

    // A right press keeps the row and selects it again, over a tint drawn since.
    r.grid().setBackColour(9, 1, 0xFFFFFF);
    r.press(3, Qt::RightButton);
    EXPECT_EQ(r.journal.Sel_Row, 9);
    EXPECT_EQ(r.tint(9), kTint);
    EXPECT_EQ(r.tint(3), kWhiteRgb);

    // The heading row lists record 1; a press below the rows changes nothing.
    r.press(0);
    EXPECT_EQ(r.journal.Sel_Row, 0);
    EXPECT_EQ(r.tint(0), kTint);
    EXPECT_EQ(alarmColumn(r.grid()), QStringList{QStringLiteral("Подія 6")});
    r.sheet->show();
    QCoreApplication::processEvents();
    const QRect last = r.grid().cellRect(32, 3);
    // Once shown, the viewport is laid out so that a point 3 pixels below row 32 is inside it but
    // on no row.
    ASSERT_LT(last.bottom() + 3, r.grid().viewport()->height());
    QTest::mousePress(r.grid().viewport(), Qt::LeftButton, {}, {last.center().x(), last.bottom() + 3});
    EXPECT_EQ(r.journal.Sel_Row, 0);
    // The miss keeps Sel_Row at 0 and sets JURNAL_Base(1) back to 0.
    EXPECT_EQ(r.journal.JURNAL_Base(1), 0);
}

// Keys count even with focus in another widget and the window disabled, but only when Timer1
// fires. A click moves the selection once, and a held key moves it one row per tick, from 1 to 4
// over three ticks. Left goes from page 3 to 2, resets Sel_Row to 1 and slows that one tick to
// 1000 ms.
TEST(JurnalSheet, ArrowKeysActAtTheTickEvenWhileTheWindowIsDisabled)
{
    SheetRig r;
    loadFixture(r);
    r.sheet->setEnabled(false);
    r.other.show();
    r.other.setFocus();
    QTest::keyClick(&r.other, Qt::Key_Down);
    EXPECT_EQ(r.journal.Sel_Row, 0);   // only the tick acts
    r.sheet->Timer1.fire();
    EXPECT_EQ(r.journal.Sel_Row, 1);
    EXPECT_EQ(r.tint(1), kTint);
    r.sheet->Timer1.fire();
    EXPECT_EQ(r.journal.Sel_Row, 1);   // the press was read

    // Held down: one row a tick, until the release.
    QTest::keyPress(&r.other, Qt::Key_Down);
    for (int t = 0; t < 3; ++t)
        r.sheet->Timer1.fire();
    QTest::keyRelease(&r.other, Qt::Key_Down);
    r.sheet->Timer1.fire();
    EXPECT_EQ(r.journal.Sel_Row, 4);
    EXPECT_EQ(r.tint(4), kTint);
    EXPECT_EQ(r.tint(3), kWhiteRgb);

    // Left: a slower tick and the previous page, then back to 100 at the next tick.
    QTest::keyClick(&r.other, Qt::Key_Left);
    r.sheet->Timer1.fire();
    EXPECT_EQ(r.sheet->Timer1.interval(), 1000);
    EXPECT_EQ(r.journal.JURNAL_Page, 2);
    EXPECT_EQ(r.journal.Sel_Row, 1);
    r.sheet->Timer1.fire();
    EXPECT_EQ(r.sheet->Timer1.interval(), 100);
    QTest::keyClick(&r.other, Qt::Key_Right);
    r.sheet->Timer1.fire();
    EXPECT_EQ(r.journal.JURNAL_Page, 3);
}

// DEC on page 0 keeps page 0, sets JURNAL_Request, clears JURNAL_Find, resets Sel_Row to 1 and
// shows wait cursors until Timer2 fires. Command_Tekus jumps to page 200, which INC does not pass
// and DEC lowers to 199. The label, the alarm column and the tint stay as they were.
TEST(JurnalSheet, PageRequestsShowTheBusyPointerAndLeaveTheGridAlone)
{
    SheetRig r;
    loadFixture(r);
    r.press(6);
    const QString label = r.sheet->Num_STR_Jurnal->text();
    const QString alarm = r.grid().text(1, 3);

    r.journal.JURNAL_Page = 0;
    r.journal.JURNAL_Find = 1;
    r.sheet->Jurnal_DEC->click();
    EXPECT_EQ(r.journal.JURNAL_Page, 0);
    EXPECT_EQ(r.journal.JURNAL_Request, 1);
    EXPECT_EQ(r.journal.JURNAL_Find, 0);
    EXPECT_EQ(r.journal.Sel_Row, 1);
    EXPECT_TRUE(r.sheet->Timer2.enabled());
    EXPECT_EQ(r.sheet->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(r.grid().cursor().shape(), Qt::WaitCursor);
    r.sheet->Jurnal_INC->click();   // a second request while busy
    r.sheet->Timer2.fire();
    EXPECT_FALSE(r.sheet->Timer2.enabled());
    EXPECT_EQ(r.sheet->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(r.grid().cursor().shape(), Qt::ArrowCursor);

    r.sheet->Command_Tekus->click();
    EXPECT_EQ(r.journal.JURNAL_Page, 200);
    r.sheet->Jurnal_INC->click();
    EXPECT_EQ(r.journal.JURNAL_Page, 200);
    r.sheet->Jurnal_DEC->click();
    EXPECT_EQ(r.journal.JURNAL_Page, 199);

    EXPECT_EQ(r.sheet->Num_STR_Jurnal->text(), label);
    EXPECT_EQ(r.grid().text(1, 3), alarm);
    EXPECT_EQ(r.tint(6), kTint);
}

// A disabled window refuses to close and keeps JURNAL_Request. Once enabled, closing removes it
// from the registry, clears the request and enables the main widget again.
TEST(JurnalSheet, UnloadClearsTheRequestButADisabledWindowStays)
{
    SheetRig r;
    r.main.setEnabled(false);
    r.sheet->Command_Tekus->click();
    r.sheet->setEnabled(false);
    EXPECT_FALSE(r.sheet->close());
    EXPECT_NE(r.sheetWindow.find(), nullptr);
    EXPECT_EQ(r.journal.JURNAL_Request, 1);

    r.sheet->setEnabled(true);
    r.sheet->close();
    EXPECT_EQ(r.sheetWindow.find(), nullptr);
    EXPECT_EQ(r.journal.JURNAL_Request, 0);
    EXPECT_TRUE(r.main.isEnabled());
}
