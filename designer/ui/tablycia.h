#pragma once
#include "designer/ui/designer_dialog.h"
#include "platform/reporter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolmar {

struct DesignerTables;

// "Таблиця ЗВІТ": place, rows, columns and widths of a report table. Rep_form stays
// disabled while it is open.
class Tablycia : public DesignerDialog {
    Q_OBJECT

public:
    static constexpr const char* Name = "Tablycia";

    Tablycia(DesignerTables& designer, Rep_form& form, Reporter& reporter);
    ~Tablycia() override;

    // The boxes from table slot i and its grid.
    void showFor(int i);

    void Tab_Auto_Form_Click();
    void Parametr_Num_Znak_Click();
    void Just_Click();
    void Font_Text_Click();
    void Ok_Parametr_Click();
    void Delete_Parametr_Click();
    void Cancel_Par_Click();

    QLineEdit* Num_Rep_Tab = nullptr;
    QLineEdit* Coord_X_Rep_Tab = nullptr;
    QLineEdit* Coord_Y_Rep_Tab = nullptr;
    QLineEdit* Start_Riad_Tab = nullptr;
    QLineEdit* Num_Riad_Tab = nullptr;
    QLineEdit* Rozmir_Y_Klit_Tab = nullptr;
    QLineEdit* Start_Stovb_Tab = nullptr;
    QLineEdit* Num_Stovb_Tab = nullptr;
    QLineEdit* Rozmir_X_Klit_Tab = nullptr;
    QLabel* Label6 = nullptr;
    QCheckBox* Tab_Auto_Form = nullptr;
    // Shown like the parameter dialog's; a table does not use them.
    QComboBox* Parametr_Num_Znak = nullptr;
    QComboBox* Just = nullptr;
    QPushButton* Font_Text = nullptr;
    QLabel* Par_Label = nullptr;
    QPushButton* Ok_Parametr = nullptr;
    QPushButton* Delete_Parametr = nullptr;
    QPushButton* Cancel_Par = nullptr;

private:
    int slot() const;

    DesignerTables& d_;
    Reporter& reporter_;
};

} // namespace tolmar
