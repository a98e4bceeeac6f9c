/*
 * Three editing dialogs, for the text, line and picture elements of the report designer, follow
 * one pattern. showFor copies element index of Rep_form into the boxes. Ok checks the boxes,
 * claims a slot in DesignerTables, writes that slot's row and has the form place the element.
 * Delete removes the member and clears its slot. Ok, Delete and Cancel end in leave unless Ok
 * refuses the input, and the unload runs formUnload, which enables the form again. Colours travel
 * as &HBBGGRR integers and are kept in widget palettes; when the form is gone, Ok only closes the
 * dialog.
 */
#include "designer/ui/element_dialogs.h"

#include "designer/element_rules.h"
#include "designer/ui/rep_form.h"
#include "model/designer_tables.h"
#include "model/number_text.h"
#include "model/numeric.h"
#include "platform/choose_dialogs.h"
#include "platform/dialog_keys.h"
#include "platform/file_dialog.h"
#include "platform/image.h"
#include "platform/reporter.h"
#include "platform/named_child.h"
#include "platform/painter_target.h"
#include "platform/picture_file.h"
#include "platform/window_frame.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace tolmar {


namespace {

// Outer sizes are given in twips; a fixed border and the caption take this much of them.
QSize innerSize(int twipsWide, int twipsHigh)
{
    // Dividing by 15 turns twips into pixels, and integer division drops any remainder. Example:
    // the text dialog's 11130 x 5295 twips give 742 x 353 pixels; less 6 and 29, that is 736 x
    // 324.
    return {twipsWide / 15 - 6, twipsHigh / 15 - 29};
}

// The inner size is fixed after the frame is set, so the dialog cannot be resized.
void setFixedDialog(QWidget& w, QSize inner)
{
    setTitleAndCloseFrame(w);
    w.setFixedSize(inner);
}

// Captions are 21 pixels high, the same height as the boxes beside them, so their text lines up
// with the boxes.
QLabel* caption(const QString& text, QWidget* parent, int x, int y, int width)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, width, 21);
    return l;
}

// A box's background colour is the value it shows (&HBBGGRR).
void setBoxColour(QLineEdit& b, std::uint32_t bgr)
{
    // All three colour groups get the colour, so the box looks the same when the dialog is
    // inactive or the box is disabled. boxColour reads back only the Active group.
    QPalette pal = b.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, colourFromBgr(bgr));
    b.setPalette(pal);
}

// Reads back, as &HBBGGRR, the colour that setBoxColour stored; the box's text plays no part.
std::uint32_t boxColour(const QLineEdit& b)
{
    return bgrFromColour(b.palette().color(QPalette::Active, QPalette::Base));
}

void setLineColour(QLabel& line, std::uint32_t bgr)
{
    QPalette pal = line.palette();
    pal.setColor(QPalette::Window, colourFromBgr(bgr));
    line.setPalette(pal);
    // Without auto-fill a QLabel does not paint its Window colour, and the line would not show.
    line.setAutoFillBackground(true);
}

std::uint32_t lineColour(const QWidget& line)
{
    return bgrFromColour(line.palette().color(QPalette::Active, QPalette::Window));
}

int boxNumber(const QLineEdit& b)
{
    // Unreadable text, or a value outside -1..MaxIndex, gives -1. Halves round to even, so 2.5
    // gives 2 and 3.5 gives 4.
    const std::optional<double> v = readTypedDouble(b.text());
    const double r = v ? roundHalfEven(*v) : -1.0;
    return r >= -1.0 && r <= ControlArrayBase::MaxIndex ? static_cast<int>(r) : -1;
}

int16_t toCoordinate(int v)
{
    // The value is clamped to the int16 range before narrowing, so 40000 is stored as 32767 and
    // does not wrap.
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

template <class T>
T& memberFor(ControlArray<T>& array, int k)
{
    // Returns member k if it exists and creates it otherwise, so Ok either edits an element in
    // place or adds a new one.
    return array.exists(k) ? array(k) : array.create(k);
}

// Every way out of a dialog unloads it; its unload handler enables the designer.
void leave(Form& dialog)
{
    // When unload returns false, the window is closed directly instead.
    if (!dialog.unload())
        dialog.close();
}

QWidget& templateOf(Rep_form& form, ReportKind kind)
{
    // Element 0 of each control array is the template. Any kind other than Text and Line, pictures
    // among them, maps to the picture template.
    switch (kind) {
    case ReportKind::Text:
        return form.Label1(0);
    case ReportKind::Line:
        return form.Line_1(0);
    default:
        return form.Image_Rep(0);
    }
}

// Delete: element n goes (never the template), its slot is cleared, the template hidden.
void deleteElement(Form& dialog, Rep_form* form, DesignerTables& d, ReportKind kind, const QLineEdit& numberBox)
{
    // The number comes straight from the box, so the -1 that unreadable text gives is passed on to
    // removeMember and clearSlot as it is.
    const int n = boxNumber(numberBox);
    if (form) {
        form->removeMember(kind, n);
        templateOf(*form, kind).hide();
    }
    // The slot is cleared even when the form is gone, so the tables drop the element either way.
    clearSlot(d, kind, n);
    leave(dialog);
}

void enable(Rep_form* form)
{
    // Each dialog's formUnload calls this; a destroyed form is skipped.
    if (form)
        form->setEnabled(true);
}

} // namespace


// Text.

Text_Input::Text_Input(DesignerTables& designer, Rep_form* form, Reporter& reporter)
    : Form(Name, QStringLiteral("Текст")), d_(designer), reporter_(reporter), form_(form)
{
    // Unlike the other two dialogs this one can be resized, and resizeEvent lays out the text box
    // and the buttons.
    resize(innerSize(11130, 5295));
    setMinimumSize(380, 160);

    caption(QStringLiteral("Номер тексту"), this, 8, 8, 92);
    // Disabled, because the number is set by showFor and not typed by the user.
    Num_Label_Text_1 = namedBox(this, "Num_Label_Text_1", QStringLiteral("0"), QRect(104, 8, 49, 21));
    Num_Label_Text_1->setEnabled(false);
    caption(QStringLiteral("Колір тексту"), this, 172, 8, 92);
    Color_Text_Label = namedBox(this, "Color_Text_Label", QString(), QRect(268, 8, 49, 21));
    // Read-only: the colour changes only through the font dialog, which sets it as the box
    // background.
    Color_Text_Label->setReadOnly(true);
    setBoxColour(*Color_Text_Label, 0x0000FF);

    Text_Text_Label = new QPlainTextEdit(this);
    Text_Text_Label->setObjectName(QStringLiteral("Text_Text_Label"));
    Text_Text_Label->setFrameShape(QFrame::NoFrame);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(9.75);
    Text_Text_Label->setFont(f);

    // The buttons get an empty geometry here; resizeEvent places them.
    Font_Text = namedButton(this, "Font_Text", QStringLiteral("Шрифт"), {});
    Ok_Text_Label = namedButton(this, "Ok_Text_Label", QStringLiteral("Ok"), {});
    Delete_Text = namedButton(this, "Delete_Text", QStringLiteral("Видалити"), {});
    Cancel_Text = namedButton(this, "Cancel_Text", QStringLiteral("Відміна"), {});
    connect(Font_Text, &QPushButton::clicked, this, [this] { Font_Text_Click(); });
    connect(Ok_Text_Label, &QPushButton::clicked, this, [this] { Ok_Text_Label_Click(); });
    connect(Delete_Text, &QPushButton::clicked, this, [this] { Delete_Text_Click(); });
    connect(Cancel_Text, &QPushButton::clicked, this, [this] { Cancel_Text_Click(); });
    // Enter stays in the text box: it starts a new line there.
    bindDialogKeys(*this, *Ok_Text_Label, *Cancel_Text);
}

void Text_Input::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    const int w = width();
    const int h = height();
    // The buttons sit 33 pixels above the bottom edge. At the starting 736 x 324 they are at y
    // 291, and the text box runs from y 38 with height 245. The buttons step 97 apart: x 8, 105,
    // 202 and 299.
    const int buttonsTop = h - 33;
    // At the 380 x 160 minimum the text box is still 364 x 81; std::max only keeps the size from
    // going negative.
    Text_Text_Label->setGeometry(8, 38, std::max(0, w - 16), std::max(0, buttonsTop - 46));
    int x = 8;
    for (QPushButton* b : {Font_Text, Ok_Text_Label, Delete_Text, Cancel_Text}) {
        b->setGeometry(x, buttonsTop, 89, 25);
        x += 97;
    }
}

void Text_Input::formLoad()
{
    placeOnScreen();
}

void Text_Input::formUnload()
{
    enable(form_);
}

void Text_Input::showFor(int index)
{
    // The number is set before the existence check, so a new element keeps its requested index
    // while the other boxes keep their earlier values.
    Num_Label_Text_1->setText(QString::number(index));
    if (!form_ || !form_->Label1.exists(index))
        return;
    const QLabel& e = form_->Label1(index);
    // The element's text colour becomes both the box colour and the editor's text colour.
    const std::uint32_t colour = bgrFromColour(e.palette().color(QPalette::Active, QPalette::WindowText));
    setBoxColour(*Color_Text_Label, colour);
    QPalette pal = Text_Text_Label->palette();
    pal.setColor(QPalette::Text, colourFromBgr(colour));
    Text_Text_Label->setPalette(pal);
    QString text = e.text();
    // Stored captions use CRLF line breaks while the editor uses LF; Ok converts them back.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text_Text_Label->setPlainText(text);
    // Only family, size, bold, italic and underline are copied from the element; the rest of the
    // editor's font stays as it was.
    QFont f = Text_Text_Label->font();
    f.setFamily(e.font().family());
    f.setPointSizeF(e.font().pointSizeF());
    f.setBold(e.font().bold());
    f.setItalic(e.font().italic());
    f.setUnderline(e.font().underline());
    Text_Text_Label->setFont(f);
}

void Text_Input::Font_Text_Click()
{
    const QFont& f = Text_Text_Label->font();
    FontChoice start;
    start.font = paintFontOf(f);
    start.colour = boxColour(*Color_Text_Label);
    // The font dialog answers later through the callback, and the QPointer turns that callback
    // into a no-op if this dialog has been destroyed in the meantime.
    QPointer<Text_Input> self(this);
    // Confirmed or cancelled, the box takes what the dialog holds.
    reporter_.askFont(this, start, FontDialogKind::FontAndColour, [self](const FontAnswer& a) {
        if (!self)
            return;
        QFont font = self->Text_Text_Label->font();
        takeFontChoice(font, a.choice.font);
        // Underline is also taken from the choice explicitly.
        font.setUnderline(a.choice.font.underline);
        self->Text_Text_Label->setFont(font);
        QPalette pal = self->Text_Text_Label->palette();
        pal.setColor(QPalette::Text, colourFromBgr(a.choice.colour));
        self->Text_Text_Label->setPalette(pal);
        // The chosen colour goes to the text and to the colour box, and Ok reads it from the box.
        setBoxColour(*self->Color_Text_Label, a.choice.colour);
    });
}

void Text_Input::Ok_Text_Label_Click()
{
    QString text = Text_Text_Label->toPlainText();
    // The text is converted back to CRLF before the check, so textRefusal and the table both see
    // the stored form.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (const std::optional<QString> refusal = textRefusal(text)) {
        reporter_.showMessage(*refusal);
        return;
    }
    // With the designer gone nothing is written; the dialog just closes.
    if (!form_) {
        leave(*this);
        return;
    }
    // A result below 1 means no slot could be claimed.
    const int k = claimSlot(d_, ReportKind::Text, boxNumber(*Num_Label_Text_1));
    if (k < 1) {
        reporter_.showMessage(fullSlotsMessage(ReportKind::Text));
    } else {
        // The element is looked up or created before its position is read, so a new element stores
        // wherever its creation put it.
        const QLabel& e = memberFor(form_->Label1, k);
        const QFont& f = Text_Text_Label->font();
        d_.Rep_Text_Color(k) = static_cast<int32_t>(boxColour(*Color_Text_Label));
        d_.Rep_Text_Caption(k) = text;
        d_.Rep_Text_FontName(k) = f.family();
        d_.Rep_Text_Bold(k) = f.bold() ? 1 : 0;
        d_.Rep_Text_Italic(k) = f.italic() ? 1 : 0;
        d_.Rep_Text_Underline(k) = f.underline() ? 1 : 0;
        // The point size is rounded half-even and clamped to a byte: 9.75 gives 10, and 10.5 also
        // gives 10.
        d_.Rep_Text_FontSize(k) = static_cast<uint8_t>(std::clamp(roundHalfEven(f.pointSizeF()), 0.0, 255.0));
        d_.Rep_Text_Used(k) = 1;
        d_.Rep_Text_X(k) = toCoordinate(e.x());
        d_.Rep_Text_Y(k) = toCoordinate(e.y());
        form_->placeText(k);
    }
    // The template is hidden whether or not a slot was claimed.
    form_->Label1(0).hide();
    leave(*this);
}

void Text_Input::Delete_Text_Click()
{
    deleteElement(*this, form_, d_, ReportKind::Text, *Num_Label_Text_1);
}

void Text_Input::Cancel_Text_Click()
{
    leave(*this);
}

// Line.

Line_Rep::Line_Rep(DesignerTables& designer, Rep_form* form, Reporter& reporter)
    : Form(Name, QStringLiteral("Лінія")), d_(designer), reporter_(reporter), form_(form)
{
    // 6015 x 2190 twips give an inner size of 395 x 117 pixels.
    setFixedDialog(*this, innerSize(6015, 2190));

    caption(QStringLiteral("Номер лінії"), this, 8, 8, 92);
    Num_Line_Rep = namedBox(this, "Num_Line_Rep", QStringLiteral("0"), QRect(104, 8, 49, 21));
    Num_Line_Rep->setEnabled(false);
    caption(QStringLiteral("Колір лінії"), this, 172, 8, 92);
    Color_Line_Rep = namedBox(this, "Color_Line_Rep", QString(), QRect(268, 8, 49, 21));
    Color_Line_Rep->setReadOnly(true);
    // A QLineEdit has no click signal, so eventFilter turns a mouse press on this read-only box
    // into Color_Line_Rep_Click.
    Color_Line_Rep->setCursor(Qt::PointingHandCursor);
    setBoxColour(*Color_Line_Rep, 0x0000FF);
    Color_Line_Rep->installEventFilter(this);
    caption(QStringLiteral("Товщина лінії"), this, 8, 34, 92);
    Width_Line_Rep = namedBox(this, "Width_Line_Rep", QStringLiteral("1"), QRect(104, 34, 49, 21));
    caption(QStringLiteral("Координата Х"), this, 172, 34, 92);
    Coord_X_Line_Rep = namedBox(this, "Coord_X_Line_Rep", QStringLiteral("10"), QRect(268, 34, 49, 21));
    caption(QStringLiteral("Координата Y"), this, 172, 60, 92);
    Coord_Y_Line_Rep = namedBox(this, "Coord_Y_Line_Rep", QStringLiteral("10"), QRect(268, 60, 49, 21));
    Line1 = new QLabel(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    // A colour preview: a label 2 pixels high that is filled with the line colour.
    Line1->setGeometry(8, 70, 83, 2);
    setLineColour(*Line1, 0x000000);

    // The buttons go 31 pixels above the bottom edge; with the fixed height of 117 that puts them
    // at y 86.
    const int top = height() - 31;
    Ok_Line_Rep = namedButton(this, "Ok_Line_Rep", QStringLiteral("Ok"), QRect(8, top, 89, 25));
    Delete_Line_Rep = namedButton(this, "Delete_Line_Rep", QStringLiteral("Видалити"), QRect(104, top, 89, 25));
    Cancel_Line_Rep = namedButton(this, "Cancel_Line_Rep", QStringLiteral("Відміна"), QRect(200, top, 89, 25));
    connect(Ok_Line_Rep, &QPushButton::clicked, this, [this] { Ok_Line_Rep_Click(); });
    connect(Delete_Line_Rep, &QPushButton::clicked, this, [this] { Delete_Line_Rep_Click(); });
    connect(Cancel_Line_Rep, &QPushButton::clicked, this, [this] { Cancel_Line_Rep_Click(); });
    bindDialogKeys(*this, *Ok_Line_Rep, *Cancel_Line_Rep);
}

void Line_Rep::formLoad()
{
    placeOnScreen();
}

void Line_Rep::formUnload()
{
    enable(form_);
}

bool Line_Rep::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not consumed: after the colour dialog is requested, it still goes on to
    // Form::eventFilter.
    if (watched == Color_Line_Rep && event->type() == QEvent::MouseButtonPress)
        Color_Line_Rep_Click();
    return Form::eventFilter(watched, event);
}

void Line_Rep::showFor(int index)
{
    Num_Line_Rep->setText(QString::number(index));
    if (!form_ || !form_->Line_1.exists(index))
        return;
    const QLabel& e = form_->Line_1(index);
    setBoxColour(*Color_Line_Rep, lineColour(e));
    setLineColour(*Line1, lineColour(e));
    Coord_X_Line_Rep->setText(QString::number(e.x()));
    Coord_Y_Line_Rep->setText(QString::number(e.y()));
    // The thickness is worked out from the line's geometry by lineThickness.
    Width_Line_Rep->setText(QString::number(lineThickness(e.geometry())));
}

void Line_Rep::Color_Line_Rep_Click()
{
    QPointer<Line_Rep> self(this);
    // A cancel gives back the colour the dialog started from.
    reporter_.askColour(this, boxColour(*Color_Line_Rep), [self](const ColourAnswer& a) {
        if (!self)
            return;
        // The answer goes to both the colour box and the preview line, and Ok reads it from the
        // box.
        setBoxColour(*self->Color_Line_Rep, a.colour);
        setLineColour(*self->Line1, a.colour);
    });
}

void Line_Rep::Ok_Line_Rep_Click()
{
    if (!form_) {
        leave(*this);
        return;
    }
    const int n = boxNumber(*Num_Line_Rep);
    // The boxes move the line and set its thickness; a new line starts as the template.
    const QRect now = n >= 0 && form_->Line_1.exists(n) ? form_->Line_1(n).geometry() : form_->Line_1(0).geometry();
    const LineEntry entry = lineFromBoxes(now, {Coord_X_Line_Rep->text(), Coord_Y_Line_Rep->text(),
                                                Width_Line_Rep->text()});
    // No line means the boxes were refused; the message shows and the dialog stays open.
    if (!entry.line) {
        reporter_.showMessage(entry.refusal);
        return;
    }
    const int k = claimSlot(d_, ReportKind::Line, n);
    if (k < 1) {
        reporter_.showMessage(fullSlotsMessage(ReportKind::Line));
    } else {
        QLabel& e = memberFor(form_->Line_1, k);
        // The geometry goes onto the widget first and the table reads it back, so the stored
        // values are what the widget took, clamped to int16.
        e.setGeometry(*entry.line);
        d_.Rep_Line_X(k) = toCoordinate(e.x());
        d_.Rep_Line_Y(k) = toCoordinate(e.y());
        d_.Rep_Line_Width(k) = toCoordinate(e.width());
        d_.Rep_Line_Height(k) = toCoordinate(e.height());
        d_.Rep_Line_Used(k) = 1;
        d_.Rep_Line_Color(k) = static_cast<int32_t>(boxColour(*Color_Line_Rep));
        form_->placeLine(k);
    }
    // The template is hidden whether or not a slot was claimed.
    form_->Line_1(0).hide();
    leave(*this);
}

void Line_Rep::Delete_Line_Rep_Click()
{
    deleteElement(*this, form_, d_, ReportKind::Line, *Num_Line_Rep);
}

void Line_Rep::Cancel_Line_Rep_Click()
{
    leave(*this);
}

// Picture.

Rep_Image::Rep_Image(DesignerTables& designer, Rep_form* form, Reporter& reporter)
    : Form(Name, QStringLiteral("Картинка")), d_(designer), reporter_(reporter), form_(form)
{
    // 5685 x 2640 twips give 373 x 147 pixels, which makes the group box 365 wide and the name box
    // below it 245 wide.
    setFixedDialog(*this, innerSize(5685, 2640));

    Frame1 = new QGroupBox(QStringLiteral("Властивості"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(4, 2, width() - 8, 110);
    caption(QStringLiteral("Номер элемента"), Frame1, 8, 18, 100);
    Num_Rep_Image = namedBox(Frame1, "Num_Rep_Image", QStringLiteral("0"), QRect(112, 18, 49, 21));
    Num_Rep_Image->setEnabled(false);
    caption(QStringLiteral("Координата Х"), Frame1, 8, 42, 100);
    Coord_X_Rep_Image = namedBox(Frame1, "Coord_X_Rep_Image", QStringLiteral("1"), QRect(112, 42, 49, 21));
    // The coordinate boxes cannot be typed in, so Ok reads what showFor wrote there or the
    // starting value "1".
    Coord_X_Rep_Image->setEnabled(false);
    caption(QStringLiteral("Координата Y"), Frame1, 8, 66, 100);
    Coord_Y_Rep_Image = namedBox(Frame1, "Coord_Y_Rep_Image", QStringLiteral("1"), QRect(112, 66, 49, 21));
    Coord_Y_Rep_Image->setEnabled(false);

    Image_R = new Image(Frame1);
    Image_R->setObjectName(QStringLiteral("Image_R"));
    Image_R->setStretch(true);
    Image_R->setGeometry(180, 18, 83, 35);
    Load_Control_GIF = namedButton(Frame1, "Load_Control_GIF", QStringLiteral("Завантажити"), QRect(180, 60, 100, 25));
    connect(Load_Control_GIF, &QPushButton::clicked, this, [this] { Load_Control_GIF_Click(); });

    caption(QStringLiteral("Назва файлу"), Frame1, 8, 88, 100);
    Name_Rep_Imagel_Gif = namedBox(Frame1, "Name_Rep_Imagel_Gif", QString(), QRect(112, 88, Frame1->width() - 120, 19));
    Name_Rep_Imagel_Gif->setEnabled(false);
    Name_Rep_Imagel_Gif->setReadOnly(true);
    Name_Rep_Imagel_Gif->setFrame(false);
    // The user cannot edit the name; it is set only by a successful load or by showFor.
    setBoxColour(*Name_Rep_Imagel_Gif, 0xFFC0C0);
    {
        QPalette pal = Name_Rep_Imagel_Gif->palette();
        // A disabled box would draw its text in the Disabled colour; copying the Active text
        // colour keeps the name readable.
        pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
        Name_Rep_Imagel_Gif->setPalette(pal);
    }

    // For the fixed height of 147 the button row sits at y 116.
    const int top = height() - 31;
    Ok_Control = namedButton(this, "Ok_Control", QStringLiteral("Ok"), QRect(8, top, 89, 25));
    Delete_Control = namedButton(this, "Delete_Control", QStringLiteral("Видалити"), QRect(104, top, 89, 25));
    Cancel_Control = namedButton(this, "Cancel_Control", QStringLiteral("ВІдміна"), QRect(200, top, 89, 25));
    connect(Ok_Control, &QPushButton::clicked, this, [this] { Ok_Control_Click(); });
    connect(Delete_Control, &QPushButton::clicked, this, [this] { Delete_Control_Click(); });
    connect(Cancel_Control, &QPushButton::clicked, this, [this] { Cancel_Control_Click(); });
    bindDialogKeys(*this, *Ok_Control, *Cancel_Control);
}

void Rep_Image::formLoad()
{
    placeOnScreen();
}

void Rep_Image::formUnload()
{
    enable(form_);
}

void Rep_Image::showFor(int index)
{
    Num_Rep_Image->setText(QString::number(index));
    if (!form_ || !form_->Image_Rep.exists(index))
        return;
    const Image& e = form_->Image_Rep(index);
    Coord_X_Rep_Image->setText(QString::number(e.x()));
    Coord_Y_Rep_Image->setText(QString::number(e.y()));
    // The name is read only for indices within the table, 0 to kPictures.
    if (index >= 0 && index <= DesignerTables::kPictures)
        Name_Rep_Imagel_Gif->setText(d_.Rep_Image_Name(index));
    Image_R->setPicture(e.picture());
}

void Rep_Image::Load_Control_GIF_Click()
{
    OpenFileRequest request;
    request.filter = QStringLiteral("gif file|*.gif");
    // With EmptyName a cancel arrives as an empty file name, and the callback ignores it.
    request.cancel = CancelMode::EmptyName;
    QPointer<Rep_Image> self(this);
    reporter_.askOpenFile(this, request, [self](const OpenFileResult& r) {
        if (!self || r.fileName.isEmpty())
            return;
        // Only a GIF: the form keeps the picture under a ".gif" name. No more of it is kept
        // than the page shows.
        const QSize page = self->form_ ? self->form_->PAGE->size() : QSize();
        const QImage picture = readPictureFile(r.fileName, page, "gif").image;
        const std::optional<QString> kept = keptPictureNameFinding(r.fileName);
        // Both a readable image and a name to keep are needed. If either is missing, the
        // wrong-type message shows and the preview and name stay as they were.
        if (picture.isNull() || !kept) {
            self->reporter_.showMessage(QStringLiteral("Не правильний тип файлу"));
            return;
        }
        self->Image_R->setPicture(QPixmap::fromImage(picture));
        self->Name_Rep_Imagel_Gif->setText(*kept);
    });
}

void Rep_Image::Ok_Control_Click()
{
    // Each coordinate must parse as a 16-bit integer; otherwise the message shows and the dialog
    // stays open.
    const std::optional<int16_t> x = typedInteger(Coord_X_Rep_Image->text());
    const std::optional<int16_t> y = typedInteger(Coord_Y_Rep_Image->text());
    if (!x || !y) {
        reporter_.showMessage(QStringLiteral("Координата має бути від -32768 до 32767!"));
        return;
    }
    if (!form_) {
        leave(*this);
        return;
    }
    const int k = claimSlot(d_, ReportKind::Picture, boxNumber(*Num_Rep_Image));
    // Unlike the text and line dialogs, a full table closes this dialog at once and the template
    // is not hidden.
    if (k < 1) {
        reporter_.showMessage(fullSlotsMessage(ReportKind::Picture));
        leave(*this);
        return;
    }
    // Makes sure member k exists before placePicture runs; the returned reference is not needed.
    memberFor(form_->Image_Rep, k);
    d_.Rep_Image_Used(k) = 1;
    d_.Rep_Image_X(k) = *x;
    d_.Rep_Image_Y(k) = *y;
    d_.Rep_Image_Name(k) = Name_Rep_Imagel_Gif->text();
    // The preview's picture is passed to the element the form places.
    form_->placePicture(k).setPicture(Image_R->picture());
    form_->Image_Rep(0).hide();
    leave(*this);
}

void Rep_Image::Delete_Control_Click()
{
    deleteElement(*this, form_, d_, ReportKind::Picture, *Num_Rep_Image);
}

void Rep_Image::Cancel_Control_Click()
{
    leave(*this);
}

} // namespace tolmar
