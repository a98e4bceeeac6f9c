#include "designer/ui/rep_form.h"
#include "main_window_rig.h"
#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "trends/grafik_sheet.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolmar;
using tolmar::test::MainWindowRig;

namespace {

class ReportFormOpen : public ::testing::Test, protected MainWindowRig {
protected:
    ~ReportFormOpen() override { QDir::setCurrent(folder); }
    QString folder = QDir::currentPath();
    RecordingReporter& messages = reporter;
};

} // namespace

// Opening a form redraws its trend page on the report graph through the trend window,
// which loads without being shown.
TEST_F(ReportFormOpen, RedrawsTheGraphThroughTheHiddenTrendWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.ref"));
    w->menus().item("mnuReportList").trigger();
    auto& form = program.windows->reportForm.get();
    state->trends.GRAFIK_Group = 4;
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(path);
        form.menus().item("nmu_save_rep").trigger();
    }
    ASSERT_EQ(program.windows->trend.find(), nullptr);
    state->trends.GRAFIK_Group = 0;
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(path);
        form.menus().item("mnu_open").trigger();
    }
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(state->trends.GRAFIK_Group, 4);
    ASSERT_NE(program.windows->trend.find(), nullptr);
    EXPECT_FALSE(visible(program.windows->trend.find()));
    EXPECT_EQ(state->trends.GRAFIK_To_Rep, 0);
    bool header = false;
    for (const auto& p : form.Grafik_Rep->printed())
        header = header || p.text == QStringLiteral("5"); // the group, shown from 1
    EXPECT_TRUE(header);
    EXPECT_TRUE(form.locked());
}

// Opening draws the chart's frame twice on the cleared graph (the empty chart, then the chart
// with its pens): its header and pen names show as the graph frame placed from the menu,
// drawn once, shows them.
TEST_F(ReportFormOpen, TheOpenedGraphShowsItsTextsAsTheFrameDrawnOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.ref"));
    TrendTables& t = state->trends;
    const std::uint32_t colours[] = {0x0000FF, 0x008000, 0xFF0000, 0xFF00FF};
    for (int p = 0; p < 4; ++p) {
        t.GRAFIK_Param(p) = static_cast<int16_t>(p);
        t.GRAFIK_Color(p + 1) = static_cast<int32_t>(colours[p]);
        t.GRAFIK_Max(p) = 100.0f;
        state->blocks.Block_Text(p + 1) = QStringLiteral("Температура %1").arg(p + 1);
    }
    state->blocks.Block_Text(33) = QStringLiteral("Сушарка");
    w->menus().item("mnuReportList").trigger();
    auto& form = program.windows->reportForm.get();
    form.menus().item("mnu_Grafik").trigger();
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(path);
        form.menus().item("nmu_save_rep").trigger();
    }
    const auto open = [&] {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(path);
        form.menus().item("mnu_open").trigger();
        return form.Grafik_Rep->image().copy();
    };
    open(); // leaves the graph's font at size 10, as every opening does
    form.menus().item("mnu_Grafik").trigger();
    const QImage frame = form.Grafik_Rep->image().copy();
    const QImage opened = open();
    EXPECT_EQ(open(), opened);
    EXPECT_TRUE(messages.messages.empty());

    // "Група - " takes the colour the graph was left in, which differs; the rest does not.
    const QRect title(180, 0, 205, 18), group(438, 0, 190, 18), names(655, 110, 100, 190);
    for (const QRect& r : {title, group, names})
        EXPECT_EQ(opened.copy(r), frame.copy(r)) << r.x() << "," << r.y();
}
