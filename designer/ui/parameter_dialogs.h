#pragma once
#include "designer/ui/designer_dialog.h"
#include "platform/reporter.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolmar {

struct BlockModel;
struct CatalogueTables;
struct DesignerTables;

// "Параметр": place, look and source of one parameter element. Made afresh for every
// opening; Rep_form stays disabled while it is open.
class Rep_Par : public DesignerDialog {
    Q_OBJECT

public:
    static constexpr const char* Name = "Rep_Par";

    Rep_Par(DesignerTables& designer, Rep_form& form, const BlockModel& blocks, const CatalogueTables& catalogue,
            Reporter& reporter);
    ~Rep_Par() override;

    // The boxes from parameter element i (0 the template) and its slot; shows the dialog.
    void showFor(int i);

    void Num_Block_Par_Text_Change();
    void Out_Zad_Click();
    void Parametr_Num_Znak_Click();
    void Just_Click();
    void Font_Text_Click();
    void Ok_Parametr_Click();
    void Delete_Parametr_Click();
    void Cancel_Par_Click();

    // The preview's background (it is drawn transparent).
    std::uint32_t previewBack() const { return previewBack_; }
    std::uint32_t previewFore() const;
    int previewAlignment() const { return previewAlignment_; }

    QLineEdit* Num_Par_Text = nullptr;
    QLineEdit* Coord_X_Parametr_Text = nullptr;
    QLineEdit* Coord_Y_Parametr_Text = nullptr;
    QComboBox* Parametr_Num_Znak = nullptr;
    QComboBox* Just = nullptr;
    QPushButton* Font_Text = nullptr;
    QLabel* Par_Label = nullptr;
    QCheckBox* Out_Zad = nullptr;
    QLineEdit* Num_Block_Par_Text = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* Num_OUT_Par = nullptr;
    QPushButton* Ok_Parametr = nullptr;
    QPushButton* Delete_Parametr = nullptr;
    QPushButton* Cancel_Par = nullptr;

private:
    void setPreviewFore(std::uint32_t bgr);
    void rebuildList();
    int number(const QLineEdit& box) const;

    DesignerTables& d_;
    Reporter& reporter_;
    const BlockModel& blocks_;
    const CatalogueTables& catalogue_;
    std::uint32_t previewBack_ = 0;
    int previewAlignment_ = 0;
};

// "Координатна сітка": the grid step of dragging.
class Coord_Setka : public DesignerDialog {
    Q_OBJECT

public:
    static constexpr const char* Name = "Coord_Setka";

    Coord_Setka(DesignerTables& designer, Rep_form& form, Reporter& reporter);
    ~Coord_Setka() override;

    // Shows the dialog with the box at "1".
    void showFor();

    void Ok_Coord_Net_Click();
    void Cancel_Coord_Net_Click();

    QLineEdit* Razmer_Coord_NET = nullptr;
    QPushButton* Ok_Coord_Net = nullptr;
    QPushButton* Cancel_Coord_Net = nullptr;

private:
    DesignerTables& d_;
    Reporter& reporter_;
};

} // namespace tolmar
