/*
 * Builds the main window. A fixed-size drawing surface holds the logo, the toolbar, the block-map
 * icon array, a 16-page tab of mimic screen boxes, pattern controls for the screen elements and
 * hidden state pictures; the menu bar comes last. The constructor builds controls, then menus,
 * then runs Form_Load. Form_Load sets the run-time defaults, fills the block catalogue, fixes the
 * window size and creates the block icons and their type pictures. Closing runs Form_Unload, which
 * stops every timer and emits unloading; closeEvent then accepts and emits unloaded. Several menu
 * items start hidden, and projectMenuItems hands them out as one group.
 */
#include "config_scada.h"

#include "app/app_state.h"
#include "platform/display_text.h"
#include "platform/pictures.h"
#include "platform/window_place.h"
#include "project/ui/open_project.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

namespace tolmar {

namespace {

// Back colour of the mimic screens' picture boxes (&H00C0FFC0&).
const QColor kScreenBack(0xC0, 0xFF, 0xC0);

QFont designFont(const QString& family, qreal points)
{
    // Every design font is bold; the point size may be fractional, as in 9.75 or 8.25.
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

void setBase(QWidget& w, const QColor& back)
{
    // Only the Base role changes, which Qt uses as the background of text-entry widgets.
    QPalette pal = w.palette();
    pal.setColor(QPalette::Base, back);
    w.setPalette(pal);
}

} // namespace

Config_SCADA::Config_SCADA(AppState& state, Reporter& reporter, ControlHost& controls)
    : QMainWindow(nullptr), mimic(controls), state_(state), reporter_(reporter), controls_(controls)
{
    setObjectName(QStringLiteral("Config_SCADA"));
    setWindowTitle(QStringLiteral("СИМУЛЯТОР СИСТЕМИ КЕРУВАННЯ Z7"));
    // Fixed single border, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Controls must exist before Form_Load, which resizes Varning_Text, changes the go-to label's
    // frame and creates block icons in Block_IMAGE.
    buildControls();
    buildMenus();
    // Timer2 switches itself off on its first tick, so each enable yields a single tick.
    Timer2.setHandler([this] { Timer2.setEnabled(false); });
    Form_Load();
}

Config_SCADA::~Config_SCADA() = default;

void Config_SCADA::buildControls()
{
    surface_ = new DrawSurface(this);
    surface_->setObjectName(QStringLiteral("client"));
    // This fixed size is the client area that Form_Load's fixed-size layout wraps together with
    // the menu bar.
    surface_->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(surface_);

    Logo = new Image(surface_);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setPicture(QSize(457, 179), logoPicture);
    Logo->setGeometry(166, 158, 457, 179);

    for (int n = 1; n <= ToolbarPictureCount; ++n)
        ImageList.add([n] { return toolbarPicture(n); });
    // ImageList is filled before the toolbar is built, because the toolbar's buttons read from it
    // when their pictures are drawn.
    buildToolbar();

    auto* icon0 = new Image(surface_);
    icon0->setGeometry(46, 56, 40, 40);
    icon0->hide();
    // Element 0 is a hidden 40×40 icon; Form_Load later creates elements 1..104. That is 8 leading
    // slots plus 96 blocks, for 12 columns of 8 rows.
    Block_IMAGE.addDesigned(0, icon0);

    // 16 pages: page 0 is "Сторінка 1", pages 1..7 are "Страница 2".."Страница 8", and pages 8..15
    // are "Tab 8".."Tab 15".
    SCADA_SSTab = new TabControl(16, surface_);
    SCADA_SSTab->setObjectName(QStringLiteral("SCADA_SSTab"));
    SCADA_SSTab->setGeometry(1, 44, 803, 520);
    SCADA_SSTab->setTabCaption(0, QStringLiteral("Сторінка 1"));
    for (int k = 1; k <= 7; ++k)
        SCADA_SSTab->setTabCaption(k, QStringLiteral("Страница %1").arg(k + 1));
    for (int k = 8; k <= 15; ++k)
        SCADA_SSTab->setTabCaption(k, QStringLiteral("Tab %1").arg(k));
    for (int k = 0; k <= 15; ++k) {
        auto* box = new DrawSurface(SCADA_SSTab->page(k));
        box->setGeometry(1, 41, 800, 480);
        box->setBackColor(kScreenBack);
        // Only the boxes on pages 2 and 3 start visible.
        box->setVisible(k == 2 || k == 3);
        SCADA_Picture.addDesigned(k, box);
    }
    // The whole tab starts hidden; the Schema command hides it again before drawing the block map.
    SCADA_SSTab->hide();

    // Patterns of the screen elements sit on the first screen's picture box.
    // Go-to label: transparent, centred magenta MS Sans Serif 18 bold, 60 high, cross-hair.
    auto* goLabel = new QLabel(&SCADA_Picture(0));
    goLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    goLabel->setAlignment(Qt::AlignCenter);
    QFont goFont(QStringLiteral("MS Sans Serif"));
    goFont.setPointSizeF(18);
    goFont.setBold(true);
    goLabel->setFont(goFont);
    QPalette goPalette = goLabel->palette();
    goPalette.setColor(QPalette::WindowText, QColor(0xFF, 0, 0xFF));
    goLabel->setPalette(goPalette);
    goLabel->setAutoFillBackground(false);
    goLabel->setCursor(Qt::CrossCursor);
    goLabel->resize(100, 60);
    goLabel->hide();
    // Element 0 of each control array is the pattern. Form_Load removes the frame set here.
    Go_Block_Label.addDesigned(0, goLabel);
    auto* menuText = new QLineEdit(&SCADA_Picture(0));
    menuText->setFrame(false);
    menuText->resize(113, 21);
    menuText->setFont(designFont(QStringLiteral("Arial"), 9.75));
    setBase(*menuText, QColor(0xFF, 0xFF, 0xC0));
    // The mimic's text boxes only show texts: no focus, no typing, no selection.
    makeDisplayOnly(*menuText);
    menuText->hide();
    Menu_Text.addDesigned(0, menuText);

    Varning_Text = new QLineEdit(surface_);
    Varning_Text->setObjectName(QStringLiteral("Varning_Text"));
    makeDisplayOnly(*Varning_Text);
    Varning_Text->setAlignment(Qt::AlignCenter);
    Varning_Text->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    Varning_Text->hide();

    // Pictures of the operator controls; never shown themselves.
    for (int kind = 0; kind < OperatorControlKinds; ++kind) {
        auto* img = new Image(surface_);
        if (hasOperatorControlPicture(kind))
            img->setPicture(QSize(32, 32), [kind] { return operatorControlPicture(kind); });
        img->hide();
        STOP_Image.addDesigned(kind, img);
    }
    auto state = [this](const char* name, StatePicture which) {
        auto* img = new Image(surface_);
        img->setObjectName(QString::fromLatin1(name));
        img->setPicture(QSize(32, 32), [which] { return statePicture(which); });
        img->hide();
        return img;
    };
    Tumbler_OFF = state("Tumbler_OFF", StatePicture::Tumbler_OFF);
    POWER_ON = state("POWER_ON", StatePicture::POWER_ON);
    KLUVIK_ON = state("KLUVIK_ON", StatePicture::KLUVIK_ON);
    Key_Green_ON = state("Key_Green_ON", StatePicture::Key_Green_ON);
    Key_Red_ON = state("Key_Red_ON", StatePicture::Key_Red_ON);
    // The mimic is built last, after every pattern and state picture it may use exists.
    mimic.build(SCADA_Picture(0), *surface_);
}

void Config_SCADA::buildToolbar()
{
    Toolbar1 = new ToolBar(surface_);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(0, 0, ClientWidth, ToolBar::Height);
    // The pictures are drawn when the toolbar is first shown.
    auto button = [this](const QString& key, const QString& toolTip, int picture) {
        // picture is an index into ImageList, which buildControls has already filled before
        // calling here.
        Toolbar1->addButton(key, toolTip, QSize(32, 32), [this, picture] { return ImageList.listImage(picture); });
    };
    button(QStringLiteral("Open"), QStringLiteral("Відкрити"), 1);
    Toolbar1->addSeparator();
    button(QStringLiteral("Schema"), QStringLiteral("Схема"), 2);
    button(QStringLiteral("SCADA"), QStringLiteral("SCADA"), 3);
    Toolbar1->addSeparator();
    button(QStringLiteral("Grafik"), QStringLiteral("Графік"), 4);
    button(QStringLiteral("Jurnal"), QStringLiteral("Журнал"), 5);
    button(QStringLiteral("Raport"), QStringLiteral("Звіт EXCEL"), 6);
    button(QStringLiteral("Rep_FORM"), QStringLiteral("Звіт форма"), 7);
    Toolbar1->addSeparator();
    button(QStringLiteral("START"), QStringLiteral("Пуск"), 8);
    button(QStringLiteral("STOP"), QStringLiteral("Стоп"), 9);
    // Position 12, counting separators, is STOP, so only START shows at first.
    Toolbar1->setButtonVisible(12, false);
    Toolbar1->hide();
}

void Config_SCADA::buildMenus()
{
    menus_ = std::make_unique<MenuItems>(*menuBar());
    MenuItems& m = *menus_;
    MainMenu& i = mainMenu_;

    QMenu& file = m.addMenu(QStringLiteral("mnuFile"), QStringLiteral("&Файл"));
    i.mnuLoad = &m.addItem(file, QStringLiteral("mnuLoad"), QStringLiteral("&Відкрити проект"));
    m.addSeparator(file, QStringLiteral("mnu1"));
    i.mnuGRAFIK = &m.addItem(file, QStringLiteral("mnuGRAFIK"), QStringLiteral("&Відкрити графік"));
    // Hidden items such as this one are among those projectMenuItems hands out.
    i.mnuGRAFIK->setVisible(false);
    i.mnu12 = &m.addSeparator(file, QStringLiteral("mnu12"));
    i.mnu12->setVisible(false);
    i.mnuJurnalOpen = &m.addItem(file, QStringLiteral("mnuJurnalOpen"), QStringLiteral("&Відкрити журнал"));
    i.mnuJurnalOpen->setVisible(false);
    i.mnu13 = &m.addSeparator(file, QStringLiteral("mnu13"));
    QAction& exit = m.addItem(file, QStringLiteral("mnuExit"), QStringLiteral("&Вихід"));
    // Exit closes the window, so it passes through closeEvent and Form_Unload like any other
    // close.
    connect(&exit, &QAction::triggered, this, &QWidget::close);

    i.mnuNastrojki = &m.addCommand(QStringLiteral("mnuNastrojki"), QStringLiteral("&Налаштування"));
    i.mnuNastrojki->setVisible(false);

    QMenu& view = m.addMenu(QStringLiteral("mnuVid"), QStringLiteral("&Вид"));
    i.mnuSCHEMA = &m.addItem(view, QStringLiteral("mnuSCHEMA"), QStringLiteral("&Схема"));
    i.mnuSCADA = &m.addItem(view, QStringLiteral("mnuSCADA"), QStringLiteral("&SCADA"));
    i.mnu_SIMULIATOR = &m.addItem(view, QStringLiteral("mnu_SIMULIATOR"), QStringLiteral("&Об'єкт"));
    i.mnuDebug = &m.addItem(view, QStringLiteral("mnuDebug"), QStringLiteral("&Відлагоджувач"));
    i.mnuStep_ALGORITM = &m.addItem(view, QStringLiteral("mnuStep_ALGORITM"), QStringLiteral("&Алгоритм"));
    i.mnuOsc = &m.addItem(view, QStringLiteral("mnuOsc"), QStringLiteral("&Осцилограф"));
    // The whole View and Report menus are hidden through their menu actions, not item by item.
    i.mnuVid = view.menuAction();
    i.mnuVid->setVisible(false);

    QMenu& report = m.addMenu(QStringLiteral("mnuReport"), QStringLiteral("&Звіт"));
    i.mnuReportList = &m.addItem(report, QStringLiteral("mnuReportList"), QStringLiteral("&Форма звіту"));
    i.mnuReportEXCEL = &m.addItem(report, QStringLiteral("mnuReportEXCEL"), QStringLiteral("&Звіт EXCEL"));
    i.mnuJurnal = &m.addItem(report, QStringLiteral("mnuJurnal"), QStringLiteral("&Журнал"));
    i.mnuReport = report.menuAction();
    i.mnuReport->setVisible(false);

    QMenu& help = m.addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Довідка"));
    i.mnuHelp5 = &m.addItem(help, QStringLiteral("mnuHelp5"), QStringLiteral("&Версія 5.2 (01/01/23)"));
    setItemChecked(*i.mnuHelp5, true);
}

ProjectMenuItems Config_SCADA::projectMenuItems() const
{
    const MainMenu& i = mainMenu_;
    // mnuHelp5 first, then the seven hidden actions in this fixed order.
    return ProjectMenuItems{i.mnuHelp5, {i.mnuReport, i.mnuGRAFIK, i.mnuNastrojki, i.mnuVid, i.mnuJurnalOpen, i.mnu12, i.mnu13}};
}

void Config_SCADA::Form_Load()
{
    setRunTimeDefaults(state_);
    Varning_Text->resize(400, 19);
    // The catalogue is filled before the type icons below, because each icon captures its type's
    // name from it.
    buildCatalogue(state_.catalogue);
    Go_Block_Label(0).setFrameStyle(QFrame::NoFrame);

    // Fixed outer size: the client area and the menu bar above it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centreOnScreen(*this);

    // 104 = 8 + 96: icon p + 8 shows block p for blocks 1..96.
    for (int i = 1; i <= 104; ++i)
        Block_IMAGE.create(i);
    for (int t = 1; t <= TYPE_COUNT; ++t)
        Block_ImageList.add([t, name = state_.catalogue.Type_Name(t)] { return blockTypeIcon(t, name); });
}

void Config_SCADA::closeEvent(QCloseEvent* event)
{
    // The timers are stopped and the other windows are told to unload before the close is
    // accepted.
    Form_Unload();
    event->accept();
    // unloaded always follows unloading, which Form_Unload emits.
    emit unloaded();
}

void Config_SCADA::Form_Unload()
{
    // No tick may run on a window that is being torn down.
    for (Timer* t : {&MICRO_START, &OSC_f1_1, &Timer_Vent, &Timer1, &Timer_Key_Pause, &Timer2})
        t->setEnabled(false);
    emit unloading();
}

} // namespace tolmar
