#pragma once
#include "model/journal_tables.h"
#include "platform/window_registry.h"

#include <QPointer>

namespace tolmar {

// The alarm journal window.
class JURNAL_sheet : public Form {
    Q_OBJECT

public:
    // `mainWindow` is enabled again when this window unloads.
    JURNAL_sheet(JournalTables& journal, QWidget* mainWindow);
    ~JURNAL_sheet() override;

    // Asks for a journal page file ("file|*.jur") and shows it; without a file nothing happens.
    void LOAD_Click();

protected:
    void formUnload() override;

private:
    void readPageFile(const QString& path);

    JournalTables& journal_;
    QPointer<QWidget> main_;
};

} // namespace tolmar
