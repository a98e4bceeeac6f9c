/*
 * GoogleTest cases that drive the journal sheet's go-to-page and find-by-date dialogs, and its
 * Excel and print buttons, by clicking their widgets and checking what lands in the shared
 * JournalTables. DialogRig registers a factory for each of the three windows in a WindowRegistry.
 * The sheet gets JournalDialogs callbacks that show Go_Jurnal or Find_JURNAL_DATA with the sheet
 * as opener, and Go_Jurnal's callback finds the sheet and calls requestSteps. Timers are fired by
 * hand with fire(), and go() and find() return null once a dialog has closed, which is how the
 * tests see it gone.
 */
#include "journal/journal_dialogs.h"
#include "journal/jurnal_sheet.h"

#include "platform/reporter.h"
#include "platform/printer.h"
#include "tests/journal/journal_fixture.h"
#include "tests/platform/temp_folder.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// One journal, block model and catalogue are shared by all three windows; reporter records both
// messages and the files the code opens.
struct DialogRig {
    JournalTables journal;
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    QWidget main;
    RecordingReporter reporter;
    WindowRegistry windows;
    WindowOpener<Go_Jurnal> goWindow;
    WindowOpener<Find_JURNAL_DATA> findWindow;
    WindowOpener<JURNAL_sheet> sheetWindow;
    JURNAL_sheet* sheet = nullptr;

    // The lambdas capture this, so a rig must stay where it was built. Both dialogs are registered
    // first because the sheet's callbacks show them through goWindow and findWindow;
    // sheetWindow.get() then provides the sheet.
    DialogRig()
    {
        goWindow = windows.add<Go_Jurnal>([this] {
            return std::make_unique<Go_Jurnal>(journal, [this] {
                // If the sheet is gone by the time the callback runs, nothing is requested.
                if (JURNAL_sheet* s = sheetWindow.find())
                    s->requestSteps();
            });
        });
        findWindow = windows.add<Find_JURNAL_DATA>([this] { return std::make_unique<Find_JURNAL_DATA>(journal); });
        sheetWindow = windows.add<JURNAL_sheet>([this] {
            JournalDialogs d;
            d.showGo = [this](QWidget& opener) -> Form& { return goWindow.show(&opener); };
            d.showFind = [this](QWidget& opener) -> Form& { return findWindow.show(&opener); };
            return std::make_unique<JURNAL_sheet>(journal, *blocks, *catalogue, &main, reporter, d);
        });
        sheet = &sheetWindow.get();
    }
    Go_Jurnal* go() { return goWindow.find(); }
    Find_JURNAL_DATA* find() { return findWindow.find(); }
    // Image4 opens the find dialog, and the sheet stays disabled while the dialog is open.
    Find_JURNAL_DATA& openFind()
    {
        sheet->Image4->click();
        EXPECT_FALSE(sheet->isEnabled());
        return *find();
    }
    // Hour, day, month and year, as the combo boxes show them.
    QStringList shownDate()
    {
        Find_JURNAL_DATA& f = *find();
        return {f.Hour->currentText(), f.Number->currentText(), f.Month->currentText(), f.Year->currentText()};
    }
};

} // namespace

TEST(JournalGoDialog, OkAsksForThePageAndGivesTheWindowBack)
{
    DialogRig rig;
    // JURNAL_Find is set so that the test can see the go dialog clear it.
    rig.journal.JURNAL_Find = 1;
    rig.sheet->Jurnal_GO->click();
    Go_Jurnal* go = rig.go();
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(rig.sheet->isEnabled());
    EXPECT_EQ(go->Text1->text(), "1");
    // "3.5" gives page 3: the fraction is dropped.
    go->Text1->setText(QStringLiteral("3.5"));
    go->Ok->click();

    EXPECT_EQ(rig.go(), nullptr);
    EXPECT_TRUE(rig.sheet->isEnabled());
    EXPECT_EQ(rig.journal.JURNAL_Page, 3);
    // Ok asks for the page: JURNAL_Request becomes 1, the sheet turns busy with Timer2 running,
    // and the selection goes back to row 1.
    EXPECT_EQ(rig.journal.JURNAL_Request, 1);
    EXPECT_EQ(rig.journal.JURNAL_Find, 0);
    EXPECT_EQ(rig.journal.Sel_Row, 1);
    EXPECT_TRUE(rig.sheet->busy());
    EXPECT_TRUE(rig.sheet->Timer2.enabled());

    // Loaded afresh: the box starts at "1" again; Відміна changes nothing.
    rig.journal.JURNAL_Request = 0;
    rig.sheet->Timer2.fire();
    rig.sheet->Jurnal_GO->click();
    ASSERT_NE(rig.go(), nullptr);
    EXPECT_EQ(rig.go()->Text1->text(), "1");
    rig.go()->Text1->setText(QStringLiteral("9"));
    // Cancel leaves JURNAL_Page at the earlier 3 and asks for nothing.
    rig.go()->Cancel->click();
    EXPECT_EQ(rig.go(), nullptr);
    EXPECT_TRUE(rig.sheet->isEnabled());
    EXPECT_EQ(rig.journal.JURNAL_Page, 3);
    EXPECT_EQ(rig.journal.JURNAL_Request, 0);
    EXPECT_FALSE(rig.sheet->busy());

    // The close box too.
    rig.sheet->Jurnal_GO->click();
    // Closing through the window's close box also gives the sheet back.
    rig.go()->close();
    EXPECT_EQ(rig.go(), nullptr);
    EXPECT_TRUE(rig.sheet->isEnabled());
}

TEST(JournalFindDialog, RemembersTheDateAndRaisesOneSearchAtATime)
{
    DialogRig rig;
    rig.journal.JURNAL_Find = 1;
    Find_JURNAL_DATA* f = &rig.openFind();
    // With nothing remembered, the lists open at hour 0, day 1, month 1 and year 19; opening
    // clears JURNAL_Find and sets JURNAL_Find_Remember.
    EXPECT_EQ(rig.shownDate(), (QStringList{"0", "1", "1", "19"}));
    EXPECT_EQ(rig.journal.JURNAL_Find, 0);
    EXPECT_EQ(rig.journal.JURNAL_Find_Remember, 1);
    EXPECT_FALSE(f->ProgressBar1->isVisibleTo(f));
    EXPECT_EQ(f->Hour->count(), 24);
    EXPECT_EQ(f->Number->count(), 31);
    EXPECT_EQ(f->Month->count(), 12);
    // Years run from 19 to 50, 32 entries in all.
    EXPECT_EQ(f->Year->count(), 32);
    EXPECT_EQ(f->Year->itemText(31), "50");

    f->Hour->setCurrentIndex(14);
    f->Number->setCurrentIndex(6);
    f->Month->setCurrentIndex(2);
    // Index to value: hour 14 gives 14, day 6 gives 7, month 2 gives 3, and year 17 gives 19 + 17
    // = 36.
    f->Year->setCurrentIndex(17);
    f->Ok->click();
    EXPECT_EQ(rig.journal.JURNAL_Find_Hour, 14);
    EXPECT_EQ(rig.journal.JURNAL_Find_Day, 7);
    EXPECT_EQ(rig.journal.JURNAL_Find_Month, 3);
    EXPECT_EQ(rig.journal.JURNAL_Find_Year, 36);
    EXPECT_EQ(rig.journal.JURNAL_Find, 1);
    EXPECT_EQ(rig.journal.JURNAL_Step, 0);
    EXPECT_EQ(rig.journal.JURNAL_Request, 1);
    EXPECT_EQ(rig.find(), f);   // stays open
    EXPECT_FALSE(rig.sheet->isEnabled());

    // A second Ok while the search is pending does nothing.
    rig.journal.JURNAL_Step = 4;
    f->Hour->setCurrentIndex(3);
    f->Ok->click();
    EXPECT_EQ(rig.journal.JURNAL_Find_Hour, 14);
    EXPECT_EQ(rig.journal.JURNAL_Step, 4);

    // Cancel closes the dialog, drops the search and re-enables the sheet.
    f->Cancel->click();
    EXPECT_EQ(rig.find(), nullptr);
    EXPECT_TRUE(rig.sheet->isEnabled());
    EXPECT_EQ(rig.journal.JURNAL_Find, 0);

    // Reopened: the date searched last, and Ok works again.
    f = &rig.openFind();
    // Reopened, the lists show the remembered hour 14, day 7, month 3 and year 36.
    EXPECT_EQ(rig.shownDate(), (QStringList{"14", "7", "3", "36"}));
    f->Hour->setCurrentIndex(3);
    f->Ok->click();
    EXPECT_EQ(rig.journal.JURNAL_Find_Hour, 3);
    EXPECT_EQ(rig.journal.JURNAL_Find, 1);

    // Closing the dialog drops the pending search too.
    f->close();
    EXPECT_EQ(rig.find(), nullptr);
    EXPECT_EQ(rig.journal.JURNAL_Find, 0);
    EXPECT_TRUE(rig.sheet->isEnabled());
}

TEST(JournalFindDialog, TheBarRunsOneToElevenAndGoesAtTheTwelfthTick)
{
    DialogRig rig;
    Find_JURNAL_DATA& f = rig.openFind();
    EXPECT_FALSE(f.Timer1.enabled());
    // Timer1 ticks every 500 ms, and the bar counts to 12.
    EXPECT_EQ(f.Timer1.interval(), 500);
    EXPECT_EQ(f.ProgressBar1->maximum(), 12);
    f.Ok->click();
    EXPECT_TRUE(f.ProgressBar1->isVisibleTo(&f));
    EXPECT_TRUE(f.Timer1.enabled());
    for (int tick = 1; tick <= 11; ++tick) {
        f.Timer1.fire();
        EXPECT_EQ(f.ProgressBar1->value(), tick);
        EXPECT_TRUE(f.ProgressBar1->isVisibleTo(&f)) << tick;
    }
    // The twelfth tick hides the bar and stops the timer; the dialog itself stays open.
    f.Timer1.fire();
    EXPECT_FALSE(f.ProgressBar1->isVisibleTo(&f));
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_EQ(rig.find(), &f);
}

TEST(JournalFindDialog, StoredDatesOutsideTheListsOpenAtTheNearestEntry)
{
    DialogRig rig;
    rig.journal.JURNAL_Find_Remember = 1;
    rig.journal.JURNAL_Find_Hour = 99;
    rig.journal.JURNAL_Find_Day = 0;     // |0 - 1| = entry 1
    rig.journal.JURNAL_Find_Month = 40;
    rig.journal.JURNAL_Find_Year = 5;    // |5 - 19| = entry 14
    rig.openFind();
    // The expected texts take |stored − first value| as the index, capped at the last entry. Hour
    // 99 gives 23; month 40 gives |40 − 1| = 39, capped to index 11 and shown as 12.
    EXPECT_EQ(rig.shownDate(), (QStringList{"23", "2", "12", "33"}));
}

using JournalArchive = TempFolderTest;

TEST_F(JournalArchive, PrintAndExcelButtonsWriteNewFilesAndChangeNothing)
{
    DialogRig rig;
    // Both names refer to the same recording reporter, one used for opened files and one for
    // messages.
    RecordingReporter& opener = rig.reporter;
    RecordingReporter& messages = rig.reporter;
    rig.blocks->Block_Text_Base(BLOCK_JUR) = 40;
    rig.blocks->Block_Text(41) = QStringLiteral("Перегрів");
    rig.journal.JURNAL_Count = 10;
    for (int i = 0; i < 13; ++i)
        rig.journal.JURNAL_Byte(i) = static_cast<uint8_t>(i);   // record 0: alarms 0, 2, 8, 9
    // Copied so the end of the test can show that the buttons changed nothing.
    const JournalTables before = rig.journal;

    rig.sheet->EXCEL->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.startsWith("Файл Excel: ")) << messages.messages[0].text.toStdString();
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_TRUE(QFileInfo(opener.opened[0]).fileName().startsWith("Журнал "));
    EXPECT_TRUE(opener.opened[0].endsWith(".xlsx"));

    // Printing is checked only where there is no default printer; there, PRINT_ON is expected to
    // write a PDF and open it.
    if (!Printer::hasDefaultPrinter()) {
        rig.sheet->PRINT_ON->click();
        ASSERT_EQ(opener.opened.size(), 2u);
        EXPECT_TRUE(opener.opened[1].endsWith(".pdf"));
        EXPECT_TRUE(QFileInfo::exists(opener.opened[1]));
    }
    // The page is unchanged, no request has been raised, and the sheet is enabled again.
    EXPECT_TRUE(test::samePage(rig.journal, before));
    EXPECT_EQ(rig.journal.JURNAL_Request, 0);
    EXPECT_TRUE(rig.sheet->isEnabled());
}
