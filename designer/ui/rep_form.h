#pragma once
#include "designer/report_slots.h"
#include "platform/control_array.h"
#include "platform/grid.h"
#include "platform/image.h"
#include "platform/reporter.h"
#include "platform/timer.h"
#include "platform/window_registry.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>

#include <functional>
#include <memory>

class QProgressBar;
class QScrollBar;

namespace tolmar {

struct BlockModel;
class DrawSurface;
class MenuItems;
class PrintTarget;
struct Catalogue;
struct DesignerTables;
struct ProjectTables;
struct ReportForm;
class TrendChart;
struct TrendTables;
enum class TipKind;

// What the designer works on. The tables outlive the window.
class Coord_Setka;
class Line_Rep;
class Rep_Grafik;
class Rep_Image;
class Rep_Par;
class Tablycia;
class Text_Input;

// The designer's dialogs, each made afresh for every opening. None: the dialog does not open.
struct DesignerDialogs {
    WindowOpener<Text_Input> textInput;
    WindowOpener<Line_Rep> lineRep;
    WindowOpener<Rep_Image> repImage;
    WindowOpener<Rep_Par> repPar;
    WindowOpener<Coord_Setka> coordSetka;
    WindowOpener<Rep_Grafik> repGrafik;
    WindowOpener<Tablycia> tablycia;
};

struct DesignerLinks {
    DesignerTables& designer;
    TrendTables& trends;           // GRAFIK_To_Rep, Rep_Load_State and the shown trend page
    BlockModel& blocks;            // block types, block 98's texts
    const Catalogue& catalogue;    // outputs and set-points per block type
    ProjectTables& project;        // Project_Name, REPORT_Names, REPORT_Request
    QWidget* mainWindow = nullptr; // enabled again when the designer closes
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The trend chart, drawing on Grafik_Rep while GRAFIK_To_Rep is 1; asking for it loads
    // the trend window, hidden, when it is not loaded. None: the graph is not redrawn.
    std::function<TrendChart&()> trendChart = {};
    DesignerDialogs dialogs = {};
};

// The A4 sheet the elements sit on; a click on its free area is reported.
class ReportPage : public QWidget {
    Q_OBJECT

public:
    explicit ReportPage(QWidget* parent = nullptr);

signals:
    void clicked();
    // The wheel turned over the page or an element on it (eighths of a degree, + away
    // from the user).
    void wheelTurned(int angle);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Elements keep their mouse events to themselves; their wheel turns the page.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The report-form designer: one A4 page with parameter, text, line, table and picture
// elements (control arrays whose element 0 is the hidden template), the trend graph and
// the date/time stamp.
class Rep_form : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Rep_form";
    Rep_form(const DesignerLinks& links, Reporter& reporter);
    ~Rep_form() override;

    // Where the form and its dialogs report.
    Reporter& reporter() const { return reporter_; }

    static constexpr int kOuterWidth = 788;
    static constexpr int kOuterHeight = 619;

    ReportPage* PAGE = nullptr;
    QScrollBar* VScroll1 = nullptr;
    // The report graph: white, 755 x 455 once loaded, hidden until placed. The trend chart
    // draws on it while it is the chart's target.
    DrawSurface* Grafik_Rep = nullptr;
    // Inside the graph: packets of a trend page being fetched (the trend window drives it).
    QProgressBar* ProgressBar_GRAFIK = nullptr;
    QProgressBar* ProgressBar_REP_FORM = nullptr;
    QLabel* Data_Time = nullptr;

    ControlArray<QLabel> Rep_parametr{QStringLiteral("Rep_parametr")};
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    ControlArray<QLabel> Line_1{QStringLiteral("Line_1")};
    ControlArray<Grid> MSFlexGrid1;
    ControlArray<Image> Image_Rep{QStringLiteral("Image_Rep")};
    ControlArray<QLabel> Zoom{QStringLiteral("Zoom")}; // elements 0..3; only 2 is used
    // Mouse events of the graph (element 0) and the stamp (element 1).
    ControlArray<QWidget> Singles{QStringLiteral("Singles")};
    static constexpr int kGraphElement = 0;
    static constexpr int kStampElement = 1;

    Timer Zapyr_Per; // 2000 ms, off

    MenuItems& menus() const { return *menus_; }
    // The element lock: the check mark of "&Блокування елементів".
    bool locked() const;
    void setLocked(bool on);

    // The control array of a kind.
    ControlArrayBase& members(ReportKind kind);
    // Destroys element i of a kind when it exists and is not the template.
    void removeMember(ReportKind kind, int i);

    // Element i of a kind made from its slot: created as a copy of the template when
    // missing (the template itself for i = 0), on the page, shown, with the slot's fields.
    QLabel& placeParameter(int i);   // caption: the value without trailing blanks
    QLabel& placeText(int i);
    QLabel& placeLine(int i);
    // Created on the page at the slot's place and shown; the picture is the caller's.
    Image& placePicture(int i);
    // Created on the page at the slot's place and shown; the layout is the caller's.
    Grid& placeTable(int i);

    // The page's top edge as the scroll bar puts it.
    static int pageTop(int scrollValue) { return 1 - 5 * scrollValue; }

    // Menu commands and events.
    void mnu_rep_NEW_Click();
    void mnu_close_Click();
    void mnuBlockEl_Click();
    void VScroll1_Change(int value);
    void PAGE_Click();
    // The wheel over the page moves VScroll1 3 steps a notch.
    void PAGE_Wheel(int angle);

    void mnu_open_Click();
    void nmu_save_rep_Click();
    void mnuPrint_REP_Click();
    void mnuCoordNet_Click();
    void mnu_text_Click();
    void mnuRepParametr_Click();
    void mnu_line_Click();
    void mnu_Tablycia_Click();
    void mnu_Grafik_Click();
    void mnuImage_Click();
    void mnuTime_Click();
    void MnuRepLoadZ7_Click();

    void Rep_parametr_DblClick(int index);
    void Label1_DblClick(int index);
    void Line_1_DblClick(int index);
    void MSFlexGrid1_DblClick(int index);
    void Image_Rep_DblClick(int index);
    void Grafik_Rep_DblClick();
    void Data_Time_DblClick();

    // Clicks that put the resize handle Zoom(2) on a line's end or a corner.
    void Line_1_Click(int index);
    void Image_Rep_Click(int index);
    void Grafik_Rep_Click();

    // Lays out table n from its slot; a bad slot shows the table message.
    void Format_TABLICA_REP(int n);
    // Fills every placed table from Tab_Data.
    void Fill_TABLICA_REP();

protected:
    void formLoad() override;
    void formUnload() override;

public:
    // Printing and the load from the controller.
    // Prints the page as its controls show it.
    void printPage(PrintTarget& target);
    // The load's answer time-out.
    void Zapyr_Per_Timer();

private:
    void buildMenus();
    void buildPage();
    void clearFlags();
    // Mouse handling of the elements: dragging, tips and the resize handle.
    void connectDragging();
    void elementMouseMove(TipKind kind, int index, QWidget& element, Qt::MouseButtons buttons, QPoint pos);
    void storePlace(TipKind kind, int index, QPoint snapped);
    void handleMouseMove(Qt::MouseButtons buttons, QPoint pos);
    // The line the handle was put on; gone when that line was removed.
    QPointer<QWidget> handleLine_;

    DesignerLinks links_;
    Reporter& reporter_;
    DesignerTables& d_;
    TrendTables& trends_;
    QPointer<QWidget> main_;
    QWidget* body_ = nullptr;
    std::unique_ptr<MenuItems> menus_;
    int wheelRest_ = 0; // a turn less than a notch, kept for the next

    // Report form file.
    void readForm(const QString& path);
    void applyForm(const ReportForm& form);
    void writeForm(const QString& path);
    void redrawGraph();
    // The graph shown with its empty frame 10 pixels below the visible top; its recorded
    // place is the caller's.
    void showGraphFrame();

    // 10 pixels below the top of the page's visible part.
    int belowVisibleTop() const;
    // Shows a kind's template on the page at left 10 and `top`, above the elements there,
    // with the lock off so that it can be dragged at once.
    void showTemplate(QWidget& element, int top);
};

} // namespace tolmar
