/*
 * Drives the designer's text, line and picture dialogs through the designer window as a user
 * would, using the rig's tables, window registry and recording reporter. SetUp registers and shows
 * the designer. Each test then shows a kind's template (slot 0) from a menu item, double-clicks an
 * element to open its dialog, fills the boxes and clicks a button. It checks both the
 * DesignerTables slots and the widgets on the page. Font, colour and file choices come from
 * scripts on the reporter that answer or cancel the next request, and every message the designer
 * shows is recorded. TearDown unloads the windows and runs deferred deletes, so the next test
 * starts from fresh widgets.
 */
#include "designer/ui/element_dialogs.h"
#include "designer/ui/rep_form.h"

#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/project_tables.h"
#include "model/trend_tables.h"
#include "platform/choose_dialogs.h"
#include "platform/file_dialog.h"
#include "platform/image.h"
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "platform/painter_target.h"
#include "tests/designer/ui/designer_rig.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

// A 1 x 1 GIF: header, screen descriptor with a 2-colour table, one image, trailer.
const QByteArray kTinyGif = QByteArray::fromHex("474946383961010001008000000000" "00ffffff"
                                                "2c00000000010001000002024401003b");

// Turns the box's active Base colour into the number bgrFromColour gives, the same kind of value
// the tables and the choice scripts hold, so expectations compare plain numbers such as 0xFF0000.
std::uint32_t baseColour(const QLineEdit* box)
{
    return bgrFromColour(box->palette().color(QPalette::Active, QPalette::Base));
}

// Inherits the rig protected, so tests reach designer, registry, reporter and dialogs() directly;
// form points at the designer window made in SetUp.
class ElementDialogsTest : public ::testing::Test, protected tolmar::test::DesignerRig {
protected:
    void SetUp() override
    {
        registry.setMainWindow(&mainWindow);
        // The factory calls links(), which registers the dialogs on its first call; their
        // factories reach the designer through form(), that is repForm.get(), so they can only be
        // made after repForm holds this opener.
        repForm = registry.add<Rep_form>([this] {
            return std::make_unique<Rep_form>(
                links(), reporter);
        });
        // The main window stays disabled for the whole test; the checks only look at the designer
        // window's own enabled state.
        mainWindow.setEnabled(false);
        // Every helper below goes through this pointer; it stays valid until TearDown unloads the
        // designer.
        form = &repForm.get();
        // Shown so that isVisible on placed elements can be true: Qt reports a widget invisible
        // while any ancestor is hidden.
        form->show();
    }
    void TearDown() override
    {
        // Restores the starting folder first, since a save makes the form's folder current and
        // that would carry into later tests.
        QDir::setCurrent(folder);
        // Only the three dialogs this file opens are unloaded, before the designer their factories
        // refer to.
        dialogs().textInput.unload();        
        dialogs().lineRep.unload();        
        dialogs().repImage.unload();        
        repForm.unload();
        // Runs pending deleteLater calls now, so the unloaded widgets are really destroyed before
        // the next test's SetUp.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T>
    T* dialog(const WindowOpener<T>& opener)
    {
        // find() returns the open window or null without making one, which is why expectLeft can
        // compare it with nullptr.
        return opener.find();
    }
    // Double-clicks an element as the user does.
    void doubleClick(QWidget& element) { QTest::mouseDClick(&element, Qt::LeftButton, {}, QPoint(1, 1)); }

    // Each open helper double-clicks element i and returns the dialog that opened; index 0 is the
    // kind's template, so opening it starts a new element.
    Text_Input& openText(int i)
    {
        doubleClick(form->Label1(i));
        return *dialog(dialogs().textInput);
    }
    Line_Rep& openLine(int i)
    {
        doubleClick(form->Line_1(i));
        return *dialog(dialogs().lineRep);
    }
    Rep_Image& openPicture(int i)
    {
        doubleClick(form->Image_Rep(i));
        return *dialog(dialogs().repImage);
    }
    // After any exit: the dialog is gone and the designer usable.
    template <class T>
    void expectLeft(const WindowOpener<T>& dialog)
    {
        // The opener's name labels the failure so the failing dialog kind is visible.
        EXPECT_EQ(dialog.find(), nullptr) << dialog.name();
        EXPECT_TRUE(form->isEnabled());
    }

    Rep_form* form = nullptr;
    // Captured when the fixture is built, before SetUp, so it is the folder the run started in.
    QString folder = QDir::currentPath(); // a save makes the form's folder current
    // messages is the reporter after cleared(), so a test starts with no recorded messages; every
    // dialog made by the rig reports to this same reporter.
    RecordingReporter& messages = reporter.cleared();
    // The font and colour script: answerFont, cancelFont, answerColour and cancelColour decide the
    // next request, and each request is recorded.
    ChooseScript& choices = reporter.choices;
};

// With the scroll bar at 20, all three kinds' templates are expected at (10, 109), so where a
// template shows depends on the scroll, not the kind.
TEST_F(ElementDialogsTest, MenuItemsShowTheTemplatesBelowTheVisibleTopAndUnlock)
{
    form->VScroll1->setValue(20); // page top -99
    const std::pair<const char*, QWidget*> items[] = {
        {"mnu_text", &form->Label1(0)}, {"mnu_line", &form->Line_1(0)}, {"mnuImage", &form->Image_Rep(0)}};
    for (const auto& [item, element] : items) {
        // Locked anew on each turn so every menu item is checked for unlocking on its own.
        form->setLocked(true);
        form->menus().item(item).trigger();
        EXPECT_TRUE(element->isVisible()) << item;
        EXPECT_EQ(element->pos(), QPoint(10, 109)) << item;
        EXPECT_EQ(element->parentWidget(), form->PAGE) << item;
        EXPECT_FALSE(form->locked()) << item;
    }
}

TEST_F(ElementDialogsTest, TwoLineTextIsPlacedWhereTheTemplateShows)
{
    form->VScroll1->setValue(20);
    form->menus().item("mnu_text").trigger();
    Text_Input& t = openText(0);
    // The designer is disabled while a dialog is open; expectLeft checks it is enabled again
    // afterwards.
    EXPECT_FALSE(form->isEnabled());
    // The template's dialog shows slot number 0 in a box the user cannot edit, with the template's
    // caption prefilled.
    EXPECT_EQ(t.Num_Label_Text_1->text(), "0");
    EXPECT_FALSE(t.Num_Label_Text_1->isEnabled());
    EXPECT_EQ(t.Text_Text_Label->toPlainText(), QString::fromUtf8("Текст"));
    t.Text_Text_Label->setPlainText("A\nB");
    t.Ok_Text_Label->click();

    expectLeft(dialogs().textInput);
    // The new text takes slot 1, the first free one after the template.
    ASSERT_TRUE(form->Label1.exists(1));
    const QLabel& e = form->Label1(1);
    EXPECT_EQ(designer->Rep_Text_Used(1), 1);
    // The table keeps line breaks as CR LF while the label shows LF: "A\nB" is stored as "A\r\nB".
    EXPECT_EQ(designer->Rep_Text_Caption(1), "A\r\nB");
    EXPECT_EQ(e.text(), "A\nB");
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(QPoint(designer->Rep_Text_X(1), designer->Rep_Text_Y(1)), QPoint(10, 109));
    EXPECT_EQ(e.pos(), QPoint(10, 109));
    // After placing, the template is hidden again.
    EXPECT_TRUE(form->Label1(0).isHidden());

    // Editing the element keeps its slot and fills the dialog from it.
    Text_Input& again = openText(1);
    // Reopening element 1 edits slot 1 in place: the next check shows slot 2 is still unused and
    // only 0 and 1 have widgets.
    EXPECT_EQ(again.Num_Label_Text_1->text(), "1");
    EXPECT_EQ(again.Text_Text_Label->toPlainText(), "A\nB");
    again.Text_Text_Label->setPlainText("C");
    again.Ok_Text_Label->click();
    EXPECT_EQ(designer->Rep_Text_Caption(1), "C");
    EXPECT_EQ(designer->Rep_Text_Used(2), 0);
    EXPECT_EQ(form->Label1.indexes(), (std::vector<int>{0, 1}));
}

TEST_F(ElementDialogsTest, FontDialogSetsFontAndColourConfirmedOrCancelled)
{
    Text_Input& t = openText(0);
    // The template's colour and font, whatever the designer's state.
    EXPECT_EQ(baseColour(t.Color_Text_Label), 0x000000u);
    const QFont start = t.Text_Text_Label->font();
    EXPECT_EQ(start.family(), "MS Sans Serif");

    // Cancelled: the box keeps the font and colour it had.
    choices.cancelFont();
    t.Font_Text->click();
    // One request, asking for font and colour together, seeded with the box's colour and the text
    // box's family and size.
    ASSERT_EQ(choices.fontRequests.size(), 1u);
    EXPECT_EQ(choices.fontKinds[0], FontDialogKind::FontAndColour);
    EXPECT_EQ(choices.fontRequests[0].colour, 0x000000u);
    EXPECT_EQ(choices.fontRequests[0].font.name, start.family());
    EXPECT_DOUBLE_EQ(choices.fontRequests[0].font.size, start.pointSizeF());
    EXPECT_EQ(t.Text_Text_Label->font(), start);
    EXPECT_EQ(baseColour(t.Color_Text_Label), 0x000000u);

    // The answered choice: Arial, 13.5 points, bold and underlined, colour 0xFF0000, with italic
    // never set.
    FontChoice c;
    c.font.name = "Arial";
    c.font.size = 13.5;
    c.font.bold = true;
    c.font.underline = true;
    c.colour = 0xFF0000;
    choices.answerFont(c);
    t.Font_Text->click();
    EXPECT_EQ(t.Text_Text_Label->font().family(), "Arial");
    EXPECT_EQ(baseColour(t.Color_Text_Label), 0xFF0000u);
    // The colour shows in two places in the dialog: the colour box's background and the text's
    // palette.
    EXPECT_EQ(bgrFromColour(t.Text_Text_Label->palette().color(QPalette::Text)), 0xFF0000u);
    t.Ok_Text_Label->click();

    EXPECT_EQ(designer->Rep_Text_FontName(1), "Arial");
    EXPECT_EQ(designer->Rep_Text_FontSize(1), 14); // whole points, half to even
    EXPECT_EQ(designer->Rep_Text_Bold(1), 1);
    // Italic stays 0 because the choice left it unset.
    EXPECT_EQ(designer->Rep_Text_Italic(1), 0);
    EXPECT_EQ(designer->Rep_Text_Underline(1), 1);
    EXPECT_EQ(designer->Rep_Text_Color(1), 0xFF0000);
    EXPECT_TRUE(form->Label1(1).font().underline());
    // The placed label carries the underline and the colour in its WindowText role.
    EXPECT_EQ(bgrFromColour(form->Label1(1).palette().color(QPalette::WindowText)), 0xFF0000u);

    // The dialog of the placed text starts from its font and colour.
    Text_Input& again = openText(1);
    EXPECT_EQ(baseColour(again.Color_Text_Label), 0xFF0000u);
    EXPECT_TRUE(again.Text_Text_Label->font().bold());
    EXPECT_EQ(again.Text_Text_Label->font().family(), "Arial");
}

TEST_F(ElementDialogsTest, TextTheFormFileCannotHoldIsRefusedAndTheDialogStays)
{
    Text_Input& t = openText(0);
    // Two captions the form file cannot hold: a second line that is exactly -/-, and a character
    // the message then names; -/- on the first line is accepted below, so where the line stands
    // matters.
    for (const char* text : {"A\n-/-", "A\nb✓"}) {
        messages.messages.clear();
        t.Text_Text_Label->setPlainText(QString::fromUtf8(text));
        t.Ok_Text_Label->click();
        ASSERT_EQ(messages.messages.size(), 1u) << text;
        EXPECT_NE(dialogs().textInput.find(), nullptr) << text;
        // A refused caption takes no slot and places no label, and the dialog stays open.
        EXPECT_EQ(designer->Rep_Text_Used(1), 0) << text;
        EXPECT_FALSE(form->Label1.exists(1)) << text;
    }
    // Messages are cleared on each turn, so this is the message for the last case, naming its
    // check mark.
    EXPECT_EQ(messages.messages[0].text, QString::fromUtf8("Символ \"✓\" не можна зберегти у файлі форми звіту!"));
    t.Text_Text_Label->setPlainText("-/-\nB");
    t.Ok_Text_Label->click();
    EXPECT_EQ(designer->Rep_Text_Caption(1), "-/-\r\nB");
    expectLeft(dialogs().textInput);
}

TEST_F(ElementDialogsTest, FullSlotsShowTheMessageAndPlaceNothing)
{
    // Every slot of each kind is marked used: 128 texts, 64 lines and 8 pictures, the limits the
    // messages name.
    for (int i = 1; i <= 128; ++i)
        designer->Rep_Text_Used(i) = 1;
    for (int i = 1; i <= 64; ++i)
        designer->Rep_Line_Used(i) = 1;
    for (int i = 1; i <= 8; ++i)
        designer->Rep_Image_Used(i) = 1;
    form->menus().item("mnu_text").trigger();
    form->menus().item("mnu_line").trigger();
    form->menus().item("mnuImage").trigger();

    // OK on each template with no free slot shows that kind's limit message instead of placing
    // anything.
    openText(0).Ok_Text_Label->click();
    openLine(0).Ok_Line_Rep->click();
    openPicture(0).Ok_Control->click();

    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages[0].text, QString::fromUtf8("Номер тексту більше 128!"));
    EXPECT_EQ(messages.messages[1].text, QString::fromUtf8("Номер лінії більше 64!"));
    EXPECT_EQ(messages.messages[2].text, QString::fromUtf8("Номер елемента більше 8!"));
    EXPECT_TRUE(form->Label1(0).isHidden());
    EXPECT_TRUE(form->Line_1(0).isHidden());
    EXPECT_TRUE(form->Image_Rep(0).isVisible()); // the picture's template stays
    // No new widget of any kind: each still has only its template at index 0.
    for (ReportKind k : {ReportKind::Text, ReportKind::Line, ReportKind::Picture})
        EXPECT_EQ(form->members(k).indexes(), std::vector<int>{0});
    expectLeft(dialogs().repImage);
}

TEST_F(ElementDialogsTest, NewLineIsTheTemplatesPlaceAndSizeWithTheChosenColour)
{
    form->menus().item("mnu_line").trigger();
    Line_Rep& l = openLine(0);
    // The preview line has the template's size 83 x 2, and the place boxes show the template's
    // point (10, 11).
    EXPECT_EQ(l.Line1->size(), QSize(83, 2));
    EXPECT_EQ(l.Width_Line_Rep->text(), "2"); // the template's thickness
    EXPECT_EQ(l.Coord_X_Line_Rep->text(), "10");
    EXPECT_EQ(l.Coord_Y_Line_Rep->text(), "11");
    choices.answerColour(0x00FF00);
    // A click on the colour box asks the colour script, which answers 0x00FF00; the box background
    // and the preview line's Window colour both take it.
    QTest::mouseClick(l.Color_Line_Rep, Qt::LeftButton);
    EXPECT_EQ(baseColour(l.Color_Line_Rep), 0x00FF00u);
    EXPECT_EQ(bgrFromColour(l.Line1->palette().color(QPalette::Window)), 0x00FF00u);
    l.Ok_Line_Rep->click();

    expectLeft(dialogs().lineRep);
    EXPECT_EQ(designer->Rep_Line_Used(1), 1);
    // Slot 1 keeps the template's rectangle, 10, 11, 83 x 2, with the chosen colour.
    EXPECT_EQ(QRect(designer->Rep_Line_X(1), designer->Rep_Line_Y(1), designer->Rep_Line_Width(1),
                    designer->Rep_Line_Height(1)),
              QRect(10, 11, 83, 2));
    EXPECT_EQ(designer->Rep_Line_Color(1), 0x00FF00);
    EXPECT_EQ(form->Line_1(1).geometry(), QRect(10, 11, 83, 2));
    EXPECT_TRUE(form->Line_1(1).isVisible());
    EXPECT_TRUE(form->Line_1(0).isHidden());
}

TEST_F(ElementDialogsTest, LineBoxesMoveTheLineAndSetItsThickness)
{
    designer->Rep_Line_Used(2) = 1;
    designer->Rep_Line_X(2) = 30;
    designer->Rep_Line_Y(2) = 40;
    designer->Rep_Line_Width(2) = 200;
    designer->Rep_Line_Height(2) = 3;
    form->placeLine(2);
    designer->Rep_Line_Used(3) = 1;
    designer->Rep_Line_Width(3) = 4;
    designer->Rep_Line_Height(3) = 150;
    form->placeLine(3);

    // A value that is no number in its range is refused and the dialog stays.
    const std::pair<const char*, const char*> refused[] = {
        {"Width_Line_Rep", "0"}, {"Width_Line_Rep", "101"}, {"Width_Line_Rep", "5 px"},
        {"Width_Line_Rep", ""},  {"Coord_X_Line_Rep", "x"}, {"Coord_Y_Line_Rep", "40000"},
    };
    for (const auto& [box, text] : refused) {
        // A fresh dialog for each case, cancelled at the end, so a refused value never carries
        // into the next case.
        Line_Rep& l = openLine(2);
        EXPECT_EQ(l.Width_Line_Rep->text(), "3");
        l.findChild<QLineEdit*>(box)->setText(text);
        messages.messages.clear();
        l.Ok_Line_Rep->click();
        ASSERT_EQ(messages.messages.size(), 1u) << box << " " << text;
        EXPECT_EQ(messages.messages[0].text, QString::fromLatin1(box) == "Width_Line_Rep"
                                                 ? QString::fromUtf8("Товщина лінії має бути від 1 до 100!")
                                                 : QString::fromUtf8("Координата має бути від -32768 до 32767!"));
        EXPECT_NE(dialogs().lineRep.find(), nullptr) << box << " " << text;
        // After a refusal the line keeps its old rectangle.
        EXPECT_EQ(form->Line_1(2).geometry(), QRect(30, 40, 200, 3));
        l.Cancel_Line_Rep->click();
    }

    // A horizontal line takes the thickness as its height, a vertical one as its width.
    Line_Rep& h = openLine(2);
    h.Coord_X_Line_Rep->setText("50");
    // " 60 " with spaces is accepted, so the boxes are read with surrounding spaces ignored.
    h.Coord_Y_Line_Rep->setText(" 60 ");
    h.Width_Line_Rep->setText("12");
    h.Ok_Line_Rep->click();
    expectLeft(dialogs().lineRep);
    // Thickness 12 replaces the horizontal line's height; its length 200 stays.
    EXPECT_EQ(form->Line_1(2).geometry(), QRect(50, 60, 200, 12));
    EXPECT_EQ(QRect(designer->Rep_Line_X(2), designer->Rep_Line_Y(2), designer->Rep_Line_Width(2),
                    designer->Rep_Line_Height(2)),
              QRect(50, 60, 200, 12));
    Line_Rep& v = openLine(3);
    EXPECT_EQ(v.Width_Line_Rep->text(), "4");
    v.Width_Line_Rep->setText("100");
    v.Ok_Line_Rep->click();
    // Thickness 100 becomes the vertical line's width, height 150 stays, and it stays at (0, 0)
    // because its slot never set X or Y.
    EXPECT_EQ(form->Line_1(3).geometry(), QRect(0, 0, 100, 150));
    EXPECT_EQ(designer->Rep_Line_Width(3), 100);

    // A new line from the template: its place and thickness as the boxes say.
    form->menus().item("mnu_line").trigger();
    Line_Rep& n = openLine(0);
    n.Coord_X_Line_Rep->setText("100");
    n.Width_Line_Rep->setText("7");
    n.Ok_Line_Rep->click();
    // Only X and thickness were changed: Y stays the template's 11, length stays 83, and thickness
    // 7 becomes the height.
    EXPECT_EQ(form->Line_1(1).geometry(), QRect(100, 11, 83, 7));
    EXPECT_EQ(designer->Rep_Line_Height(1), 7);
}

TEST_F(ElementDialogsTest, CancelledColourDialogKeepsARedLineRed)
{
    designer->Rep_Line_Used(3) = 1;
    designer->Rep_Line_X(3) = 30;
    designer->Rep_Line_Y(3) = 40;
    designer->Rep_Line_Width(3) = 200;
    designer->Rep_Line_Height(3) = 3;
    designer->Rep_Line_Color(3) = 0x0000FF;
    form->placeLine(3);
    Line_Rep& l = openLine(3);
    EXPECT_EQ(l.Num_Line_Rep->text(), "3");
    EXPECT_EQ(l.Coord_X_Line_Rep->text(), "30");
    EXPECT_EQ(l.Coord_Y_Line_Rep->text(), "40");
    choices.cancelColour();
    QTest::mouseClick(l.Color_Line_Rep, Qt::LeftButton);
    // The colour dialog was seeded with the line's own colour 0x0000FF, and cancelling leaves that
    // colour in the box.
    ASSERT_EQ(choices.colourRequests, std::vector<std::uint32_t>{0x0000FF});
    EXPECT_EQ(baseColour(l.Color_Line_Rep), 0x0000FFu);
    l.Ok_Line_Rep->click();
    EXPECT_EQ(designer->Rep_Line_Color(3), 0x0000FF);
    EXPECT_EQ(QRect(designer->Rep_Line_X(3), designer->Rep_Line_Y(3), designer->Rep_Line_Width(3),
                    designer->Rep_Line_Height(3)),
              QRect(30, 40, 200, 3));
    EXPECT_EQ(form->Line_1.indexes(), (std::vector<int>{0, 3}));
}

TEST_F(ElementDialogsTest, DeleteAndCancelOfEveryKind)
{
    designer->Rep_Text_Used(2) = 1;
    designer->Rep_Text_X(2) = 5;
    designer->Rep_Text_Caption(2) = "x";
    form->placeText(2);
    designer->Rep_Line_Used(4) = 1;
    designer->Rep_Line_Y(4) = 6;
    designer->Rep_Line_Width(4) = 50;
    form->placeLine(4);
    designer->Rep_Image_Used(5) = 1;
    designer->Rep_Image_X(5) = 70;
    designer->Rep_Image_Y(5) = 80;
    designer->Rep_Image_Name(5) = "\\logo.gif";
    // One element of each kind is placed straight from its slot, without a dialog.
    form->placePicture(5);

    // Cancel and the close box change nothing.
    openText(2).Cancel_Text->click();
    expectLeft(dialogs().textInput);
    openLine(4).close();
    expectLeft(dialogs().lineRep);
    openPicture(5).Cancel_Control->click();
    expectLeft(dialogs().repImage);
    EXPECT_EQ(form->Label1.indexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(designer->Rep_Image_Name(5), "\\logo.gif");

    // The text template is visible while text 2 is deleted; the checks below expect it hidden
    // afterwards.
    form->menus().item("mnu_text").trigger();
    openText(2).Delete_Text->click();
    openLine(4).Delete_Line_Rep->click();
    Rep_Image& p = openPicture(5);
    EXPECT_EQ(p.Name_Rep_Imagel_Gif->text(), "\\logo.gif");
    EXPECT_EQ(p.Coord_X_Rep_Image->text(), "70");
    p.Delete_Control->click();
    expectLeft(dialogs().repImage);

    EXPECT_FALSE(form->Label1.exists(2));
    EXPECT_FALSE(form->Line_1.exists(4));
    EXPECT_FALSE(form->Image_Rep.exists(5));
    EXPECT_TRUE(form->Label1(0).isHidden());
    // Delete zeroes a text's used flag and place but keeps its caption, a line's used flag and Y
    // but keeps its width, and a picture's used flag, place and name.
    EXPECT_EQ(designer->Rep_Text_Used(2) + designer->Rep_Text_X(2), 0);
    EXPECT_EQ(designer->Rep_Text_Caption(2), "x");
    EXPECT_EQ(designer->Rep_Line_Used(4) + designer->Rep_Line_Y(4), 0);
    EXPECT_EQ(designer->Rep_Line_Width(4), 50);
    EXPECT_EQ(designer->Rep_Image_Used(5) + designer->Rep_Image_X(5) + designer->Rep_Image_Y(5), 0);
    EXPECT_EQ(designer->Rep_Image_Name(5), "");

    // Delete on a template removes nothing and clears slot 0.
    form->menus().item("mnuImage").trigger();
    openPicture(0).Delete_Control->click();
    // The template widget is kept, only hidden.
    EXPECT_TRUE(form->Image_Rep.exists(0));
    EXPECT_TRUE(form->Image_Rep(0).isHidden());
}

TEST_F(ElementDialogsTest, GifReaderIsPresent)
{
    // Checks that Qt's image readers handle GIF here at all, so the picture tests below do not
    // fail for want of a reader; the error string explains any failure.
    QBuffer buffer;
    buffer.setData(kTinyGif);
    QImageReader reader(&buffer, "gif");
    const QImage picture = reader.read();
    EXPECT_EQ(picture.size(), QSize(1, 1)) << reader.errorString().toStdString();
}

TEST_F(ElementDialogsTest, OnlyAGifIsTakenAndItComesBackWithTheSavedForm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString gif = dir.filePath("logo.gif");
    {
        QFile f(gif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTinyGif);
    }
    QImage other(40, 20, QImage::Format_RGB32);
    other.fill(Qt::green);
    // Pictures the program reads elsewhere, and what is no picture: the content decides; and
    // GIFs whose names the form could not find them by again.
    const std::pair<const char*, const char*> refused[] = {
        {"plan.png", "PNG"}, {"plan.bmp", "BMP"}, {"photo.jpg", "JPEG"}, {"renamed.gif", "PNG"}, {"notes.gif", nullptr},
        {"logo.png", "GIF"}, {"LOGO.GIF", "GIF"}};
    for (const auto& [name, format] : refused) {
        if (format && QByteArray(format) == "GIF") {
            // A GIF the saved form would not find again under its kept name.
            QFile t(dir.filePath(name));
            ASSERT_TRUE(t.open(QIODevice::WriteOnly));
            t.write(kTinyGif);
        } else if (format) {
            ASSERT_TRUE(other.save(dir.filePath(name), format)) << name;
        } else {
            QFile t(dir.filePath(name));
            ASSERT_TRUE(t.open(QIODevice::WriteOnly));
            t.write("not a picture\r\n");
        }
    }

    // A fresh file-dialog script; each answer or cancel decides the next request, and requests are
    // recorded.
    OpenFileScript& files = reporter.newFileScript();
    form->menus().item("mnuImage").trigger();
    Rep_Image& p = openPicture(0);
    EXPECT_EQ(p.Coord_X_Rep_Image->text(), "10");
    EXPECT_EQ(p.Coord_Y_Rep_Image->text(), "11");
    // The preview starts at the template's picture size 83 x 35.
    EXPECT_EQ(p.Image_R->size(), QSize(83, 35));

    files.cancel();
    p.Load_Control_GIF->click();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].filter, "gif file|*.gif");
    EXPECT_EQ(p.Name_Rep_Imagel_Gif->text(), "");

    // Refused before any picture was chosen: the template's picture stays, unnamed.
    const QImage templ = p.Image_R->picture().toImage();
    files.answer(dir.filePath("plan.png"));
    p.Load_Control_GIF->click();
    EXPECT_EQ(p.Name_Rep_Imagel_Gif->text(), "");
    EXPECT_EQ(p.Image_R->picture().toImage(), templ);

    files.answer(gif);
    p.Load_Control_GIF->click();
    // Only the base name is kept, after a backslash.
    EXPECT_EQ(p.Name_Rep_Imagel_Gif->text(), "\\logo.gif");
    const QImage chosen = p.Image_R->picture().toImage();
    EXPECT_EQ(chosen.size(), QSize(1, 1));

    // Each refused one keeps the preview and the name.
    for (const auto& [name, format] : refused) {
        messages.messages.clear();
        files.answer(dir.filePath(name));
        p.Load_Control_GIF->click();
        ASSERT_EQ(messages.messages.size(), 1u) << name;
        // The same message whatever the reason: wrong content, wrong extension or a name whose
        // case differs.
        EXPECT_EQ(messages.messages[0].text, QString::fromUtf8("Не правильний тип файлу")) << name;
        EXPECT_EQ(p.Name_Rep_Imagel_Gif->text(), "\\logo.gif") << name;
        EXPECT_EQ(p.Image_R->picture().toImage(), chosen) << name;
    }

    p.Ok_Control->click();
    expectLeft(dialogs().repImage);
    EXPECT_EQ(designer->Rep_Image_Used(1), 1);
    EXPECT_EQ(QPoint(designer->Rep_Image_X(1), designer->Rep_Image_Y(1)), QPoint(10, 11));
    EXPECT_EQ(designer->Rep_Image_Name(1), "\\logo.gif");
    EXPECT_EQ(form->Image_Rep(1).picture().toImage(), chosen);
    EXPECT_EQ(form->Image_Rep(1).pos(), QPoint(10, 11));
    EXPECT_TRUE(form->Image_Rep(1).isVisible());
    EXPECT_TRUE(form->Image_Rep(0).isHidden());

    // Saved beside the picture, cleared and opened again: the picture is back.
    const QString path = dir.filePath("form.ref");
    files.answer(path);
    form->menus().item("nmu_save_rep").trigger();
    // Clearing the page first means picture 1 existing again after the open can only come from the
    // file.
    form->menus().item("mnu_rep_NEW").trigger();
    EXPECT_FALSE(form->Image_Rep.exists(1));
    files.answer(path);
    form->menus().item("mnu_open").trigger();
    ASSERT_TRUE(form->Image_Rep.exists(1));
    EXPECT_TRUE(form->Image_Rep(1).isVisible());
    EXPECT_EQ(form->Image_Rep(1).pos(), QPoint(10, 11));
    EXPECT_EQ(form->Image_Rep(1).picture().toImage(), chosen);
    EXPECT_EQ(designer->Rep_Image_Name(1), "\\logo.gif");
}

TEST_F(ElementDialogsTest, PictureCoordinatesOutsideTheIntegerRangeAreRefusedBeforeASlotIsTaken)
{
    Rep_Image& p = openPicture(0);
    p.Coord_X_Rep_Image->setText("40000");
    p.Ok_Control->click();
    // The coordinate is checked before a free slot is taken: after 40000 slot 1 is still unused
    // and the dialog stays.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(dialogs().repImage.find(), nullptr);
    EXPECT_EQ(designer->Rep_Image_Used(1), 0);
    p.Coord_X_Rep_Image->setText("12.5");
    p.Ok_Control->click();
    // 12.5 is accepted and stored as 12.
    EXPECT_EQ(designer->Rep_Image_X(1), 12);
}

} // namespace
} // namespace tolmar
