#include "journal/jurnal_sheet.h"

#include "platform/file_dialog.h"

namespace tolmar {

JURNAL_sheet::JURNAL_sheet(JournalTables& journal, QWidget* mainWindow)
    : Form(QStringLiteral("JURNAL_sheet"), QStringLiteral("Журнал")), journal_(journal), main_(mainWindow)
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
    askOpenFile(this, {QStringLiteral("file|*.jur"), CancelMode::Failure, {}}, [self](const OpenFileResult& r) {
        if (self && !r.fileName.isEmpty())
            self->readPageFile(r.fileName);
    });
}

void JURNAL_sheet::readPageFile(const QString& path)
{
    // The journal page file is read with the page commands of this window.
    Q_UNUSED(path);
}

} // namespace tolmar
