#include "app/windows.h"
#include "designer/ui/element_dialogs.h"
#include "designer/ui/tablycia.h"
#include "emulator/ui/simuliator.h"
#include "journal/journal_dialogs.h"
#include "report/report_window.h"
#include "tests/app/main_window_rig.h"
#include "trends/go_dialog.h"
#include "trends/grafik_sheet.h"

#include <QCoreApplication>
#include <set>
#include <string>
#include <gtest/gtest.h>

using namespace tolmar;
using namespace tolmar::test;

// Every window the program opens is a top-level window of its own, shown above the main
// window with its caption; its close box unloads it.
TEST(StandardWindows, EachOpensOnItsOwnAndItsCloseBoxUnloadsIt)
{
    MainWindowRig rig;
    rig.w->show();
    for (const FormOpener& window : rig.windows.windows()) {
        SCOPED_TRACE(window.name());
        Form& f = window.show();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.parentWidget(), nullptr);
        EXPECT_FALSE(f.windowTitle().isEmpty());
        EXPECT_TRUE(f.close());
        EXPECT_EQ(window.find(), nullptr);
        EXPECT_TRUE(rig.w->isEnabled());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The captions of the windows whose own tests leave them out.
TEST(StandardWindows, CaptionsAsTheUserSeesThem)
{
    MainWindowRig rig;
    using W = WindowCatalogue;
    const std::pair<FindWindow, const char*> cases[] = {
        {findWindow<&W::trendGo>, "Перехід"},
        {findWindow<&W::journalGo>, "Перехід"},
        {findWindow<&W::report>, "Звіт EXCEL Z7"},
        {findWindow<&W::journalFind>, "Пошук події по даті"},
        {findWindow<&W::trend>, "Графік"},
        {findWindow<&W::repImage>, "Картинка"},
        {findWindow<&W::lineRep>, "Лінія"},
        {findWindow<&W::textInput>, "Текст"},
        {findWindow<&W::simulator>, "СИМУЛЯТОР ОБ'ЄКТА"},
        {findWindow<&W::tablycia>, "Таблиця ЗВІТ"},
    };
    for (const FormOpener& window : rig.windows.windows())
        window.get();
    for (const auto& [find, caption] : cases) {
        const Form* f = find(*rig.program.windows);
        ASSERT_NE(f, nullptr) << caption;
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(caption)) << f->formName().toStdString();
    }
}

// Shown above the window that opens them, the dialogs and fixed-border windows ask the window
// manager for a title and a close box only; the sizeable windows for the minimise and
// maximise buttons too.
TEST(StandardWindows, EachShowsTheFrameButtonsItsWindowHas)
{
    const std::set<std::string> sizeable = {"Text_Input", "ALGORITM_Step", "Grafik_NEW_Z7_IO"};
    MainWindowRig rig;
    for (const FormOpener& window : rig.windows.windows()) {
        SCOPED_TRACE(window.name());
        Form& f = window.show();
        const bool sizes = sizeable.count(window.name()) > 0;
        const Qt::WindowFlags flags = f.windowFlags();
        EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
        EXPECT_EQ(flags.testFlags(Qt::WindowMinimizeButtonHint), sizes);
        EXPECT_EQ(flags.testFlags(Qt::WindowMaximizeButtonHint), sizes);
        window.unload();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
