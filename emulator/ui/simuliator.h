#pragma once
#include "model/plant_tables.h"
#include "model/project_tables.h"
#include "platform/grid.h"
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"

#include <QLineEdit>
#include <memory>

namespace tolmar {

// The plant picture window shown by "&Схема".
class Object : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "Object";
    Object();

protected:
    void formLoad() override;
};

// The plant simulator table window.
class SIMULIATOR : public Form {
    Q_OBJECT

public:
    static constexpr const char* Name = "SIMULIATOR";
    // `object` opens the scheme picture "Об'єкт".
    SIMULIATOR(PlantTables& plant, const ProjectTables& project, Reporter& reporter,
               WindowOpener<Object> object = {});
    ~SIMULIATOR() override;

    MenuItems& menus() { return *menus_; }

    // "&Відкрити": reads a plant table file; a complete file redraws the table.
    void mnuLoad_Click();
    // "&Зберегти": writes the plant table file, proposing the project's name.
    void mnuSave_Click();

    // Redraws the table from the plant tables.
    void Draw_TABLICA();

    // "&Видалити рядок" / "&Вставити рядок" on the selected row; nothing without one.
    void mnu_Delet_Line_SIM_Click();
    void mnu_Ins_Line_SIM_Click();
    // "&Схема": shows the plant picture window.
    void mnuSCHEMA_Click();

    // Grid mouse events at grid row and column.
    void gridMouseDown(int row, int column, Qt::MouseButton button);
    void gridClick();
    void gridDblClick();

    int selectedRow() const { return Sel_Row; }
    int selectedColumn() const { return Sel_Col; }

    Grid* MSFlexGrid1 = nullptr;
    QLineEdit* Data_ZAD = nullptr; // the in-place cell editor

protected:
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowOpener<Object> object_;
    void storeEdit();

    // This window's own selection; -1 = none yet.
    int Sel_Row = -1;
    int Sel_Col = -1;
    int SIM_Edit_Row = -1;
    int SIM_Edit_Col = -1;
    bool dblClickHeld_ = false; // a double click's button is still down
    QMenu* mnuRegPopup_ = nullptr;
    QAction* insert_ = nullptr;

    PlantTables& plant_;
    const ProjectTables& project_;
    Reporter& reporter_;
    std::unique_ptr<MenuItems> menus_;
};

} // namespace tolmar
