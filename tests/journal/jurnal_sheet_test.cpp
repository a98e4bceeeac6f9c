#include "journal/jurnal_sheet.h"

#include "journal/journal_file.h"
#include "platform/file_dialog.h"
#include "platform/message_sink.h"
#include "tests/journal/journal_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace tolmar;

namespace {

struct SheetRig {
    JournalTables journal;
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    std::unique_ptr<JURNAL_sheet> sheet;
    QTemporaryDir dir;
    MessageRecorder messages;
    OpenFileScript files;

    SheetRig()
    {
        blocks->Block_Text_Base(BLOCK_JUR) = 40;
        blocks->Block_Text(41) = QStringLiteral("Перегрів");
        sheet = std::make_unique<JURNAL_sheet>(journal, *blocks, *catalogue, nullptr);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

} // namespace

TEST(JurnalSheet, SaveProposesItsNameAndWritesUnderTheChosenOne)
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
    EXPECT_EQ(r.files.proposedNames[0], QStringLiteral("Журнал подій "));
    EXPECT_EQ(QDir(r.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Журнал подій ")});
    JournalTables back;
    ASSERT_TRUE(loadJournalFile(chosen, back, *r.catalogue).ok);
    EXPECT_EQ(back.JURNAL_Page, 200);
    EXPECT_EQ(back.JURNAL_Byte(1), 42);
    EXPECT_TRUE(r.messages.messages.empty());

    // A target that cannot be written.
    ASSERT_TRUE(QDir(r.dir.path()).mkdir(QStringLiteral("folder.jur")));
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

    r.files.answer(r.path("good.jur"));
    r.sheet->LOAD_Click();
    EXPECT_EQ(r.journal.JURNAL_Page, 6);
    EXPECT_EQ(r.journal.JURNAL_Count, 50);
    EXPECT_EQ(r.sheet->shownPage().label, "7");
    EXPECT_EQ(r.sheet->shownPage().highlight, 5);
    EXPECT_EQ(r.sheet->shownPage().alarms, QStringList{QStringLiteral("Перегрів")});
    EXPECT_EQ(r.sheet->shownPage().rows[0].number, 193);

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
