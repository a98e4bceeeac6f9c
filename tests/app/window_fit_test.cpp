#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "emulator/ui/algoritm_step.h"
#include "emulator/ui/simuliator.h"
#include "emulator/obs_file.h"
#include "emulator/ui/debug_alg.h"
#include "journal/journal_dialogs.h"
#include "platform/interface_setup.h"
#include "platform/window_registry.h"
#include "project/ui/config_project_window.h"
#include "trends/find_grafik_data.h"
#include "trends/go_dialog.h"
#include "trends/grafik_new_z7_io.h"
#include "trends/grafik_sheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;

namespace {

// The program as it starts, with its fonts, its main window shown as after a project opened.
struct ProgramRig {
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program;
    Config_SCADA* main = nullptr;

    ProgramRig()
    {
        installInterfaceFonts();
        program = assembleProgram(*state, windows, reporter);
        main = program.window.get();
        main->show();
        main->Toolbar1->show();
    }
    ~ProgramRig()
    {
        windows.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const WindowCatalogue& catalogue() const { return *program.windows; }
    template <class T>
    T& open(const WindowOpener<T>& window)
    {
        window.show();
        return window.get();
    }
};

// Shows the window that catalogue member M opens.
using ShowWindow = Form& (*)(const WindowCatalogue&);
template <auto M>
Form& showWindow(const WindowCatalogue& windows)
{
    return (windows.*M).show();
}

// A control whose text needs more room than it has.
void expectWhole(const QWidget* w, const char* what)
{
    EXPECT_LE(w->sizeHint().width(), w->width()) << what;
}

// The band from the main window's top down to the bottom of its menu bar and toolbar.
QRect barsBand(const Config_SCADA& main)
{
    const QRect frame = main.frameGeometry();
    const int bottom = main.Toolbar1->mapToGlobal(QPoint(0, main.Toolbar1->height())).y();
    return QRect(frame.left(), frame.top(), frame.width(), bottom - frame.top());
}

} // namespace

TEST(WindowFit, SecondaryWindowsOpenClearOfTheMainWindowsBars)
{
    ProgramRig r;
    const QRect screen = r.main->screen()->availableGeometry();
    ASSERT_GE(screen.height(), 1000) << "window tests run on a 1280 x 1024 screen";
    const QRect band = barsBand(*r.main);
    ASSERT_GT(band.height(), r.main->menuBar()->height());

    using W = WindowCatalogue;
    const ShowWindow windows[] = {showWindow<&W::simulator>, showWindow<&W::object>, showWindow<&W::algDebug>,
                                  showWindow<&W::algTrace>,  showWindow<&W::trend>,  showWindow<&W::trendGo>};
    for (const ShowWindow open : windows) {
        Form& w = open(r.catalogue());
        const std::string name = w.formName().toStdString();
        EXPECT_FALSE(w.frameGeometry().intersects(band)) << name << " covers the menu bar or toolbar";
        EXPECT_TRUE(screen.contains(w.frameGeometry())) << name << " is off the screen";
        w.unload();
    }
    // A small dialog clear of the bars stays where it is specified: centred on the screen.
    r.main->menus().item("mnuNastrojki").trigger();
    const QWidget& settings = r.catalogue().configProject.get();
    EXPECT_LE((settings.geometry().center() - screen.center()).manhattanLength(), 2);
}

// The oscilloscope is wider than the screen: its content scrolls sideways, while the window,
// which the screen holds in height, holds the content's height, the sideways bar included.
TEST(WindowFit, OscilloscopeNarrowedByTheScreenScrollsOnlySideways)
{
    ProgramRig r;
    Grafik_NEW_Z7_IO& osc = r.open(r.catalogue().oscilloscope);
    QCoreApplication::sendPostedEvents();
    const QRect screen = r.main->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(osc.frameGeometry()));
    const auto* area = osc.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    // The plot's own scroll bar shows whole above the window's sideways one.
    const QRect plotBar(osc.HScroll1->mapTo(area->viewport(), QPoint(0, 0)), osc.HScroll1->size());
    EXPECT_GE(plotBar.top(), 0);
    EXPECT_LE(plotBar.bottom(), area->viewport()->rect().bottom());
}

TEST(WindowFit, TextsShowWholeInTheInterfaceFont)
{
    ProgramRig r;
    ASSERT_TRUE(loadObsFile(QStringLiteral(TOLMAR_SAMPLES "/demo/demo.obs"), r.state->plant).ok);

    SIMULIATOR& sim = r.open(r.catalogue().simulator);
    const Grid& grid = *sim.MSFlexGrid1;
    // A cell's text has the style's focus margin on either side.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (int c = 0; c < grid.cols(); ++c) {
        for (int row = 0; row < grid.rows(); ++row) {
            if (row != 0 && c != 0)
                continue; // the values change with the table; headers and captions are the fixed texts
            QFont font = grid.font();
            font.setBold(grid.bold(row, c));
            const int need = QFontMetrics(font).horizontalAdvance(grid.text(row, c)) + margins;
            EXPECT_LE(need, grid.colWidth(c) / 15) << "row " << row << " column " << c << ": " << grid.text(row, c).toStdString();
        }
    }

    const Debug_ALG& debug = r.open(r.catalogue().algDebug);
    expectWhole(debug.STOP, "ПАУЗА");

    r.state->run.Name_Schema = QStringLiteral("/home/operator/projects/dryer line two/schemes/dryer_control.net");
    r.main->menus().item("mnuNastrojki").trigger();
    const Config_Project& settings = r.catalogue().configProject.get();
    expectWhole(settings.Label4, "Cхема P-CAD ASCII");
    for (const QLabel* label : {settings.Label1, settings.Label2, settings.Label3, settings.Label5, settings.Label6})
        expectWhole(label, label->text().toUtf8().constData());
    const GRAFIK_sheet& trend = r.open(r.catalogue().trend);
    for (const QWidget* c : std::initializer_list<const QWidget*>{trend.Label1, trend.Check1, trend.Command_Tekus})
        expectWhole(c, "trend window");
    for (const QGroupBox* f : {trend.Frame1, trend.Frame2, trend.Frame3})
        EXPECT_LE(QFontMetrics(f->font()).horizontalAdvance(f->title()), f->width());
    const GO& go = r.open(r.catalogue().trendGo);
    for (const QLabel* l : go.findChildren<QLabel*>())
        if (!l->text().startsWith(QStringLiteral("Label")))
            expectWhole(l, l->text().toUtf8().constData());
    expectWhole(go.Cancel, "Відміна");
    const Find_GRAFIK_DATA& find = r.open(r.catalogue().trendFind);
    expectWhole(find.Cancel, "Відміна");
    for (const QComboBox* box : {find.Hour, find.Number, find.Month, find.Year})
        expectWhole(box, "date list");
    for (const QLabel* word : find.Label1->findChildren<QLabel*>()) {
        expectWhole(word, word->text().toUtf8().constData());
        EXPECT_TRUE(find.Label1->rect().contains(word->geometry())) << word->text().toStdString();
    }
    r.catalogue().trendFind.unload();
    const Go_Jurnal& goJournal = r.open(r.catalogue().journalGo);
    expectWhole(goJournal.Label1, "Введіть № сторінки (1-32)");
    EXPECT_LE(goJournal.Label1->sizeHint().height(), goJournal.Label1->height());
    expectWhole(goJournal.Cancel, "Відміна");
    r.catalogue().journalGo.unload();
    const Find_JURNAL_DATA& findEvent = r.open(r.catalogue().journalFind);
    expectWhole(findEvent.Label1, "Година Число Місяць Рік");
    EXPECT_LE(findEvent.Label1->sizeHint().height(), findEvent.Label1->height());
    for (const QComboBox* box : {findEvent.Hour, findEvent.Number, findEvent.Month, findEvent.Year})
        expectWhole(box, "date list");
    expectWhole(findEvent.Cancel, "Відміна");

    // A path longer than its box shows its end, the file name; the whole path is its tip.
    const QLineEdit& path = *settings.Name_Schema_text;
    EXPECT_EQ(path.cursorPosition(), path.text().size());
    EXPECT_EQ(path.toolTip(), path.text());
}
