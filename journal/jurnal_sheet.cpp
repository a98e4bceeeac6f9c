#include "journal/jurnal_sheet.h"

#include "journal/journal_file.h"
#include "platform/file_dialog.h"
#include "platform/message_sink.h"

namespace tolmar {

namespace {

const QString kFilter = QStringLiteral("file|*.jur");

} // namespace

JURNAL_sheet::JURNAL_sheet(JournalTables& journal, const BlockModel& blocks, const Catalogue& catalogue,
                           QWidget* mainWindow)
    : Form(QStringLiteral("JURNAL_sheet"), QStringLiteral("Журнал")), journal_(journal), blocks_(blocks),
      catalogue_(catalogue), main_(mainWindow)
{
}

JURNAL_sheet::~JURNAL_sheet() = default;

void JURNAL_sheet::formUnload()
{
    journal_.JURNAL_Request = 0;
    if (main_)
        main_->setEnabled(true);
}

void JURNAL_sheet::LOAD_Click()
{
    QPointer<JURNAL_sheet> self(this);
    askOpenFile(this, {kFilter, CancelMode::Failure, {}}, [self](const OpenFileResult& r) {
        if (self && !r.fileName.isEmpty())
            self->readPageFile(r.fileName);
    });
}

void JURNAL_sheet::SAVE_Click()
{
    QPointer<JURNAL_sheet> self(this);
    askSaveFile(this, {kFilter, CancelMode::Failure, {}}, QStringLiteral("Журнал подій "),
                [self](const OpenFileResult& r) {
                    if (self && !r.fileName.isEmpty())
                        self->writePageFile(r.fileName);
                });
}

void JURNAL_sheet::JURNAL_SCREEN()
{
    shown_ = decodeJournalPage(journal_, blocks_);
}

void JURNAL_sheet::readPageFile(const QString& path)
{
    const JournalFileResult r = loadJournalFile(path, journal_, catalogue_);
    if (!r.ok) {
        showMessage(r.message, MsgIcon::Critical);
        return;
    }
    JURNAL_SCREEN();
}

void JURNAL_sheet::writePageFile(const QString& path)
{
    const JournalFileResult r = saveJournalFile(path, journal_, catalogue_);
    if (!r.ok)
        showMessage(r.message, MsgIcon::Critical);
}

} // namespace tolmar
