#pragma once
#include "model/journal_tables.h"
#include "platform/timer.h"
#include "platform/window_registry.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tolmar {

// The journal's go-to dialog "Перехід": a page number 1..32.
class Go_Jurnal : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Go_Jurnal";

    // `pageRequest` is the journal window's part of a page request (its busy pointer).
    explicit Go_Jurnal(JournalTables& journal, std::function<void()> pageRequest = {});
    ~Go_Jurnal() override;

    // Asks for the typed page (held to 1..32) and closes.
    void Ok_Click();
    void Cancel_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;

protected:
    void formLoad() override;

private:
    void leave();

    std::function<void()> pageRequest_;
    JournalTables& journal_;
};

// The journal's date search "Пошук події по даті": hour, day, month and year lists and a
// progress bar that runs for six seconds after Ok. It stays open until cancelled.
class Find_JURNAL_DATA : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Find_JURNAL_DATA";

    explicit Find_JURNAL_DATA(JournalTables& journal);
    ~Find_JURNAL_DATA() override;

    // Raises the search for the chosen date; does nothing while one is pending.
    void Ok_Click();
    void Cancel_Click();
    void Timer1_Timer();

    QLabel* Label1 = nullptr;
    QComboBox* Hour = nullptr;
    QComboBox* Number = nullptr;
    QComboBox* Month = nullptr;
    QComboBox* Year = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
    Timer Timer1;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    JournalTables& journal_;
    int ticks_ = 0;
};

} // namespace tolmar
