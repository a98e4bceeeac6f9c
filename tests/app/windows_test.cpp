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
