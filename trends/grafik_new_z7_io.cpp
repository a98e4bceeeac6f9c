/*
 * Implements the Z7 IO chart window. A drawing surface wider than its white frame, scrolled
 * sideways by HScroll1, shows the recorded channels, and a draggable handle with a thin line reads
 * out the sample under it. That sample drives lamps for the digital channels, six value boxes and
 * a time box. Channel setup in g_ (names, colours, scales, selected channel, cursor, drag) and
 * samples in record_ are shared with the drawing and file helpers. Most actions clear the surface,
 * redraw the grid with Draw_SETKA and draw every channel through Timer4_Timer. Colour, question
 * and file dialogs answer through callbacks that first check a QPointer, since the window may be
 * gone by then.
 */
#include "trends/grafik_new_z7_io.h"

#include "model/number_text.h"
#include "platform/busy_pointer.h"
#include "platform/choose_dialogs.h"
#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "platform/painter_target.h"
#include "platform/window_place.h"
#include "trends/osc_drawing.h"
#include "trends/osc_file.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tolmar {

namespace {

// The frame GR_GR starts here and shows this much of the wider surface Grafik_K3.
constexpr int kViewLeft = 160;
constexpr int kViewWidth = 1100;
// The cursor line and its handle span this height inside the surface.
constexpr int kCursorTop = 1;
constexpr int kCursorHeight = 620;
// The handle is centred on the line: it stands 10 px to its left, so the line is at handle x + 10.
constexpr int kHandleWidth = 20;
// Left edge of the percent marks, which are painted straight onto the body rather than made as
// child widgets.
constexpr int kPercentX = 1270;

void paintBack(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    // Without auto-fill a plain widget or label does not paint its background in the Window
    // colour.
    w->setAutoFillBackground(true);
}

void paintText(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    // Text covers line edits and WindowText covers labels, so one call colours either kind.
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// Only the text is set; every other field keeps its default.
QuestionRequest question(const QString& text)
{
    QuestionRequest q;
    q.text = text;
    return q;
}

int nameTop(int k)
{
    // Channel names stack upward 13 px apart from 590: k = 0 is at 590, k = 5 at 525.
    return 590 - 13 * k;
}

} // namespace

Grafik_NEW_Z7_IO::Grafik_NEW_Z7_IO(IoGrafTables& graf, IoRecord& record, const BlockModel& blocks,
                                   const ProjectTables& project, QWidget* mainWindow, Reporter& reporter)
    : Form(Name, QStringLiteral("Графік Z7_IO - QLM -")), g_(graf), record_(record),
      blocks_(blocks), project_(project), main_(mainWindow), reporter_(reporter)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    menus_ = std::make_unique<MenuItems>(*bar);
    QMenu& file = menus_->addMenu(QStringLiteral("mn"), QStringLiteral("&Файл"));
    connect(&menus_->addItem(file, QStringLiteral("mnuOpen"), QStringLiteral("&Відкрити")), &QAction::triggered, this,
            [this] { mnuOpen_Click(); });
    connect(&menus_->addItem(file, QStringLiteral("mnuSave"), QStringLiteral("&Зберегти")), &QAction::triggered, this,
            [this] { mnuSave_Click(); });
    QMenu& chart = menus_->addMenu(QStringLiteral("mnuL"), QStringLiteral("&Графік"));
    connect(&menus_->addItem(chart, QStringLiteral("mnuLoadOSC"), QStringLiteral("&Завантажити дані з Z7")),
            &QAction::triggered, this, [this] { mnuLoadOSC_Click(); });
    menus_->addSeparator(chart, QStringLiteral("mnuSep"));
    connect(&menus_->addItem(chart, QStringLiteral("mnuDelOSC_Z7"), QStringLiteral("&Видалити все")),
            &QAction::triggered, this, [this] { mnuDelOSC_Z7_Click(); });
    connect(&menus_->addItem(chart, QStringLiteral("mnuDelGraf"), QStringLiteral("&Видалити дані")),
            &QAction::triggered, this, [this] { mnuDelGraf_Click(); });

    // On a screen smaller than the window the window is made smaller and its content scrolls.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    layout->addWidget(scroll_);
    body_ = new QWidget;
    body_->setObjectName(QStringLiteral("body"));
    // The filter paints the percent marks on every body paint.
    body_->installEventFilter(this);
    buildControls(body_);
    // The percent marks are not children, so childrenRect misses them. The body must also reach
    // past their widest text, "100%", plus 2 px, or the scroll area would cut them off.
    const int marksRight = kPercentX + QFontMetrics(font()).horizontalAdvance(QStringLiteral("100%")) + 2;
    const QRect content = body_->childrenRect();
    // QRect right and bottom are inclusive, hence + 1 to turn them into a width and a height.
    body_->setMinimumSize(std::max(content.right() + 1, marksRight), content.bottom() + 1);
    scroll_->setWidget(body_);

    // Timer4 runs the full redraw and Timer5 the cursor blink.
    Timer4.setParent(this);
    Timer4.setHandler([this] { Timer4_Timer(); });
    Timer5.setParent(this);
    Timer5.setHandler([this] { Timer5_Timer(); });
}

Grafik_NEW_Z7_IO::~Grafik_NEW_Z7_IO() = default;

void Grafik_NEW_Z7_IO::buildControls(QWidget* body)
{
    auto* strip = new QLabel(body);
    strip->setObjectName(QStringLiteral("Label6"));
    // A grey strip behind the lamps; further down it is lowered below them.
    strip->setGeometry(136, 0, 23, 628);
    paintBack(strip, colourFromBgr(0x808080));

    GR_GR = new QWidget(body);
    GR_GR->setObjectName(QStringLiteral("GR_GR"));
    // GR_GR clips the surface, which is kOscWidth wide and scrolls by being moved inside it.
    GR_GR->setGeometry(kViewLeft, 0, kViewWidth, kOscHeight);
    paintBack(GR_GR, Qt::white);
    Grafik_K3 = new DrawSurface(GR_GR);
    Grafik_K3->setObjectName(QStringLiteral("Grafik_K3"));
    Grafik_K3->setGeometry(0, 0, kOscWidth, kOscHeight);
    Grafik_K3->setBackColor(Qt::black);
    // Surface clicks and double clicks come in through eventFilter.
    Grafik_K3->installEventFilter(this);

    // Both cursor widgets are children of the surface, so they scroll with it.
    LineCursor = new QLabel(Grafik_K3);
    LineCursor->setObjectName(QStringLiteral("LineCursor"));
    LineCursor->setGeometry(0, kCursorTop, 1, kCursorHeight);
    paintBack(LineCursor, colourFromBgr(cursorColour_));
    Cur_Ekran = new QLabel(Grafik_K3);
    Cur_Ekran->setObjectName(QStringLiteral("Cur_Ekran"));
    paintText(Cur_Ekran, colourFromBgr(0x0000FF));
    Cur_Ekran->hide();
    LineCursor1 = new QLabel(Grafik_K3);
    LineCursor1->setObjectName(QStringLiteral("LineCursor1"));
    // Starts at -10 so that its centre, x + 10, lies on the line at surface x 0.
    LineCursor1->setGeometry(-10, kCursorTop, kHandleWidth, kCursorHeight);
    LineCursor1->setCursor(Qt::SizeHorCursor);
    LineCursor1->setMouseTracking(true); // moves without a button reach the handle too
    LineCursor1->installEventFilter(this);
    LineCursor1->raise();

    HScroll1 = new QScrollBar(Qt::Horizontal, body);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(kViewLeft, kOscHeight, kViewWidth, 17);
    // The bar value is a surface offset in pixels; HScroll1_Change moves the surface to 1 − value.
    HScroll1->setRange(0, kOscHandleMax);
    HScroll1->setSingleStep(10);
    HScroll1->setPageStep(100);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { HScroll1_Change(v); });

    QFont bold = font();
    bold.setBold(true);
    // Names stand 13 px apart in 11 px high labels.
    QFont small = font();
    small.setPixelSize(9);
    for (int k = 0; k < kOscChannels; ++k) {
        auto* name = new QLabel(body);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The first six names, the clickable ones, sit at x 0 on a button-coloured ground; the
        // others stand further right at x 55.
        name->setGeometry(k < 6 ? 0 : 55, nameTop(k), 73, 11);
        name->setFont(small);
        if (k < 6)
            paintBack(name, palette().color(QPalette::Button));
        Name_IO_Z7.addDesigned(k, name);
        auto* lamp = new QLabel(body);
        // Lamps count downward from y 6 while names count upward from 590, so lamp 0 is at the top
        // and name 0 at the bottom.
        lamp->setGeometry(142, 13 * k + 6, 10, 10);
        OFF_ON_IO.addDesigned(k, lamp);
        // Every lamp stays dark grey until formLoad colours it.
        setLamp(k, kOscDarkGrey);
    }
    for (int k = 0; k < 6; ++k) {
        auto* box = new QLabel(QStringLiteral("0"), body);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(bold);
        // The value boxes share the rows of the first six names, at x 80 beside them.
        box->setGeometry(80, nameTop(k), 50, 15);
        aINP_OUT.addDesigned(k, box);
        valueText_[static_cast<std::size_t>(k)] = kOscValueTextColour;
        setValueBoxColours(k);
    }
    // The strip goes to the back and the lamps, which lie over it at x 142, come to the front.
    strip->lower();
    for (int c = 0; c < kOscChannels; ++c)
        OFF_ON_IO(c).raise();

    auto* timeCaption = new QLabel(QStringLiteral("Час, мс"), body);
    timeCaption->setObjectName(QStringLiteral("Label9"));
    timeCaption->setFont(small);
    timeCaption->setGeometry(48, 608, 42, 15);
    Time_ms = new QLineEdit(body);
    Time_ms->setObjectName(QStringLiteral("Time_ms"));
    Time_ms->setGeometry(90, 606, 44, 19);

    Curr_Data = new QFrame(body);
    Curr_Data->setObjectName(QStringLiteral("Curr_Data"));
    Curr_Data->setGeometry(350, 0, 628, 39);
    Curr_Data->setFrameShape(QFrame::Box);
    paintBack(Curr_Data, colourFromBgr(kOscScaleFrameColour));
    auto* selected = new QLabel(Curr_Data);
    selected->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    selected->setGeometry(8, 12, 73, 15);
    // Index 46 is the selected channel's name inside the scale frame; the range check in
    // Name_IO_Z7_DblClick ignores double clicks on it.
    Name_IO_Z7.addDesigned(46, selected);
    auto* minCaption = new QLabel(QStringLiteral("Масштаб min"), Curr_Data);
    minCaption->setGeometry(92, 12, 72, 15);
    Mashtab_Y_min = new QLineEdit(QStringLiteral("0"), Curr_Data);
    Mashtab_Y_min->setObjectName(QStringLiteral("Mashtab_Y_min"));
    Mashtab_Y_min->setGeometry(166, 10, 60, 19);
    auto* maxCaption = new QLabel(QStringLiteral("Масштаб max"), Curr_Data);
    maxCaption->setGeometry(236, 12, 74, 15);
    Mashtab_Y_max = new QLineEdit(QStringLiteral("1"), Curr_Data);
    Mashtab_Y_max->setObjectName(QStringLiteral("Mashtab_Y_max"));
    Mashtab_Y_max->setGeometry(312, 10, 60, 19);
    Type_Grafik = new QCheckBox(QStringLiteral("Тип графіка"), Curr_Data);
    Type_Grafik->setObjectName(QStringLiteral("Type_Grafik"));
    Type_Grafik->setGeometry(384, 10, 104, 19);
    Type_Grafik->setChecked(true);
    Cur_OFF_ON = new QCheckBox(QStringLiteral("Курсор"), Curr_Data);
    Cur_OFF_ON->setObjectName(QStringLiteral("Cur_OFF_ON"));
    Cur_OFF_ON->setGeometry(496, 10, 80, 19);
    Cur_OFF_ON->setChecked(true);
    Label7 = new QLabel(QStringLiteral(" X"), Curr_Data);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(600, 4, 22, 19);
    Label7->installEventFilter(this);
    // The scale frame opens only when one of the first six names is clicked.
    Curr_Data->hide();
    for (QLineEdit* box : {Mashtab_Y_min, Mashtab_Y_max}) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
            // Each keystroke is checked, so a warning may show before Enter; the value is only
            // taken on Enter.
            if (oscScaleTextWarns(text))
                reporter_.showMessage(kOscScaleMessage, MsgIcon::Exclamation);
        });
        // The box is captured, so one handler can tell whether min or max was entered.
        connect(box, &QLineEdit::returnPressed, this, [this, box] { Mashtab_Enter(box); });
    }
    connect(Type_Grafik, &QCheckBox::clicked, this, [this] { Type_Grafik_Click(); });
    connect(Cur_OFF_ON, &QCheckBox::clicked, this, [this] { Cur_OFF_ON_Click(); });

    // One shared editor, moved over whichever name is double-clicked.
    Name_IO_Z7_Text = new QLineEdit(body);
    Name_IO_Z7_Text->setObjectName(QStringLiteral("Name_IO_Z7_Text"));
    Name_IO_Z7_Text->setAlignment(Qt::AlignRight);
    Name_IO_Z7_Text->resize(73, 19);
    paintBack(Name_IO_Z7_Text, Qt::white);
    Name_IO_Z7_Text->hide();
    connect(Name_IO_Z7_Text, &QLineEdit::returnPressed, this, [this] { Name_IO_Z7_Text_Enter(); });

    // Control arrays report the index given to addDesigned.
    connect(&Name_IO_Z7, &ControlArrayBase::clicked, this, [this](int k) { Name_IO_Z7_Click(k); });
    connect(&Name_IO_Z7, &ControlArrayBase::doubleClicked, this, [this](int k) { Name_IO_Z7_DblClick(k); });
    connect(&aINP_OUT, &ControlArrayBase::clicked, this, [this](int k) { aINP_OUT_Click(k); });
    connect(&OFF_ON_IO, &ControlArrayBase::doubleClicked, this, [this](int c) { OFF_ON_IO_DblClick(c); });
}

void Grafik_NEW_Z7_IO::formLoad()
{
    resize(1325, 680); // 20000 x 10700 twips outside
    placeScrollingWindow(*this, *scroll_, main_);
    // Fills names and colours in g_ from the block model before the labels and lamps read them.
    oscLoadChannels(g_, blocks_);
    for (int k = 0; k < kOscChannels; ++k) {
        Name_IO_Z7(k).setText(g_.IO_Graf_Name(k));
        Name_IO_Z7(k).show();
        OFF_ON_IO(k).show();
        setLamp(k, static_cast<std::uint32_t>(g_.IO_Graf_Color(k)));
    }
    // Only the grid is drawn on opening; the channels appear after a load or a redraw.
    Draw_SETKA(Grafik_K3->paintTarget());
}

bool Grafik_NEW_Z7_IO::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == body_ && type == QEvent::Paint) {
        QPainter p(body_);
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics fm(p.font());
        for (const OscMark& m : oscPercentMarks())
            p.drawText(kPercentX, m.y + fm.ascent(), m.text);
        // Returning false passes the paint on to the body as usual.
        return false;
    }
    // Only the four mouse event types are handled below; any other event goes to the default
    // filter.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint pos = me->position().toPoint();
    // Every mouse event on the handle is consumed; releasing the left button ends the drag and
    // hides the scale frame.
    if (watched == LineCursor1) {
        if (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton)
            LineCursor1_MouseDown(pos);
        else if (type == QEvent::MouseMove)
            LineCursor1_MouseMove(me->buttons(), pos);
        else if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton) {
            LineCursor1_MouseUp();
            Curr_Data->hide();
        }
        return true;
    }
    if (watched == Grafik_K3) {
        // A click needs press and release both on the surface. In a double click Qt sends press,
        // release, double click, release. The first pair makes one click, the double-click event
        // opens the colour dialog, and the last release finds gridPressed_ false.
        if (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton)
            gridPressed_ = true;
        else if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton && gridPressed_) {
            gridPressed_ = false;
            Grafik_K3_Click();
        } else if (type == QEvent::MouseButtonDblClick && me->button() == Qt::LeftButton)
            Grafik_K3_DblClick();
        return true;
    }
    // The " X" label closes the scale frame.
    if (watched == Label7) {
        if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton)
            Curr_Data->hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Grafik_NEW_Z7_IO::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a click on the window itself (its scrolled background included), not one that a
    // label let through.
    QWidget* under = childAt(event->position().toPoint());
    // childAt gives the deepest child under the point, so a release over a name, lamp or box is
    // not counted; the body, scroll area and viewport are the window's own background.
    const bool background = under == nullptr || under == body_ || under == scroll_ || under == scroll_->viewport();
    if (event->button() == Qt::LeftButton && background)
        Form_Click();
    Form::mouseReleaseEvent(event);
}

void Grafik_NEW_Z7_IO::setLamp(int c, std::uint32_t bgr)
{
    // The colour is kept, masked to 24 bits, for lampColour, which seeds the lamp's colour dialog;
    // at() throws for an index outside the table.
    lampColour_.at(static_cast<std::size_t>(c)) = bgr & 0xFFFFFFu;
    paintBack(&OFF_ON_IO(c), colourFromBgr(bgr));
}

void Grafik_NEW_Z7_IO::setValueBoxColours(int k)
{
    QLabel& box = aINP_OUT(k);
    paintBack(&box, colourFromBgr(valueBack_));
    // The background is shared by all six boxes; the text colour is kept per box.
    paintText(&box, colourFromBgr(valueText_.at(static_cast<std::size_t>(k))));
}

void Grafik_NEW_Z7_IO::Form_Click()
{
    Name_IO_Z7_Text->hide();
    for (int k = 0; k < 6; ++k)
        paintBack(&Name_IO_Z7(k), palette().color(QPalette::Button));
    // The selection goes back to channel 0 and no name stays highlighted.
    g_.IO_Graf_Channel = 0;
    Curr_Data->hide();
}

void Grafik_NEW_Z7_IO::selectChannel(int k)
{
    for (int i = 0; i < 6; ++i)
        paintBack(&Name_IO_Z7(i), palette().color(QPalette::Button));
    paintBack(&Name_IO_Z7(k), colourFromBgr(kOscScaleFrameColour));
    // The selected channel is the one box k maps to through ioBoxChannel, and scale edits act on
    // that channel.
    g_.IO_Graf_Channel = static_cast<int16_t>(ioBoxChannel(k));
}

void Grafik_NEW_Z7_IO::Name_IO_Z7_Click(int k)
{
    Name_IO_Z7_Text->hide();
    // Only the first six names select; a click on any other name just hides the editor.
    if (k >= 6)
        return;
    selectChannel(k);
    // The scale boxes show the selected channel's limits, while the frame's name is taken at index
    // k.
    Mashtab_Y_min->setText(generalNumberText(g_.IO_Graf_Min(g_.IO_Graf_Channel)));
    Mashtab_Y_max->setText(generalNumberText(g_.IO_Graf_Max(g_.IO_Graf_Channel)));
    Name_IO_Z7(46).setText(g_.IO_Graf_Name(k));
    Curr_Data->show();
    Curr_Data->raise();
}

void Grafik_NEW_Z7_IO::aINP_OUT_Click(int k)
{
    Name_IO_Z7_Text->hide();
    // Selects just as a name click does, but keeps the scale frame closed.
    selectChannel(k);
    Curr_Data->hide();
}

void Grafik_NEW_Z7_IO::Name_IO_Z7_DblClick(int k)
{
    if (k < 0 || k >= kOscChannels)
        return; // the scale frame's name has no entry of its own
    const QLabel& label = Name_IO_Z7(k);
    // The editor and the name labels share the body as parent, so the label's position puts the
    // editor exactly over the name.
    Name_IO_Z7_Text->move(label.pos());
    Name_IO_Z7_Text->setText(label.text());
    Name_IO_Z7_Text->show();
    Name_IO_Z7_Text->raise();
    Name_IO_Z7_Text->setFocus();
    // The index is kept for Name_IO_Z7_Text_Enter, which writes the edited text back into both the
    // label and g_.
    g_.IO_Graf_Edit = static_cast<int16_t>(k);
}

void Grafik_NEW_Z7_IO::Name_IO_Z7_Text_Enter()
{
    const QString text = Name_IO_Z7_Text->text();
    Name_IO_Z7(g_.IO_Graf_Edit).setText(text);
    g_.IO_Graf_Name(g_.IO_Graf_Edit) = text;
    Name_IO_Z7_Text->hide();
}

void Grafik_NEW_Z7_IO::Mashtab_Enter(QLineEdit* box)
{
    // A text that oscScaleValue rejects leaves both limits as they were.
    const std::optional<float> v = oscScaleValue(box->text());
    if (!v) {
        reporter_.showMessage(kOscScaleMessage, MsgIcon::Exclamation);
        return;
    }
    // The box decides which limit changes; either way it belongs to the channel chosen last by
    // selectChannel.
    if (box == Mashtab_Y_max)
        g_.IO_Graf_Max(g_.IO_Graf_Channel) = *v;
    else
        g_.IO_Graf_Min(g_.IO_Graf_Channel) = *v;
    BusyPointer busy(this);
    clearAndRedraw();
}

void Grafik_NEW_Z7_IO::clearAndRedraw()
{
    Grafik_K3->cls();
    Draw_SETKA(Grafik_K3->paintTarget());
    // Called directly to draw all channels now; it also stops any pending Timer4.
    Timer4_Timer();
}

void Grafik_NEW_Z7_IO::Type_Grafik_Click()
{
    BusyPointer busy(this);
    // Type_Grafik's state picks the drawing style inside Timer4_Timer, so a change needs a full
    // redraw.
    clearAndRedraw();
}

void Grafik_NEW_Z7_IO::Cur_OFF_ON_Click()
{
    const bool on = Cur_OFF_ON->isChecked();
    LineCursor->setVisible(on);
    LineCursor1->setVisible(on);
    // With the cursor hidden the blink timer stops too, so it cannot show the line again.
    Timer5.setEnabled(on);
}

void Grafik_NEW_Z7_IO::Grafik_K3_Click()
{
    Name_IO_Z7_Text->hide();
    Curr_Data->hide();
}

void Grafik_NEW_Z7_IO::Grafik_K3_DblClick()
{
    Name_IO_Z7_Text->hide();
    // The dialog opens at the current surface colour.
    const std::uint32_t initial = bgrFromColour(Grafik_K3->backColor());
    QPointer<Grafik_NEW_Z7_IO> self(this);
    reporter_.askColour(this, initial, [self](const ColourAnswer& a) {
        if (!self)
            return;
        const std::uint32_t colour = a.colour & 0xFFFFFFu;
        self->Grafik_K3->setBackColor(colourFromBgr(colour));
        // The cursor line takes the complement so it stands out: a black ground (0) gives
        // 0xFFFFFF, and 0x808080 gives 0x7F7F7F.
        self->cursorColour_ = 0xFFFFFFu - colour;
        paintBack(self->LineCursor, colourFromBgr(self->cursorColour_));
        // The value boxes take the surface colour as their ground; their text colours stay per
        // channel.
        self->valueBack_ = colour;
        for (int k = 0; k < 6; ++k)
            self->setValueBoxColours(k);
        // The channels are redrawn on the new ground; the grid is not drawn again here.
        self->Grafik_K3->cls();
        self->Timer4_Timer();
    });
}

void Grafik_NEW_Z7_IO::OFF_ON_IO_DblClick(int c)
{
    // Double clicks at indices outside the lamps are ignored.
    if (c < 0 || c >= kOscChannels)
        return;
    QPointer<Grafik_NEW_Z7_IO> self(this);
    reporter_.askColour(this, lampColour(c), [self, c](const ColourAnswer& a) {
        if (!self)
            return;
        const std::uint32_t colour = a.colour & 0xFFFFFFu;
        self->g_.IO_Graf_Color(c) = static_cast<std::int32_t>(colour);
        self->setLamp(c, colour);
        BusyPointer busy(self);
        // From kOscDigital up, the whole chart is redrawn and the box at ioBoxChannel(c) takes the
        // new text colour. A lower channel redraws only its own row.
        if (c >= kOscDigital) {
            self->Timer4_Timer();
            self->valueText_.at(static_cast<std::size_t>(ioBoxChannel(c))) = colour;
            self->setValueBoxColours(ioBoxChannel(c));
        } else {
            self->rowRedraw(c);
        }
    });
}

void Grafik_NEW_Z7_IO::mnuLoadOSC_Click()
{
    BusyPointer busy(this);
    // A full redraw as in clearAndRedraw, which also closes the scale frame.
    Grafik_K3->cls();
    Draw_SETKA(Grafik_K3->paintTarget());
    Curr_Data->hide();
    Timer4_Timer();
}

void Grafik_NEW_Z7_IO::mnuDelGraf_Click()
{
    QPointer<Grafik_NEW_Z7_IO> self(this);
    reporter_.askQuestion(question(QStringLiteral("Видалити дані?")), [self](Answer a) {
        if (!self || a != Answer::Yes)
            return;
        BusyPointer busy(self);
        // All lamps go to 0, since no sample is left to light them.
        for (int c = 0; c < kOscChannels; ++c)
            self->setLamp(c, 0);
        // Unlike mnuDelOSC_Z7_Click, g_ is not passed, and names and value-box colours are not
        // reset.
        oscClearData(self->record_);
        self->Grafik_K3->cls();
        Draw_SETKA(self->Grafik_K3->paintTarget());
        self->Curr_Data->hide();
        self->Timer4_Timer();
    });
}

void Grafik_NEW_Z7_IO::mnuDelOSC_Z7_Click()
{
    QPointer<Grafik_NEW_Z7_IO> self(this);
    reporter_.askQuestion(question(QStringLiteral("Видалити все?")), [self](Answer a) {
        if (!self || a != Answer::Yes)
            return;
        BusyPointer busy(self);
        // Both tables are cleared; names are then re-read from g_ and value-box text colours go
        // back to the default, so the window matches the cleared tables.
        oscClearAll(self->g_, self->record_);
        for (int c = 0; c < kOscChannels; ++c) {
            self->setLamp(c, 0);
            self->Name_IO_Z7(c).setText(self->g_.IO_Graf_Name(c));
        }
        for (int k = 0; k < 6; ++k) {
            self->valueText_.at(static_cast<std::size_t>(k)) = kOscValueTextColour;
            self->setValueBoxColours(k);
        }
        self->Grafik_K3->cls();
        Draw_SETKA(self->Grafik_K3->paintTarget());
        self->Curr_Data->hide();
        self->Timer4_Timer();
    });
}

void Grafik_NEW_Z7_IO::mnuOpen_Click()
{
    OpenFileRequest request;
    request.filter = kOscFileFilter;
    // The callback treats an empty file name as a cancelled dialog.
    request.cancel = CancelMode::EmptyName;
    QPointer<Grafik_NEW_Z7_IO> self(this);
    reporter_.askOpenFile(this, request, [self](const OpenFileResult& answer) {
        if (!self)
            return;
        // An empty name skips the read, but the chart is still redrawn below.
        if (!answer.fileName.isEmpty()) {
            std::uint32_t background = 0;
            FileOutcome r;
            {
                // The busy pointer covers only the read, so it is gone before any error message
                // shows.
                BusyPointer busy(self);
                // background receives the surface colour stored in the file; it is used only when
                // the read succeeds.
                r = loadOscFile(answer.fileName, self->g_, self->record_, background);
            }
            if (r.ok)
                self->applyReadFile(background);
            else
                reportFileOutcome(self->reporter_, r);
        }
        self->redrawAfterRead();
    });
}

void Grafik_NEW_Z7_IO::applyReadFile(std::uint32_t background)
{
    Grafik_K3->setBackColor(colourFromBgr(background));
    cursorColour_ = 0xFFFFFFu - background;
    paintBack(LineCursor, colourFromBgr(cursorColour_));
    for (int k = 0; k < kOscChannels; ++k) {
        // Every lamp first takes the background, which reads as off; the lamps of the value-box
        // channels then take their own colours below.
        setLamp(k, background);
        Name_IO_Z7(k).setText(g_.IO_Graf_Name(k));
    }
    // Value-box text colours come from the colours just read for their channels.
    for (int k = 0; k < kIoValueBoxes; ++k) {
        const auto colour = static_cast<std::uint32_t>(g_.IO_Graf_Color(ioBoxChannel(k)));
        valueText_.at(static_cast<std::size_t>(k)) = colour;
        setValueBoxColours(k);
        setLamp(ioBoxChannel(k), colour);
    }
}

void Grafik_NEW_Z7_IO::redrawAfterRead()
{
    BusyPointer busy(this);
    Grafik_K3->cls();
    Draw_SETKA(Grafik_K3->paintTarget());
    // The line stands past the last sample after a scroll to the end.
    g_.IO_Graf_Cursor = static_cast<int16_t>(std::clamp(LineCursor->x() / 3, 0, kOscLastSample));
    const std::uint32_t off = bgrFromColour(Grafik_K3->backColor());
    // A digital lamp lights in its channel colour when the sample under the cursor is non-zero,
    // and otherwise takes the surface colour. The cursor sample is LineCursor x / 3, so a line at
    // 310 reads sample 103.
    for (int c = 0; c < kOscDigital; ++c)
        setLamp(c, record_(c, g_.IO_Graf_Cursor) != 0 ? static_cast<std::uint32_t>(g_.IO_Graf_Color(c)) : off);
    Curr_Data->hide();
    Timer4_Timer();
}

void Grafik_NEW_Z7_IO::mnuSave_Click()
{
    OpenFileRequest request;
    request.filter = kOscFileFilter;
    request.cancel = CancelMode::EmptyName;
    QPointer<Grafik_NEW_Z7_IO> self(this);
    reporter_.askSaveFile(this, request, project_.Project_Name, [self](const OpenFileResult& answer) {
        // A cancelled dialog writes nothing.
        if (!self || answer.fileName.isEmpty())
            return;
        const QString path = answer.fileName;
        // Saving to the path already held in IO_Graf_Path needs no confirmation.
        if (path == self->g_.IO_Graf_Path) {
            self->writeFile(path);
            return;
        }
        // Only Yes both records the new path and writes; any other answer keeps the old path and
        // writes nothing.
        self->reporter_.askQuestion(question(kOscPathQuestion), [self, path](Answer a) {
            if (!self || a != Answer::Yes)
                return;
            self->g_.IO_Graf_Path = path;
            self->writeFile(path);
        });
    });
}

void Grafik_NEW_Z7_IO::writeFile(const QString& path)
{
    FileOutcome r;
    {
        BusyPointer busy(this);
        // The surface colour is saved with the data, and loadOscFile hands it back as background.
        r = saveOscFile(path, g_, record_, bgrFromColour(Grafik_K3->backColor()));
    }
    if (!r.ok) {
        reportFileOutcome(reporter_, r);
        return;
    }
    // Only a successful write passes its path to enterFolderOf.
    enterFolderOf(path);
}

void Grafik_NEW_Z7_IO::Timer4_Timer()
{
    // Timer4 fires once: it is stopped before drawing, so direct calls also cancel a pending timed
    // redraw.
    Timer4.setEnabled(false);
    BusyPointer busy(this);
    drawOscAll(Grafik_K3->paintTarget(), g_, record_, Type_Grafik->isChecked());
}

void Grafik_NEW_Z7_IO::rowRedraw(int c)
{
    drawOscRow(Grafik_K3->paintTarget(), g_, record_, c);
}

void Grafik_NEW_Z7_IO::LineCursor1_MouseDown(QPoint pos)
{
    // The press point is clamped into the int16 range of IO_Graf_Down_XY; oscDragHandle later
    // takes its x together with the handle's current x and the pointer's x.
    g_.IO_Graf_Down_XY(0) = static_cast<int16_t>(std::clamp(pos.x(), -32768, 32767));
    g_.IO_Graf_Down_XY(1) = static_cast<int16_t>(std::clamp(pos.y(), -32768, 32767));
    // IO_Graf_Drag stays 1 until the left button is released.
    g_.IO_Graf_Drag = 1;
    LineCursor->show();
    Curr_Data->hide();
}

void Grafik_NEW_Z7_IO::LineCursor1_MouseMove(Qt::MouseButtons buttons, QPoint pos)
{
    // Only the left button alone drags; any other state, a move with no button included, hides the
    // readout.
    if (buttons != Qt::LeftButton) {
        Cur_Ekran->hide();
        return;
    }
    LineCursor1->move(oscDragHandle(LineCursor1->x(), g_.IO_Graf_Down_XY(0), pos.x()), kCursorTop);
    // The line sits at the handle's centre.
    const int line = LineCursor1->x() + 10;
    LineCursor->move(line, kCursorTop);
    // At or past kOscHandleMax the line still moves, but no sample is read, so the last readout
    // stays.
    if (line >= kOscHandleMax)
        return;
    const int n = oscCursorSample(line);
    g_.IO_Graf_Cursor = static_cast<int16_t>(n);
    const OscReading r = oscReading(g_, record_, n);
    const std::uint32_t off = bgrFromColour(Grafik_K3->backColor());
    // Digital lamps show the sample under the cursor: lit in their channel colour, otherwise in
    // the surface colour.
    for (int c = 0; c < kOscDigital; ++c)
        setLamp(c, r.lampOn[static_cast<std::size_t>(c)] ? static_cast<std::uint32_t>(g_.IO_Graf_Color(c)) : off);
    for (int k = 0; k < 6; ++k)
        aINP_OUT(k).setText(r.values[static_cast<std::size_t>(k)]);
    Time_ms->setText(r.time);
    paintText(Cur_Ekran, colourFromBgr(r.readoutColour));
    Cur_Ekran->setText(r.readout);
    Cur_Ekran->adjustSize();
    // The readout follows the pointer, 10 px right of the line and 20 px below it.
    Cur_Ekran->move(line + 10, pos.y() + 20);
    Cur_Ekran->show();
}

void Grafik_NEW_Z7_IO::LineCursor1_MouseUp()
{
    // Only the drag flag is reset; the cursor sample stays where the drag left it.
    g_.IO_Graf_Drag = 0;
}

void Grafik_NEW_Z7_IO::HScroll1_Change(int value)
{
    // The surface moves left by the bar value less one: value 300 puts it at x −299 in the frame.
    // The handle and line go to surface x value + 10 (310), that is x 11 in the frame, near the
    // left edge of the view.
    Grafik_K3->move(1 - value, 0);
    LineCursor1->move(value + 10, kCursorTop);
    LineCursor->move(value + 10, kCursorTop);
}

void Grafik_NEW_Z7_IO::Timer5_Timer()
{
    // oscBlink decides the line's visibility; an empty result leaves it as it is.
    if (const std::optional<bool> visible = oscBlink(g_))
        LineCursor->setVisible(*visible);
}

} // namespace tolmar
