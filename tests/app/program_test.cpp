/*
 * Builds the whole program from a fresh state and checks that assembly filled every part, then
 * loads each registered window to confirm it comes up hidden under its own name, and that
 * unloading all of them leaves none to be found.
 */
#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "platform/window_registry.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tolmar;

// The assembler makes every part; each window it registers loads on its first touch (or
// on that of a window that needs it), hidden, and unloads.
TEST(Assembler, MakesEveryPartAndRegistersWindowsThatLoadHidden)
{
    auto state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    {
        // The inner scope ends the program's lifetime before the posted deletions are flushed
        // below.
        Program p = assembleProgram(*state, windows, reporter);
        ASSERT_NE(p.window, nullptr);
        EXPECT_NE(p.windows, nullptr);
        EXPECT_NE(p.elements, nullptr);
        EXPECT_NE(p.openProject, nullptr);
        EXPECT_NE(p.screens, nullptr);
        EXPECT_NE(p.refresh, nullptr);
        EXPECT_NE(p.keys, nullptr);
        EXPECT_NE(p.commands, nullptr);

        const std::vector<FormOpener> all = windows.windows();
        EXPECT_FALSE(all.empty());
        for (const FormOpener& window : all) {
            SCOPED_TRACE(window.name());
            // get() loads the form on first touch, while find() only looks it up, so both must
            // name the same object.
            Form& f = window.get();
            EXPECT_EQ(window.find(), &f);
            EXPECT_EQ(f.formName(), QString::fromLatin1(window.name()));
            EXPECT_FALSE(f.isVisible());
        }
        windows.unloadAll();
        // The list taken before unloading still holds every opener, so each can be asked again.
        for (const FormOpener& window : all)
            EXPECT_EQ(window.find(), nullptr) << window.name();
    }
    // Runs the pending deferred deletions so the unloaded windows are actually destroyed before
    // the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
