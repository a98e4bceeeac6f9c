/*
 * Builds the report designer window and places its elements on an A4 page. The constructor adds
 * the menu bar, then the page with its scroll bar and one hidden template per control array;
 * formLoad sizes the page and scroll range from the laid-out body, then resets the designer slots.
 * Each place* method turns slot i of the shared DesignerTables into a visible element on PAGE,
 * copying the template when the element is missing. ReportPage sends wheel turns over the page or
 * any direct child to PAGE_Wheel, which moves VScroll1; VScroll1_Change then moves the page
 * through pageTop.
 */
#include "designer/ui/rep_form.h"

#include "designer/report_tables.h"
#include "designer/report_print.h"
#include "model/trend_tables.h"
#include "platform/draw_surface.h"
#include "platform/menu_items.h"
#include "platform/painter_target.h"
#include "platform/pictures.h"
#include "platform/window_frame.h"

#include <QChildEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace tolmar {

namespace {

// A fixed single border and the caption take this much of the outer size.
constexpr int kBorderWidth = 6;
constexpr int kCaptionHeight = 29;
// Page height is the body width times this, e.g. width 780 gives lround(1103.154) = 1103 pixels.
constexpr double kA4Ratio = 1.4143;

QFont designFont(const QString& family, qreal points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Colours are packed as BGR and converted by colourFromBgr; auto-fill is switched on because a
// child widget such as QLabel does not paint its palette's Window colour otherwise.
void fillBack(QWidget& w, std::uint32_t bgr)
{
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, colourFromBgr(bgr));
    w.setPalette(pal);
    w.setAutoFillBackground(true);
}

void setTextColour(QWidget& w, std::uint32_t bgr)
{
    QPalette pal = w.palette();
    pal.setColor(QPalette::WindowText, colourFromBgr(bgr));
    w.setPalette(pal);
}

// 1 gives right, 2 gives centre, and any other value, including 0 and out-of-range codes, gives
// left; every case is vertically centred.
Qt::Alignment labelAlignment(int alignment)
{
    switch (alignment) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Drops only trailing space characters, so "12.5  " becomes "12.5" while tabs, newlines and
// leading blanks stay; an empty string stays empty.
QString trimmedRight(QString s)
{
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

// Reparents only when needed; setParent leaves the widget hidden, so every caller shows the
// element afterwards.
void onPage(QWidget& w, QWidget* page)
{
    if (w.parentWidget() != page)
        w.setParent(page);
}

// Creates element i on first use and returns the existing one otherwise; for i = 0 it returns the
// template made in buildPage.
template <class T>
T& memberOf(ControlArray<T>& array, int i)
{
    if (!array.exists(i))
        array.create(i);
    return array(i);
}

} // namespace

ReportPage::ReportPage(QWidget* parent) : QWidget(parent)
{
    fillBack(*this, 0xFFFFFF);
}

// Runs the base handler first, then reports only left-button presses that reach the page itself.
void ReportPage::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

// Accepting the event keeps it from propagating to body_; only the vertical delta is passed on.
void ReportPage::wheelEvent(QWheelEvent* event)
{
    event->accept();
    emit wheelTurned(event->angleDelta().y());
}

// Each widget child gets this page as its event filter when it is added and loses it when removed,
// so elements created later by the control arrays are covered too; grandchildren are not.
bool ReportPage::event(QEvent* event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child && child->isWidgetType()) {
            if (event->type() == QEvent::ChildAdded)
                child->installEventFilter(this);
            else
                child->removeEventFilter(this);
        }
    }
    return QWidget::event(event);
}

bool ReportPage::eventFilter(QObject* watched, QEvent* event)
{
    // A wheel turn on a direct child is handled as a turn on the page and consumed, so the element
    // itself never sees it; all other events pass through.
    if (event->type() == QEvent::Wheel && watched->parent() == this) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// MSFlexGrid1 gets its own factory: new grids are built as Grid and given the template's widget
// properties through copyControlProperties.
Rep_form::Rep_form(const DesignerLinks& links, Reporter& reporter)
    : Form(Name, QStringLiteral("Звіт А4")),
      MSFlexGrid1(QStringLiteral("MSFlexGrid1"), nullptr,
                  [](const Grid& pattern, QWidget* parent) {
                      auto* g = new Grid(parent);
                      copyControlProperties(static_cast<const QWidget&>(pattern), static_cast<QWidget&>(*g));
                      return g;
                  }),
      links_(links), reporter_(reporter), d_(links.designer), trends_(links.trends), main_(links.mainWindow)
{
    fillBack(*this, 0xFFFFFF);
    setTitleAndCloseFrame(*this);
    // The outer size less border and caption: 788 - 6 = 782 wide and 619 - 29 = 590 high.
    setFixedSize(kOuterWidth - kBorderWidth, kOuterHeight - kCaptionHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(this);
    // Set as the layout's menu bar, so it sits above body_ and takes no room inside it.
    layout->setMenuBar(bar);
    menus_ = std::make_unique<MenuItems>(*bar);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    layout->addWidget(body_);

    buildMenus();
    buildPage();

    Zapyr_Per.setParent(this);
    // The timer gets its 2000 ms interval and handler here but is not started; formUnload switches
    // it off again.
    Zapyr_Per.setInterval(2000);
    Zapyr_Per.setHandler([this] { Zapyr_Per_Timer(); });
    connectDragging();
}

Rep_form::~Rep_form() = default;

void Rep_form::buildMenus()
{
    MenuItems& m = *menus_;
    // Connects an action's triggered signal to a Rep_form member function given by pointer.
    auto on = [this](QAction& a, void (Rep_form::*handler)()) {
        connect(&a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    QMenu& file = m.addMenu(QStringLiteral("mnu_file"), QStringLiteral("&Файл"));
    on(m.addItem(file, QStringLiteral("mnu_rep_NEW"), QStringLiteral("&Створити")), &Rep_form::mnu_rep_NEW_Click);
    on(m.addItem(file, QStringLiteral("mnu_open"), QStringLiteral("&Відкрити")), &Rep_form::mnu_open_Click);
    on(m.addItem(file, QStringLiteral("nmu_save_rep"), QStringLiteral("&Зберегти")), &Rep_form::nmu_save_rep_Click);
    m.addSeparator(file, QStringLiteral("mnu1"));
    on(m.addItem(file, QStringLiteral("mnuPrint_REP"), QStringLiteral("&Друкувати")), &Rep_form::mnuPrint_REP_Click);
    m.addSeparator(file, QStringLiteral("MnuR"));
    on(m.addItem(file, QStringLiteral("mnu_close"), QStringLiteral("&Вихід")), &Rep_form::mnu_close_Click);

    QMenu& inst = m.addMenu(QStringLiteral("mnu_inst"), QStringLiteral("&Встановити"));
    QAction& lock = m.addItem(inst, QStringLiteral("mnuBlockEl"), QStringLiteral("&Блокування елементів"));
    // Elements start locked; only mnuBlockEl_Click toggles the mark, through setLocked.
    m.setChecked(QStringLiteral("mnuBlockEl"), true); // its mark moves only by code, below
    on(lock, &Rep_form::mnuBlockEl_Click);
    on(m.addItem(inst, QStringLiteral("mnuCoordNet"), QStringLiteral("&Координатна сітка")),
       &Rep_form::mnuCoordNet_Click);
    m.addSeparator(inst, QStringLiteral("mnupr"));
    on(m.addItem(inst, QStringLiteral("mnu_text"), QStringLiteral("&Текст")), &Rep_form::mnu_text_Click);
    on(m.addItem(inst, QStringLiteral("mnuRepParametr"), QStringLiteral("&Параметр")),
       &Rep_form::mnuRepParametr_Click);
    on(m.addItem(inst, QStringLiteral("mnu_line"), QStringLiteral("&Лінія")), &Rep_form::mnu_line_Click);
    on(m.addItem(inst, QStringLiteral("mnu_Tablycia"), QStringLiteral("&Таблиця")), &Rep_form::mnu_Tablycia_Click);
    on(m.addItem(inst, QStringLiteral("mnu_Grafik"), QStringLiteral("&Графік")), &Rep_form::mnu_Grafik_Click);
    on(m.addItem(inst, QStringLiteral("mnuImage"), QStringLiteral("&Картинка")), &Rep_form::mnuImage_Click);
    on(m.addItem(inst, QStringLiteral("mnuTime"), QStringLiteral("&Дата/час")), &Rep_form::mnuTime_Click);
    on(m.addItem(inst, QStringLiteral("MnuRepLoadZ7"), QStringLiteral("&Завантажити з Z7")),
       &Rep_form::MnuRepLoadZ7_Click);
}

void Rep_form::buildPage()
{
    PAGE = new ReportPage(body_);
    PAGE->setObjectName(QStringLiteral("PAGE"));
    // pageTop(0) is 1, so the page starts one pixel below the body's top.
    PAGE->move(2, pageTop(0));
    connect(PAGE, &ReportPage::clicked, this, [this] { PAGE_Click(); });
    connect(PAGE, &ReportPage::wheelTurned, this, [this](int angle) { PAGE_Wheel(angle); });

    VScroll1 = new QScrollBar(Qt::Vertical, body_);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // A starting range; formLoad raises the maximum when the page needs more room.
    VScroll1->setRange(0, 100);
    VScroll1->setPageStep(10);
    VScroll1->setSingleStep(1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { VScroll1_Change(v); });

    // Templates, element 0 of each array, hidden.
    auto* parameter = new QLabel(QStringLiteral("1234"), PAGE);
    parameter->setFont(designFont(QStringLiteral("Times New Roman"), 8.25));
    fillBack(*parameter, 0x80FFFF);
    parameter->adjustSize();
    parameter->hide();
    Rep_parametr.addDesigned(0, parameter);

    auto* text = new QLabel(QStringLiteral("Текст"), PAGE);
    text->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75));
    text->adjustSize();
    text->hide();
    Label1.addDesigned(0, text);

    auto* line = new QLabel(PAGE);
    fillBack(*line, 0x000000);
    line->setGeometry(0, 0, 83, 2);
    line->setCursor(Qt::CrossCursor);
    line->hide();
    Line_1.addDesigned(0, line);

    auto* grid = new Grid(PAGE);
    grid->resize(140, 45);
    grid->hide();
    MSFlexGrid1.addDesigned(0, grid);

    auto* image = new Image(PAGE);
    image->setPicture(reportImagePicture());
    image->resize(32, 32);
    image->hide();
    Image_Rep.addDesigned(0, image);

    Grafik_Rep = new DrawSurface(PAGE);
    Grafik_Rep->setObjectName(QStringLiteral("Grafik_Rep"));
    Grafik_Rep->setBackColor(Qt::white);
    Grafik_Rep->hide();
    // A child of Grafik_Rep, so it moves and hides with the graph.
    ProgressBar_GRAFIK = new QProgressBar(Grafik_Rep);
    ProgressBar_GRAFIK->setObjectName(QStringLiteral("ProgressBar_GRAFIK"));
    ProgressBar_GRAFIK->setGeometry(226, 2, 277, 10);
    ProgressBar_GRAFIK->setRange(0, 34);
    ProgressBar_GRAFIK->setValue(0);
    ProgressBar_GRAFIK->setTextVisible(false);
    ProgressBar_GRAFIK->hide();

    Data_Time = new QLabel(QStringLiteral("00.00.00 00:00"), PAGE);
    Data_Time->setObjectName(QStringLiteral("Data_Time"));
    Data_Time->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Data_Time->setAlignment(Qt::AlignCenter);
    Data_Time->adjustSize();
    Data_Time->hide();

    // Graph and stamp share the Singles array so that one double-click connection serves both,
    // told apart by index.
    Singles.addDesigned(kGraphElement, Grafik_Rep);
    Singles.addDesigned(kStampElement, Data_Time);

    // Creates the four resize handles, elements 0 to 3, all hidden.
    for (int i = 0; i <= 3; ++i) {
        auto* handle = new QLabel(PAGE);
        fillBack(*handle, 0x808080);
        handle->resize(10, 10);
        handle->hide();
        Zoom.addDesigned(i, handle);
    }

    ProgressBar_REP_FORM = new QProgressBar(PAGE);
    ProgressBar_REP_FORM->setObjectName(QStringLiteral("ProgressBar_REP_FORM"));
    ProgressBar_REP_FORM->setGeometry(254, 2, 257, 10);
    ProgressBar_REP_FORM->setTextVisible(false);
    ProgressBar_REP_FORM->hide();

    connect(&Rep_parametr, &ControlArrayBase::doubleClicked, this, [this](int i) { Rep_parametr_DblClick(i); });
    connect(&Label1, &ControlArrayBase::doubleClicked, this, [this](int i) { Label1_DblClick(i); });
    connect(&Line_1, &ControlArrayBase::doubleClicked, this, [this](int i) { Line_1_DblClick(i); });
    connect(&MSFlexGrid1, &ControlArrayBase::doubleClicked, this, [this](int i) { MSFlexGrid1_DblClick(i); });
    connect(&Image_Rep, &ControlArrayBase::doubleClicked, this, [this](int i) { Image_Rep_DblClick(i); });
    // Any index other than kGraphElement is treated as the stamp.
    connect(&Singles, &ControlArrayBase::doubleClicked, this, [this](int i) {
        if (i == kGraphElement)
            Grafik_Rep_DblClick();
        else
            Data_Time_DblClick();
    });
}

void Rep_form::formLoad()
{
    // Activating the layout first gives body_ its final size before geometry is computed from it.
    layout()->activate();
    const QSize inner = body_->size();
    // A 19-pixel bar along body_'s right edge, raised because PAGE, created earlier, would
    // otherwise cover it.
    VScroll1->setGeometry(inner.width() - 19, 0, 19, inner.height());
    VScroll1->raise();
    PAGE->resize(inner.width(), static_cast<int>(std::lround(inner.width() * kA4Ratio)));
    // Far enough down for the page's bottom edge to come into view.
    const int hidden = PAGE->height() + pageTop(0) - inner.height();
    // E.g. body 780 x 560: page 1103 high, hidden = 1103 + 1 - 560 = 544, maximum (544 + 4) / 5 =
    // 109; pageTop(109) = -544 puts the bottom edge at 559, inside view. The maximum never drops
    // below 100.
    VScroll1->setMaximum(std::max(100, (hidden + 4) / 5));
    Grafik_Rep->resize(755, 455);
    // Slots are freed before the number table is filled, then the window is placed.
    freeAllSlots(d_);
    fillOutNumTable(d_);
    placeOnScreen();
}

// Resets both trend flags and re-enables the main window; main_ is a QPointer, so a destroyed main
// window is skipped.
void Rep_form::clearFlags()
{
    trends_.Rep_Load_State = 0;
    trends_.GRAFIK_To_Rep = 0;
    if (main_)
        main_->setEnabled(true);
}

void Rep_form::formUnload()
{
    // The timer stops first so that no answer time-out runs against an unloaded form.
    Zapyr_Per.setEnabled(false);
    clearFlags();
    d_.Rep_Time_Placed = 0;
    Data_Time->hide();
}

void Rep_form::mnu_close_Click()
{
    clearFlags();
    // Falls back to close() when unload() returns false.
    if (!unload())
        close();
}

bool Rep_form::locked() const
{
    return menus_->checked(QStringLiteral("mnuBlockEl"));
}

void Rep_form::setLocked(bool on)
{
    menus_->setChecked(QStringLiteral("mnuBlockEl"), on);
}

void Rep_form::mnuBlockEl_Click()
{
    setLocked(!locked());
}

ControlArrayBase& Rep_form::members(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Parameter:
        return Rep_parametr;
    case ReportKind::Text:
        return Label1;
    case ReportKind::Line:
        return Line_1;
    case ReportKind::Table:
        return MSFlexGrid1;
    case ReportKind::Picture:
        return Image_Rep;
    }
    // Reached only for a ReportKind outside the listed enumerators, which then maps to the
    // parameter array.
    return Rep_parametr;
}

void Rep_form::removeMember(ReportKind kind, int i)
{
    ControlArrayBase& array = members(kind);
    // Index 0 is refused so the template survives, and an index with no element is ignored.
    if (i >= 1 && array.exists(i))
        array.destroy(i);
}

void Rep_form::mnu_rep_NEW_Click()
{
    // For every kind and slot 0..lastSlot, used elements are destroyed, then each slot's flag is
    // cleared whether it was used or not; a used slot 0 keeps its template through removeMember's
    // guard.
    for (ReportKind kind : {ReportKind::Parameter, ReportKind::Text, ReportKind::Line, ReportKind::Table,
                             ReportKind::Picture})
        for (int i = 0; i <= lastSlot(kind); ++i) {
            if (usedFlag(d_, kind, i) == 1)
                removeMember(kind, i);
            setUsedFlag(d_, kind, i, 0);
        }
    Grafik_Rep->hide();
    d_.Rep_Graf_Placed = 0;
    d_.Rep_Time_Placed = 0;
    Data_Time->hide();
}

void Rep_form::VScroll1_Change(int value)
{
    // E.g. value 10 puts the top at 1 - 50 = -49.
    PAGE->move(PAGE->x(), pageTop(value));
}

void Rep_form::PAGE_Wheel(int angle)
{
    constexpr int kNotch = 120;
    constexpr int kStepsPerNotch = 3;
    // Turns below a notch are carried over: two turns of 60 give 0 notches and then 1. Division
    // truncates toward zero, so -60 leaves 0 notches and a rest of -60. One notch away from the
    // user (120) lowers the value by 3 steps, scrolling up; setValue clamps to the bar's range.
    wheelRest_ += angle;
    const int notches = wheelRest_ / kNotch;
    wheelRest_ -= notches * kNotch;
    if (notches != 0)
        VScroll1->setValue(VScroll1->value() - kStepsPerNotch * notches * VScroll1->singleStep());
}

void Rep_form::PAGE_Click()
{
    // Handles 1 and 2 exist because buildPage creates 0 to 3.
    Zoom(1).hide();
    Zoom(2).hide();
}

QLabel& Rep_form::placeParameter(int i)
{
    // The caption text is made before the element is fetched or created.
    const QString value = trimmedRight(reportValueText(d_.Rep_Parametr_Value(i)));
    QLabel& e = memberOf(Rep_parametr, i);
    onPage(e, PAGE);
    e.show();
    e.setGeometry(d_.Rep_Parametr_X(i), d_.Rep_Parametr_Y(i), d_.Rep_Parametr_Width(i), d_.Rep_Parametr_Height(i));
    setTextColour(e, static_cast<std::uint32_t>(d_.Rep_Parametr_ForeColor(i)));
    fillBack(e, static_cast<std::uint32_t>(d_.Rep_Parametr_BackColor(i)));
    QFont f = e.font();
    f.setFamily(d_.Rep_Parametr_FontName(i));
    // A size of 0 or below keeps the font size the element already has.
    if (d_.Rep_Parametr_FontSize(i) > 0)
        f.setPointSize(d_.Rep_Parametr_FontSize(i));
    f.setBold(d_.Rep_Parametr_Bold(i) != 0);
    f.setItalic(d_.Rep_Parametr_Italic(i) != 0);
    e.setFont(f);
    e.setAlignment(labelAlignment(d_.Rep_Parametr_Alignment(i)));
    e.setText(value);
    return e;
}

QLabel& Rep_form::placeText(int i)
{
    QLabel& e = memberOf(Label1, i);
    onPage(e, PAGE);
    e.move(d_.Rep_Text_X(i), d_.Rep_Text_Y(i));
    setTextColour(e, static_cast<std::uint32_t>(d_.Rep_Text_Color(i)));
    QString caption = d_.Rep_Text_Caption(i);
    // CRLF becomes LF so the label breaks each line once.
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    e.setText(caption);
    QFont f = e.font();
    f.setFamily(d_.Rep_Text_FontName(i));
    if (d_.Rep_Text_FontSize(i) > 0)
        f.setPointSize(d_.Rep_Text_FontSize(i));
    f.setBold(d_.Rep_Text_Bold(i) != 0);
    f.setItalic(d_.Rep_Text_Italic(i) != 0);
    f.setUnderline(d_.Rep_Text_Underline(i) != 0);
    e.setFont(f);
    // Sized after text and font are both set so the label fits them.
    e.adjustSize();
    e.show();
    return e;
}

QLabel& Rep_form::placeLine(int i)
{
    QLabel& e = memberOf(Line_1, i);
    onPage(e, PAGE);
    // Negative stored widths or heights become 0.
    e.setGeometry(d_.Rep_Line_X(i), d_.Rep_Line_Y(i), std::max<int>(0, d_.Rep_Line_Width(i)),
                  std::max<int>(0, d_.Rep_Line_Height(i)));
    fillBack(e, static_cast<std::uint32_t>(d_.Rep_Line_Color(i)));
    e.show();
    return e;
}

Image& Rep_form::placePicture(int i)
{
    Image& e = memberOf(Image_Rep, i);
    onPage(e, PAGE);
    // Only moved; the size comes from the template copy or from the element's earlier state.
    e.move(d_.Rep_Image_X(i), d_.Rep_Image_Y(i));
    e.show();
    return e;
}

Grid& Rep_form::placeTable(int i)
{
    Grid& e = memberOf(MSFlexGrid1, i);
    onPage(e, PAGE);
    e.move(d_.Rep_Tab_X(i), d_.Rep_Tab_Y(i));
    e.show();
    return e;
}

} // namespace tolmar
