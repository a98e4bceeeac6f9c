/*
 * Opens each of the program's file dialogs through its menus or commands, lets a recording
 * reporter cancel it, and checks the filter text the dialog received. The fixture assembles the
 * whole program over a fresh AppState, and its destructor unloads every registered window and
 * flushes deferred deletes so that no window outlives the test. Each filter goes through
 * qtFileFilter and is split into entries on ";;". Each entry is parsed into glob patterns the way
 * a Qt dialog reads them, and those patterns must match the case's sample names and reject a text
 * file.
 */
#include "app/app_state.h"
#include "app/commands.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "emulator/ui/simuliator.h"
#include "model/catalogue.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "platform/window_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tolmar;

namespace {

// The patterns a Qt file dialog takes from one filter entry "text (pattern pattern)";
// nothing when the entry is not of that form.
QStringList dialogPatterns(const QString& entry)
{
    // The entry must end in a parenthesised run of pattern characters, and whatever comes before
    // it is the description. For "project file (*.prt *.PRT)", capture 2 is "*.prt *.PRT".
    static const QRegularExpression form(QStringLiteral("^(.*)\\(([a-zA-Z0-9_.,*? +;#\\-\\[\\]@{}/!<>$%&=^~:|]*)\\)$"));
    const QRegularExpressionMatch m = form.match(entry);
    if (!m.hasMatch())
        return {};
    // Skipping empty parts means doubled spaces never produce an empty pattern; "*.prt *.PRT"
    // gives two patterns.
    return m.captured(2).split(u' ', Qt::SkipEmptyParts);
}

class FileFilters : public ::testing::Test {
protected:
    ~FileFilters() override
    {
        // The flush runs after unloadAll so that windows scheduled with deleteLater are destroyed
        // while the registry and program members still exist.
        windows.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SIMULIATOR& plant()
    {
        // plant() relies on this menu item loading the simulator window, so get() has a window to
        // return.
        w->menus().item("mnu_SIMULIATOR").trigger();
        return program.windows->simulator.get();
    }

    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    // Members initialise in declaration order, so state, reporter and windows are built before
    // assembleProgram receives them.
    Program program = assembleProgram(*state, windows, reporter);
    std::unique_ptr<Config_SCADA>& w = program.window;
    RecordingReporter& messages = reporter;
};

} // namespace

// Every file dialog of the program, cancelled: its filter reaches the dialog as entries the
// dialog understands, and their patterns let through the program's files and nothing else.
TEST_F(FileFilters, EveryFilterReachesTheDialogAsAWorkingPattern)
{
    struct Case {
        const char* dialog;
        std::function<void()> open;
        const char* dialogFilter;
        QStringList accepted;
    };
    const Case cases[] = {
        {"project", [&] { w->menus().item("mnuLoad").trigger(); }, "project file (*.prt *.PRT)",
         {"demo.prt", "DEMO.PRT"}},
        {"flowchart",
         [&] {
             // Block 5 must be of type ALG for a right press on its map image to reach the
             // flowchart dialog; the press addresses block 5 at image index 5 + 8.
             state->blocks.Block_Type(5) = ALG;
             program.commands->Block_IMAGE_RightPress(5 + 8);
         },
         "P-CAD file (*.net)", {"alg.net"}},
        {"plant table open", [&] { plant().menus().item("mnuLoad").trigger(); }, "object file (*.obs)", {"p.obs"}},
        {"plant table save", [&] { plant().menus().item("mnuSave").trigger(); }, "object file (*.obs)", {"p.obs"}},
        {"trend page", [&] { w->menus().item("mnuGRAFIK").trigger(); }, "file (*.grf)", {"page.grf"}},
        {"journal page", [&] { w->menus().item("mnuJurnalOpen").trigger(); }, "file (*.jur)", {"page.jur"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // A fresh script that holds no answers cancels the dialog and records only the requests
        // made by this case's open().
        OpenFileScript& files = reporter.newFileScript(); // cancelled
        c.open();
        ASSERT_EQ(files.requests.size(), 1u);
        const QString qt = qtFileFilter(files.requests[0].filter);
        EXPECT_EQ(qt, QString::fromUtf8(c.dialogFilter));
        QStringList patterns;
        for (const QString& entry : qt.split(QStringLiteral(";;")))
            patterns << dialogPatterns(entry);
        // With no patterns, every QDir::match would be false and the "notes.txt" check would pass
        // vacuously.
        ASSERT_FALSE(patterns.isEmpty()) << qPrintable(qt);
        for (const QString& name : c.accepted)
            EXPECT_TRUE(QDir::match(patterns, name)) << qPrintable(name);
        EXPECT_FALSE(QDir::match(patterns, QStringLiteral("notes.txt")));
    }
}
