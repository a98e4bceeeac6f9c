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
        OpenFileScript files;
        files.answer(path);
        form.menus().item("nmu_save_rep").trigger();
    }
    ASSERT_EQ(program.windows->trend.find(), nullptr);
    state->trends.GRAFIK_Group = 0;
    {
        OpenFileScript files;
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
