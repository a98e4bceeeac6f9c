#pragma once
#include "mimic/click_model.h"
#include "platform/timer.h"
#include "platform/window_registry.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

namespace tolmar {

// "Встановлення завдання": the operator types one number, Ok writes it where the last
// element click aimed (ClickState). Shown beside a disabled main window; the tick runs on.
class Set_SP_US1 : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Set_SP_US1";

    Set_SP_US1(const ClickModel& model, QWidget* mainWindow);
    ~Set_SP_US1() override;

    // Puts the opener's text into the entry box. The text stays whole even when it is
    // longer than the operator may type.
    void setEntryText(const QString& text);

    QLineEdit* Text_SP_US1 = nullptr;
    QPushButton* Command2 = nullptr; // "Ok"
    QPushButton* Command1 = nullptr; // "Відміна"
    Timer Timer1{nullptr, 10, false};

    // Ok: writes the value, enables the main window and unloads. A number beyond single
    // precision writes nothing and leaves the dialog open with the text selected.
    void Command2_Click();
    // Cancel: nothing is written.
    void Command1_Click();

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void enableMain();

    ClickModel model_;
    QPointer<QWidget> main_;
    QString accepted_; // the entry's text before the edit being checked
};

} // namespace tolmar
