#pragma once
#include "model/plant_tables.h"
#include "model/project_tables.h"
#include "platform/menu_items.h"
#include "platform/window_registry.h"

#include <memory>

namespace tolmar {

// The plant simulator table window.
class SIMULIATOR : public Form {
    Q_OBJECT

public:
    SIMULIATOR(PlantTables& plant, const ProjectTables& project);
    ~SIMULIATOR() override;

    MenuItems& menus() { return *menus_; }

    // "&Відкрити": reads a plant table file; a complete file redraws the table.
    void mnuLoad_Click();
    // "&Зберегти": writes the plant table file, proposing the project's name.
    void mnuSave_Click();

    // Redraws the table from the plant tables.
    void Draw_TABLICA();

private:
    PlantTables& plant_;
    const ProjectTables& project_;
    std::unique_ptr<MenuItems> menus_;
};

} // namespace tolmar
