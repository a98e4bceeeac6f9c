/*
 * Holds two plant-simulator windows: Object shows a drawn sketch of the plant, and SIMULIATOR
 * shows the plant tables as a grid with file and edit menus. A left or right press selects a cell
 * into Sel_Row and Sel_Col, and a right press also opens the edit menu as a popup. A double click
 * opens the Data_ZAD editor over the cell, and Enter stores its text through plantStoreEdit. Each
 * change to the tables here, whether a row insert, a row delete or a good file load, is followed
 * by Draw_TABLICA, which rewrites the data rows from the tables.
 */
#include "emulator/ui/simuliator.h"

#include "emulator/obs_file.h"
#include "emulator/plant_grid.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "platform/painter_target.h"
#include "platform/window_frame.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tolmar {

namespace {

// Shared by the open and save dialogs.
const QString kObsFilter = QStringLiteral("object file|*.obs");

// Twips.
constexpr int kNumberColumnWidth = 900;
// Width of column 0, which holds the row captions.
constexpr int kCaptionColumnWidth = 990;
// Width of each data column whose header does not begin with №.
constexpr int kColumnWidth = 1500;
constexpr int kRowHeight = 240;
constexpr std::uint32_t kHeaderColour = 0xFF0000; // blue, &HBBGGRR

// A plant sketch: a tank fed by a valve, a heater and an outlet pump.
QPixmap plantPicture()
{
    // Drawn at 560 by 272; the Object window's label stretches it to fit.
    QPixmap pm(560, 272);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(192, 224, 255));
    p.drawRect(220, 60, 120, 160);
    p.setBrush(QColor(0, 128, 255));
    p.drawRect(222, 130, 116, 88);
    p.setBrush(Qt::NoBrush);
    p.drawLine(40, 40, 280, 40);
    p.drawLine(280, 40, 280, 60);
    p.drawPolygon(QPolygon({QPoint(120, 30), QPoint(140, 40), QPoint(120, 50)}));
    p.drawPolygon(QPolygon({QPoint(160, 30), QPoint(140, 40), QPoint(160, 50)}));
    p.setPen(QPen(Qt::red, 3));
    p.drawPolyline(QPolygon({QPoint(240, 200), QPoint(260, 185), QPoint(280, 200), QPoint(300, 185), QPoint(320, 200)}));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(340, 200, 440, 200);
    p.drawEllipse(QPoint(460, 200), 20, 20);
    p.drawLine(480, 200, 540, 200);
    return pm;
}

} // namespace

Object::Object() : Form(Name, QStringLiteral("Об'єкт"))
{
    setTitleAndCloseFrame(*this);
    setFixedSize(1118, 545); // 16770 x 8175 twips
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setScaledContents(true);
    picture->setPixmap(plantPicture());
    // The label covers the whole fixed-size window, so the sketch is scaled to 1118 by 545.
    picture->setGeometry(rect());
}

void Object::formLoad() { placeOnScreen(); }

SIMULIATOR::SIMULIATOR(PlantTables& plant, const ProjectTables& project, Reporter& reporter,
                       WindowOpener<Object> object)
    : Form(Name, QStringLiteral("СИМУЛЯТОР ОБ'ЄКТА")), object_(object), plant_(plant), project_(project),
      reporter_(reporter)
{
    setFixedSize(1194, 562);
    auto* bar = new QMenuBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(bar);
    // The edit menu made here also serves as the grid's right-click popup.
    menus_ = std::make_unique<MenuItems>(*bar);
    QMenu& file = menus_->addMenu(QStringLiteral("mnuLS"), QStringLiteral("&Файл"));
    connect(&menus_->addItem(file, QStringLiteral("mnuLoad"), QStringLiteral("&Відкрити")), &QAction::triggered,
            this, [this] { mnuLoad_Click(); });
    connect(&menus_->addItem(file, QStringLiteral("mnuSave"), QStringLiteral("&Зберегти")), &QAction::triggered,
            this, [this] { mnuSave_Click(); });
    QMenu& edit = menus_->addMenu(QStringLiteral("mnuRegSIM"), QStringLiteral("&Редагування"));
    connect(&menus_->addItem(edit, QStringLiteral("mnu_Delet_Line_SIM"), QStringLiteral("&Видалити рядок")),
            &QAction::triggered, this, [this] { mnu_Delet_Line_SIM_Click(); });
    QAction& insert = menus_->addItem(edit, QStringLiteral("mnu_Ins_Line_SIM"), QStringLiteral("&Вставити рядок"));
    connect(&insert, &QAction::triggered, this, [this] { mnu_Ins_Line_SIM_Click(); });
    // A bare action on the menu bar with no drop-down; it opens the Object window.
    QAction* schema = bar->addAction(QStringLiteral("&Схема"));
    schema->setObjectName(QStringLiteral("mnuSCHEMA"));
    connect(schema, &QAction::triggered, this, [this] { mnuSCHEMA_Click(); });

    // No task-bar entry, no minimise or maximise button.
    setTitleAndCloseFrame(*this, Qt::Tool);

    auto* body = new QWidget(this);
    layout->addWidget(body);
    MSFlexGrid1 = new Grid(body);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setRows(PLANT_GRID_ROWS);
    MSFlexGrid1->setCols(PLANT_GRID_COLUMNS);
    MSFlexGrid1->setGeometry(5, 7, 1183, 540); // 80, 400 twips, 17750 x 8100 within the menu bar
    // Heights and widths are given in twips, like the constants above.
    for (int r = 0; r < PLANT_GRID_ROWS; ++r)
        MSFlexGrid1->setRowHeight(r, kRowHeight);
    MSFlexGrid1->setColWidth(0, kCaptionColumnWidth);
    for (int c = 1; c < PLANT_GRID_COLUMNS; ++c) {
        const QString head = plantGridHeader(c);
        MSFlexGrid1->setText(0, c, head);
        // Columns headed № get the narrower width; every other data column gets kColumnWidth.
        MSFlexGrid1->setColWidth(c, head.startsWith(QChar(0x2116)) ? kNumberColumnWidth : kColumnWidth); // "№"
        MSFlexGrid1->setBold(0, c, true);
        MSFlexGrid1->setForeColour(0, c, kHeaderColour);
    }
    connect(MSFlexGrid1, &Grid::mouseDown, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers, int row, int col) {
        // A new left press clears the double-click mark, so the next release counts as a click
        // again.
        if (button == Qt::LeftButton)
            dblClickHeld_ = false;
        gridMouseDown(row, col, button);
    });
    // The release that ends a double click is no click: the editor stays open.
    connect(MSFlexGrid1, &Grid::clicked, this, [this] {
        // std::exchange reads and clears the mark in one step, so only the release right after a
        // double click is skipped.
        if (!std::exchange(dblClickHeld_, false))
            gridClick();
    });
    connect(MSFlexGrid1, &Grid::doubleClicked, this, [this] {
        // Set before the editor opens, so the release that follows does not hide it again.
        dblClickHeld_ = true;
        gridDblClick();
    });

    Data_ZAD = new QLineEdit(body);
    Data_ZAD->setObjectName(QStringLiteral("Data_ZAD"));
    Data_ZAD->setStyleSheet(QStringLiteral("background-color: rgb(255, 224, 192)"));
    Data_ZAD->hide();
    // The filter catches Enter in the editor (see eventFilter).
    Data_ZAD->installEventFilter(this);
    // Kept so a right press can pop up the edit menu with Insert as its default action.
    mnuRegPopup_ = &edit;
    insert_ = &insert;
}

void SIMULIATOR::formLoad()
{
    placeOnScreen();
    // The grid is raised here; the editor raises itself above the grid each time it opens.
    MSFlexGrid1->raise();
    Draw_TABLICA();
}

void SIMULIATOR::mnu_Delet_Line_SIM_Click()
{
    // Sel_Row is the row last pressed. The grid is redrawn only when the plant reports the row
    // deleted.
    if (plantDeleteRow(plant_, Sel_Row))
        Draw_TABLICA();
}

void SIMULIATOR::mnu_Ins_Line_SIM_Click()
{
    // Redrawn only when the plant reports the row inserted at Sel_Row.
    if (plantInsertRow(plant_, Sel_Row))
        Draw_TABLICA();
}

void SIMULIATOR::mnuSCHEMA_Click()
{
    if (object_)
        object_.show(this);
}

void SIMULIATOR::gridMouseDown(int row, int column, Qt::MouseButton button)
{
    // Only left and right presses select; any other button leaves the selection as it was.
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    if (row < 0 || row >= PLANT_GRID_ROWS || column < 0 || column >= PLANT_GRID_COLUMNS)
        return;
    Sel_Row = row;
    Sel_Col = column;
    MSFlexGrid1->setCurrent(row, column);
    if (button == Qt::RightButton) {
        // The default action shows in bold, marking Insert in the popup.
        mnuRegPopup_->setDefaultAction(insert_);
        mnuRegPopup_->popup(QCursor::pos());
    }
}

void SIMULIATOR::gridClick()
{
    // A single click closes the editor and drops its text without storing it.
    Data_ZAD->hide();
    Data_ZAD->clear();
}

void SIMULIATOR::gridDblClick()
{
    // Row 0 holds the headers and a negative column is no cell, so neither opens the editor.
    if (Sel_Row <= 0 || Sel_Col < 0) {
        Data_ZAD->hide();
        return;
    }
    const QRect cell = MSFlexGrid1->cellRect(Sel_Row, Sel_Col);
    // cellRect is in viewport coordinates; mapping it into the editor's parent places the editor
    // exactly over the cell.
    const QPoint topLeft = MSFlexGrid1->viewport()->mapTo(Data_ZAD->parentWidget(), cell.topLeft());
    Data_ZAD->setGeometry(QRect(topLeft, cell.size()));
    Data_ZAD->clear();
    Data_ZAD->show();
    Data_ZAD->raise();
    Data_ZAD->setFocus();
    // The edited cell is kept apart from the selection, so a press elsewhere before Enter does not
    // change where the text is stored.
    SIM_Edit_Row = Sel_Row;
    SIM_Edit_Col = Sel_Col;
}

void SIMULIATOR::storeEdit()
{
    // plantStoreEdit returns the text to show when it accepts the edit, and nothing when it
    // refuses.
    const std::optional<QString> shown = plantStoreEdit(plant_, SIM_Edit_Row, SIM_Edit_Col, Data_ZAD->text(), reporter_);
    if (!shown)
        return; // refused: the editor stays for a correction
    MSFlexGrid1->setText(SIM_Edit_Row, SIM_Edit_Col, *shown);
    Data_ZAD->hide();
}

bool SIMULIATOR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Data_ZAD && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Each key typed in the editor first makes the grid's current cell bold.
        MSFlexGrid1->setBold(MSFlexGrid1->row(), MSFlexGrid1->col(), true);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            storeEdit();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

SIMULIATOR::~SIMULIATOR() = default;

void SIMULIATOR::mnuLoad_Click()
{
    // The dialog answers later; the QPointer lets the callback see whether the window was
    // destroyed in the meantime.
    QPointer<SIMULIATOR> self(this);
    reporter_.askOpenFile(this, {kObsFilter, CancelMode::Failure, {}}, [self](const OpenFileResult& r) {
        // An empty file name loads nothing.
        if (!self || r.fileName.isEmpty())
            return;
        const FileOutcome result = loadObsFile(r.fileName, self->plant_);
        reportFileOutcome(self->reporter_, result);
        // The grid is redrawn only after a successful load.
        if (result.ok)
            self->Draw_TABLICA();
    });
}

void SIMULIATOR::mnuSave_Click()
{
    QPointer<SIMULIATOR> self(this);
    reporter_.askSaveFile(this, {kObsFilter, CancelMode::Failure, {}}, project_.Project_Name, [self](const OpenFileResult& r) {
        if (!self || r.fileName.isEmpty())
            return;
        // The outcome is reported whether the save succeeded or not.
        const FileOutcome result = saveObsFile(r.fileName, self->plant_);
        reportFileOutcome(self->reporter_, result);
        if (result.ok)
            enterFolderOf(r.fileName);
    });
}

// Rewrites data rows 1 and up from the plant tables. Column 0 gets the row name, and every other
// cell gets its text, bold flag and background from plantGridCell. Row 0 keeps the headers the
// constructor set.
void SIMULIATOR::Draw_TABLICA()
{
    for (int r = 1; r < PLANT_GRID_ROWS; ++r) {
        MSFlexGrid1->setText(r, 0, plant_.SIM_Row_Name(r));
        for (int c = 1; c < PLANT_GRID_COLUMNS; ++c) {
            const PlantGridCell cell = plantGridCell(plant_, r, c);
            MSFlexGrid1->setText(r, c, cell.text);
            MSFlexGrid1->setBold(r, c, cell.bold);
            // The cell's background is read as an RGB value and converted by bgrFromColour before
            // the grid gets it.
            MSFlexGrid1->setBackColour(r, c, bgrFromColour(QColor::fromRgb(static_cast<QRgb>(cell.background))));
        }
    }
    // Row captions show whole; the column never gets narrower than designed.
    MSFlexGrid1->fitColWidth(0, kCaptionColumnWidth);
}

} // namespace tolmar
