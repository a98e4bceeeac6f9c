#pragma once
#include "journal/journal_page.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/journal_tables.h"
#include "platform/reporter.h"
#include "platform/timer.h"
#include "platform/window_registry.h"

#include <QPointer>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace tolmar {

class BusyPointer;
class Grid;
class KeyLatch;

// Show the go-to dialog and the date search (loading them when needed).
struct JournalDialogs {
    std::function<Form&(QWidget& opener)> showGo;
    std::function<Form&(QWidget& opener)> showFind;
};

// The alarm journal window.
class JURNAL_sheet : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "JURNAL_sheet";
    // `mainWindow` is enabled again when this window unloads.
    JURNAL_sheet(JournalTables& journal, const BlockModel& blocks, const Catalogue& catalogue, QWidget* mainWindow,
                 Reporter& reporter, JournalDialogs dialogs = {});
    ~JURNAL_sheet() override;

    // Asks for a journal page file ("file|*.jur") and shows it; without a file nothing happens.
    void LOAD_Click();
    // Asks for a file name (proposing "Журнал подій ") and writes the page there.
    void SAVE_Click();
    // Decodes the page image into the grid.
    void JURNAL_SCREEN();
    // Moves the highlight to Sel_Row and lists that record's alarms.
    void Jurnal_Up_Down();

    // Page requests: current, previous and next.
    void Command_Tekus_Click();
    void Jurnal_DEC_Click();
    void Jurnal_INC_Click();
    // The go-to dialog and the date search; this window is disabled while one is open.
    void Jurnal_GO_Click();
    void Image4_Click();
    // The page held on the default printer (a PDF when there is none), and in a new workbook.
    void PRINT_ON_Click();
    void EXCEL_Click();

    void MSFlexGrid1_MouseDown(Qt::MouseButton button, int row);
    void Timer1_Timer();
    void Timer2_Timer();

    // The page as last decoded.
    const JournalView& shownPage() const { return shown_; }
    bool busy() const { return busy_ != nullptr; }

    Grid* MSFlexGrid1 = nullptr;
    QLabel* Num_STR_Jurnal = nullptr;
    QToolButton* Jurnal_DEC = nullptr;
    QToolButton* Jurnal_INC = nullptr;
    QPushButton* Command_Tekus = nullptr;
    QToolButton* Jurnal_GO = nullptr;
    QToolButton* Image4 = nullptr;
    QToolButton* PRINT_ON = nullptr;
    QToolButton* EXCEL = nullptr;
    QToolButton* LOAD = nullptr;
    QToolButton* SAVE = nullptr;
    Timer Timer1;
    Timer Timer2;

    // The steps of a page request that the go-to dialog raises: the busy pointer.
    void requestSteps();

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void buildControls();
    void applySelection(int untint, int tint, const QStringList& alarms);
    void listAlarms(const QStringList& alarms);
    void readPageFile(const QString& path);
    void writePageFile(const QString& path);

    JournalTables& journal_;
    const BlockModel& blocks_;
    const Catalogue& catalogue_;
    QPointer<QWidget> main_;
    JournalDialogs dialogs_;
    Reporter& reporter_;
    JournalView shown_;
    std::unique_ptr<KeyLatch> keys_;
    std::unique_ptr<BusyPointer> busy_;
    std::unique_ptr<BusyPointer> gridBusy_;
};

} // namespace tolmar
