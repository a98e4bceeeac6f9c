#pragma once
// What a designer window test works on: the tables, a main window and the window registry.
#include "designer/ui/rep_form.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/project_tables.h"
#include "model/trend_tables.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"

#include <QWidget>

#include <memory>

namespace tolmar::test {

struct DesignerRig {
    std::unique_ptr<DesignerTables> designer = std::make_unique<DesignerTables>();
    std::unique_ptr<TrendTables> trends = std::make_unique<TrendTables>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    std::unique_ptr<ProjectTables> project = std::make_unique<ProjectTables>();
    QWidget mainWindow;
    RecordingReporter reporter;
    WindowRegistry registry;

    DesignerLinks links() { return DesignerLinks{*designer, *trends, *blocks, *catalogue, *project, &mainWindow}; }
};

} // namespace tolmar::test
