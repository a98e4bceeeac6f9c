/*
 * Tests the ALGORITM trace window and the Debug_ALG debugger, both opened through WindowRegistry
 * openers over an AlgCallRig whose scanOnce runs the algorithm. The tests check captions, geometry
 * and controls, and what the trace window paints after a scan and after reopening. They also check
 * that a refresh loads no window. Clicks and typing in the debugger must reach the breakpoint
 * state in brk and the algorithm's ALG_Pause and trace counters, and closing the debugger must
 * reset its settings.
 */
#include "alg_call_rig.h"
#include "emulator/ui/alg_windows.h"
#include "emulator/ui/algoritm_step.h"
#include "emulator/ui/debug_alg.h"
#include "platform/window_registry.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tolmar;
using tolmar::test::AlgCallRig;

namespace {

// Both factories build windows holding references to *alg and *brk from the rig.
struct Windows : AlgCallRig {
    WindowRegistry reg;
    WindowOpener<ALGORITM_Step> trace = reg.add<ALGORITM_Step>([this] { return std::make_unique<ALGORITM_Step>(*alg); });
    WindowOpener<Debug_ALG> debugger =
        reg.add<Debug_ALG>([this] { return std::make_unique<Debug_ALG>(*alg, *brk); });
    ~Windows()
    {
        trace.unload();
        debugger.unload();
        // Flushes deferred deletes so that any window queued for deletion is gone while *alg and
        // *brk still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Debug_ALG& debug() { return debugger.show(); }
};

// Pixels in r that differ from the window's background.
int inkIn(const QImage& img, const QRect& r, QRgb back)
{
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != back)
                ++ink;
    return ink;
}

} // namespace

TEST(AlgWindows, CaptionsSizesAndControls)
{
    Windows w;
    Form& trace = w.trace.show();
    EXPECT_EQ(trace.windowTitle(), QStringLiteral("Програма АЛГОРИТМ"));
    EXPECT_EQ(trace.size(), QSize(770, 404));
    EXPECT_NE(trace.minimumSize(), trace.maximumSize()); // sizeable
    EXPECT_EQ(trace.parentWidget(), nullptr);

    Debug_ALG& d = w.debug();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Налагодження АЛГОРИТМ"));
    EXPECT_EQ(d.size(), QSize(348, 55));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(d.windowType(), Qt::Tool);
    EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(d.parentWidget(), nullptr);
    struct Control { QWidget* w; QRect geometry; QString text; };
    const Control controls[] = {
        {d.STOP, {22, 20, std::max(57, d.STOP->sizeHint().width()), 13}, d.STOP->text()}, // wider only to show its text
        {d.PAUSE, {88, 16, 45, 23}, d.PAUSE->text()},
        {d.STEP_ALG_INC, {150, 16, 83, 23}, d.STEP_ALG_INC->text()},
        {&d.CONTROL_ALG(3), {250, 16, 83, 23}, d.CONTROL_ALG(3).text()},
    };
    // Expected texts in the order of controls; the PAUSE field starts at 1.
    const char* expected[] = {"ПАУЗА", "1", "КРОК+", "ЦИКЛ+"};
    for (size_t i = 0; i < std::size(controls); ++i) {
        EXPECT_EQ(controls[i].w->geometry(), controls[i].geometry) << expected[i];
        EXPECT_EQ(controls[i].text, QString::fromUtf8(expected[i]));
    }
    EXPECT_FALSE(d.STOP->isChecked());
    EXPECT_EQ(d.CONTROL_ALG.count(), 1);
    EXPECT_TRUE(trace.isVisible()); // both stay open side by side
    EXPECT_TRUE(d.isVisible());
}

TEST(AlgWindows, TraceWindowPaintsTheLastRunFromTheTable)
{
    Windows w;
    w.scanOnce(); // steps 1 2 4 2 3
    // One scan must not create the trace window.
    EXPECT_EQ(w.trace.find(), nullptr); // the scan touches no widget
    Form& trace = w.trace.show();
    const QRgb back = trace.palette().color(QPalette::Window).rgb();
    // At each size the first row shows entries 0 to 4 only, so the drawing does not depend on the
    // window size.
    for (QSize size : {QSize(770, 404), QSize(300, 120), QSize(900, 500)}) {
        trace.resize(size);
        const QImage img = trace.grab().toImage();
        SCOPED_TRACE(size.width());
        EXPECT_GT(inkIn(img, {10, 10, 25, 15}, back), 0);  // entry 0
        EXPECT_GT(inkIn(img, {130, 10, 25, 15}, back), 0); // entry 4
        EXPECT_EQ(inkIn(img, {160, 10, 25, 15}, back), 0); // the terminator is not drawn
        EXPECT_EQ(inkIn(img, {10, 26, 25, 15}, back), 0);  // nor a second row
    }
    // Closed and reopened while stopped: the whole table, the second row included.
    trace.close();
    EXPECT_EQ(w.trace.find(), nullptr);
    Form& again = w.trace.show();
    const QImage img = again.grab().toImage();
    // Reopened while stopped, the cell after the terminator and a cell far down the table are both
    // drawn.
    EXPECT_GT(inkIn(img, {160, 10, 25, 15}, back), 0);
    EXPECT_GT(inkIn(img, {730, 295, 25, 15}, back), 0);
}

TEST(AlgWindows, RefreshLoadsNothing)
{
    Windows w;
    w.scanOnce();
    // A window that was never loaded stays unloaded after a refresh.
    refreshAlgTraceWindow(w.trace.find());
    EXPECT_EQ(w.trace.find(), nullptr);
    w.trace.get(); // loaded, hidden
    refreshAlgTraceWindow(w.trace.find());
    // A loaded but hidden window stays hidden.
    EXPECT_FALSE(w.trace.find()->isVisible());
}

TEST(AlgWindows, DebuggerControlsDriveTheBreakpoint)
{
    Windows w;
    w.scanOnce(); // trace 0 1 3 1 2 0
    Debug_ALG& d = w.debug();

    d.PAUSE->selectAll();
    QTest::keyClicks(d.PAUSE, QStringLiteral("4"));
    EXPECT_EQ(w.brk->PAUSE, QStringLiteral("4"));
    QTest::mouseClick(d.STOP, Qt::LeftButton);
    EXPECT_TRUE(w.brk->STOP);
    w.scanOnce();
    // With STOP ticked and PAUSE 4, the scan halts with ALG_Pause 1 after 3 trace entries.
    EXPECT_EQ(w.alg->ALG_Pause, 1);
    EXPECT_EQ(w.alg->ALG_Trace_Count, 3);

    QTest::mouseClick(d.STOP, Qt::LeftButton); // unticking releases and disarms
    EXPECT_FALSE(w.brk->STOP);
    EXPECT_EQ(w.alg->ALG_Pause, 0);
    w.scanOnce();
    // Released, the next scan runs all 5 entries.
    EXPECT_EQ(w.alg->ALG_Trace_Count, 5);

    w.alg->ALG_Pause = 1;
    QTest::mouseClick(d.STOP, Qt::LeftButton); // ticking releases as well
    EXPECT_TRUE(w.brk->STOP);
    EXPECT_EQ(w.alg->ALG_Pause, 0);

    QStringList shown;
    for (int i = 0; i < 6; ++i) {
        QTest::mouseClick(d.STEP_ALG_INC, Qt::LeftButton);
        shown << d.PAUSE->text();
    }
    // Each step click puts the next stop point into PAUSE, and brk->PAUSE follows the last one
    // shown.
    EXPECT_EQ(shown, (QStringList{"2", "4", "2", "3", "1", "4"}));
    EXPECT_EQ(w.brk->PAUSE, QStringLiteral("4"));
    QTest::mouseClick(&d.CONTROL_ALG(3), Qt::LeftButton);
    // CONTROL_ALG(3) rewinds the trace index to 0 and leaves PAUSE as it was.
    EXPECT_EQ(w.alg->ALG_Trace_Index, 0);
    EXPECT_EQ(d.PAUSE->text(), QStringLiteral("4"));
}

TEST(AlgWindows, ClosingTheDebuggerResetsItsSettingsButKeepsTheHold)
{
    Windows w;
    w.scanOnce();
    Debug_ALG& d = w.debug();
    d.PAUSE->setText(QStringLiteral("2"));
    QTest::mouseClick(d.STOP, Qt::LeftButton);
    w.scanOnce();
    ASSERT_EQ(w.alg->ALG_Pause, 1);

    d.close();
    EXPECT_EQ(w.debugger.find(), nullptr);
    EXPECT_FALSE(w.brk->STOP);
    // Closing puts STOP and PAUSE back to unticked and 1.
    EXPECT_EQ(w.brk->PAUSE, QStringLiteral("1"));
    w.scanOnce();
    // The hold set before closing survives a further scan.
    EXPECT_EQ(w.alg->ALG_Pause, 1);
    EXPECT_EQ(w.alg->ALG_Trace_Index, 0);

    Debug_ALG& again = w.debug();
    EXPECT_FALSE(again.STOP->isChecked());
    EXPECT_EQ(again.PAUSE->text(), QStringLiteral("1"));
    QTest::mouseClick(again.STEP_ALG_INC, Qt::LeftButton);
    // A step click on the reopened window releases the hold, and the next scan runs all 5 entries.
    EXPECT_EQ(w.alg->ALG_Pause, 0);
    w.scanOnce();
    EXPECT_EQ(w.alg->ALG_Trace_Count, 5);
}
