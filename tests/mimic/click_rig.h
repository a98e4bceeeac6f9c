#pragma once
#include "mimic/element_clicks.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/click_state.h"
#include "model/plant_tables.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "model/screen_tables.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tolmar::test {

// Screen controls as the project loader places them, read back from the tables: a go-to
// label 10 pixels left of and 15 above its reference point, value labels and level bars
// at their own positions. Captions are whatever the test puts in.
class FakeClickView : public ClickView {
public:
    explicit FakeClickView(const ScreenTables& screens) : screens_(screens) {}

    void showTab(int tab) override { tabs.push_back(tab); }
    std::optional<QPoint> goLabelPos(int s, int j) const override
    {
        if (screens_.Go_Exist(s, j) <= 0)
            return std::nullopt;
        return QPoint(screens_.Go_X(s, j) - 10, screens_.Go_Y(s, j) - 15);
    }
    std::optional<QPoint> valueLabelPos(int s, int j) const override
    {
        if (screens_.Parametr_Exist(s, j) != 1)
            return std::nullopt;
        return QPoint(screens_.Parametr_X(s, j), screens_.Parametr_Y(s, j));
    }
    QString valueLabelCaption(int s, int j) const override
    {
        const auto it = captions.find({s, j});
        return it == captions.end() ? QString() : it->second;
    }
    std::optional<QRect> levelBarRect(int s, int j) const override
    {
        if (screens_.Level_Exist(s, j) != 1)
            return std::nullopt;
        return QRect(screens_.Level_X(s, j), screens_.Level_Y(s, j), screens_.Level_W(s, j), screens_.Level_H(s, j));
    }
    void showZoomMarker(int s, QPoint at) override { marker = std::make_pair(s, at); }
    void openSetPointDialog(const QString& entry) override { dialogs.push_back(entry); }

    std::vector<int> tabs;                            // tabs shown, in order
    std::map<std::pair<int, int>, QString> captions;  // value-label captions by (screen, item)
    std::optional<std::pair<int, QPoint>> marker;     // where the marker went
    std::vector<QString> dialogs;                     // entry texts of the dialog openings

private:
    const ScreenTables& screens_;
};

// A small controller: A_I 3, D_I 5, PID 50, COD 60, ALG 70, PRO 80, UNI 90, at bases
// far apart, and the tables of a 16-screen project.
struct ClickRig {
    static constexpr int kAI = 3, kDI = 5, kPID = 50, kCOD = 60, kALG = 70, kPRO = 80, kUNI = 90;

    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    std::unique_ptr<ScreenTables> screens = std::make_unique<ScreenTables>();
    std::unique_ptr<ProjectTables> project = std::make_unique<ProjectTables>();
    std::unique_ptr<PlantTables> plant = std::make_unique<PlantTables>();
    std::unique_ptr<ClickState> state = std::make_unique<ClickState>();
    ClickModel model{*blocks, *catalogue, *run, *screens, *project, *plant, *state};
    FakeClickView view{*screens};
    ElementClicks clicks{model, view};

    ClickRig()
    {
        buildCatalogue(*catalogue);
        place(kAI, A_I, 100);
        place(kDI, D_I, 200);
        place(kPID, PID, 300);
        place(kCOD, COD, 400);
        place(kALG, ALG, 600);
        place(kPRO, PRO, 1000);
        place(kUNI, UNI, 1200);
        project->Screens_Max = 16;
    }

    void place(int b, int type, int base)
    {
        blocks->Block_Type(b) = static_cast<int16_t>(type);
        blocks->Block_Base(b) = static_cast<int16_t>(base);
    }
    float& cell(int b, int k) { return blocks->cell(b, k); }

    // A go-to label at reference point (x, y) of the shown screen.
    void goLabel(int item, int target, int sp = 0, int x = 200, int y = 100)
    {
        const int s = run->Cur_Screen;
        screens->Go_Exist(s, item) = 1;
        screens->Go_Target(s, item) = static_cast<int16_t>(target);
        screens->Go_SP(s, item) = static_cast<int16_t>(sp);
        screens->Go_X(s, item) = static_cast<int16_t>(x);
        screens->Go_Y(s, item) = static_cast<int16_t>(y);
    }
    // A value label of the shown screen at (x, y) on output `out` of block b.
    void valueLabel(int item, int b, int out, int x, int y, const QString& caption = {})
    {
        const int s = run->Cur_Screen;
        screens->Parametr_Exist(s, item) = 1;
        screens->Parametr_Block(s, item) = static_cast<uint8_t>(b);
        screens->Parametr_Out(s, item) = static_cast<uint8_t>(out);
        screens->Parametr_X(s, item) = static_cast<int16_t>(x);
        screens->Parametr_Y(s, item) = static_cast<int16_t>(y);
        view.captions[{s, item}] = caption;
    }
};

} // namespace tolmar::test
