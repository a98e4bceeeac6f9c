#pragma once
#include "platform/reporter.h"
#include "platform/window_registry.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QGroupBox;

namespace tolmar {

class Image;
class Rep_form;
struct DesignerTables;

// The dialog of one text element: its slot number, colour, text and font.
class Text_Input : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Text_Input";
    Text_Input(DesignerTables& designer, Rep_form* form, Reporter& reporter);

    QLineEdit* Num_Label_Text_1 = nullptr;
    QLineEdit* Color_Text_Label = nullptr; // the colour shows as its background
    QPlainTextEdit* Text_Text_Label = nullptr;
    QPushButton* Font_Text = nullptr;
    QPushButton* Ok_Text_Label = nullptr;
    QPushButton* Delete_Text = nullptr;
    QPushButton* Cancel_Text = nullptr;

    // Fills the boxes from text element `index` of the designer.
    void showFor(int index);

    void Font_Text_Click();
    void Ok_Text_Label_Click();
    void Delete_Text_Click();
    void Cancel_Text_Click();

protected:
    void formLoad() override;
    void formUnload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DesignerTables& d_;
    Reporter& reporter_;
    QPointer<Rep_form> form_;
};

// The dialog of one line element: its slot number, colour, place and thickness.
class Line_Rep : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Line_Rep";
    Line_Rep(DesignerTables& designer, Rep_form* form, Reporter& reporter);

    QLineEdit* Num_Line_Rep = nullptr;
    QLineEdit* Color_Line_Rep = nullptr; // a click chooses the colour
    QLabel* Line1 = nullptr;             // the colour on a line of the template's size
    QLineEdit* Width_Line_Rep = nullptr;
    QLineEdit* Coord_X_Line_Rep = nullptr;
    QLineEdit* Coord_Y_Line_Rep = nullptr;
    QPushButton* Ok_Line_Rep = nullptr;
    QPushButton* Delete_Line_Rep = nullptr;
    QPushButton* Cancel_Line_Rep = nullptr;

    void showFor(int index);

    void Color_Line_Rep_Click();
    void Ok_Line_Rep_Click();
    void Delete_Line_Rep_Click();
    void Cancel_Line_Rep_Click();

protected:
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesignerTables& d_;
    Reporter& reporter_;
    QPointer<Rep_form> form_;
};

// The dialog of one picture element: its slot number, place and picture file.
class Rep_Image : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Rep_Image";
    Rep_Image(DesignerTables& designer, Rep_form* form, Reporter& reporter);

    QGroupBox* Frame1 = nullptr; // "Властивості"
    QLineEdit* Num_Rep_Image = nullptr;
    QLineEdit* Coord_X_Rep_Image = nullptr;
    QLineEdit* Coord_Y_Rep_Image = nullptr;
    Image* Image_R = nullptr;
    QPushButton* Load_Control_GIF = nullptr;
    QLineEdit* Name_Rep_Imagel_Gif = nullptr;
    QPushButton* Ok_Control = nullptr;
    QPushButton* Delete_Control = nullptr;
    QPushButton* Cancel_Control = nullptr;

    void showFor(int index);

    void Load_Control_GIF_Click();
    void Ok_Control_Click();
    void Delete_Control_Click();
    void Cancel_Control_Click();

protected:
    void formLoad() override;
    void formUnload() override;

private:
    DesignerTables& d_;
    Reporter& reporter_;
    QPointer<Rep_form> form_;
};

} // namespace tolmar
