#pragma once
#include "designer/ui/designer_dialog.h"
#include "platform/reporter.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tolmar {

struct DesignerTables;

// "Звіт графік": place, trend group and page of the report graph. Rep_form stays disabled
// while it is open.
class Rep_Grafik : public DesignerDialog {
    Q_OBJECT

public:
    static constexpr const char* Name = "Rep_Grafik";

    Rep_Grafik(DesignerTables& designer, Rep_form& form, Reporter& reporter);
    ~Rep_Grafik() override;

    // Boxes from the graph's place, lists from the graph's group and page.
    void showFor();

    void Grafik_Grup_Click();
    void Ok_Grafik_Click();
    void Delete_Grafik_Click();
    void Cancel_Grafik_Click();

    QLineEdit* Coord_X_Grafik_Text = nullptr;
    QLineEdit* Coord_Y_Grafik_Text = nullptr;
    QComboBox* Grafik_Grup = nullptr;      // "1".."8": group 0..7
    QComboBox* Grafik_Sheet_rep = nullptr; // "Поточна", "1".."99"
    QPushButton* Ok_Grafik = nullptr;
    QPushButton* Delete_Grafik = nullptr;
    QPushButton* Cancel_Grafik = nullptr;

private:
    DesignerTables& d_;
    Reporter& reporter_;
};

} // namespace tolmar
