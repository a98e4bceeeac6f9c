#pragma once
// What a designer window test works on: the tables, a main window and the window registry.
#include "designer/ui/element_dialogs.h"
#include "designer/ui/parameter_dialogs.h"
#include "designer/ui/rep_form.h"
#include "designer/ui/rep_grafik.h"
#include "designer/ui/tablycia.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/project_tables.h"
#include "model/trend_tables.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"

#include <QWidget>

#include <memory>
#include <optional>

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
    // The designer, once a test has registered it.
    WindowOpener<Rep_form> repForm;

    // The designer's links; its dialogs are registered in `registry` at the first call, each
    // made for the designer `repForm` opens.
    DesignerLinks links()
    {
        DesignerLinks l{*designer, *trends, *blocks, *catalogue, *project, &mainWindow};
        l.dialogs = dialogs();
        return l;
    }

    // The openers of the designer's dialogs, registered at the first call.
    const DesignerDialogs& dialogs()
    {
        if (!dialogs_) {
            DesignerTables* d = designer.get();
            dialogs_ = DesignerDialogs{
                registry.add<Text_Input>([this, d] { return std::make_unique<Text_Input>(*d, &form(), reporter); }),
                registry.add<Line_Rep>([this, d] { return std::make_unique<Line_Rep>(*d, &form(), reporter); }),
                registry.add<Rep_Image>([this, d] { return std::make_unique<Rep_Image>(*d, &form(), reporter); }),
                registry.add<Rep_Par>(
                    [this, d] { return std::make_unique<Rep_Par>(*d, form(), *blocks, *catalogue, reporter); }),
                registry.add<Coord_Setka>([this, d] { return std::make_unique<Coord_Setka>(*d, form(), reporter); }),
                registry.add<Rep_Grafik>([this, d] { return std::make_unique<Rep_Grafik>(*d, form(), reporter); }),
                registry.add<Tablycia>([this, d] { return std::make_unique<Tablycia>(*d, form(), reporter); }),
            };
        }
        return *dialogs_;
    }

private:
    std::optional<DesignerDialogs> dialogs_;

    Rep_form& form() { return repForm.get(); }
};

} // namespace tolmar::test
