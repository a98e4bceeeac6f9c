#pragma once
#include "journal/journal_page.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/journal_tables.h"
#include "platform/window_registry.h"

#include <QPointer>

namespace tolmar {

// The alarm journal window.
class JURNAL_sheet : public Form {
    Q_OBJECT

public:
    // `mainWindow` is enabled again when this window unloads.
    JURNAL_sheet(JournalTables& journal, const BlockModel& blocks, const Catalogue& catalogue, QWidget* mainWindow);
    ~JURNAL_sheet() override;

    // Asks for a journal page file ("file|*.jur") and shows it; without a file nothing happens.
    void LOAD_Click();
    // Asks for a file name (proposing "Журнал подій ") and writes the page there.
    void SAVE_Click();
    // Decodes the page image into what the grid shows.
    void JURNAL_SCREEN();

    // The page as last decoded.
    const JournalView& shownPage() const { return shown_; }

protected:
    void formUnload() override;

private:
    void readPageFile(const QString& path);
    void writePageFile(const QString& path);

    JournalTables& journal_;
    const BlockModel& blocks_;
    const Catalogue& catalogue_;
    QPointer<QWidget> main_;
    JournalView shown_;
};

} // namespace tolmar
