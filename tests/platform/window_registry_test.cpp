/*
 * Tests WindowRegistry and its typed WindowOpener handles. A registered factory makes a Form only
 * when the form is first touched through get, show or showModal, and the same instance comes back
 * until unload runs its formUnload handler and schedules the widget for deletion. unloadAll works
 * through the loaded windows in registration order. RecordingForm logs each load and unload to the
 * shared events list, which each fixture test clears first, so the tests compare exact sequences.
 * Other cases cover the close box, modal opening that disables the opener, ownership through
 * transient parents, failures while opening, and an opener with no registry.
 */
#include "platform/timer.h"
#include "platform/window_registry.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// A log of load and unload calls shared by all forms; the fixture clears it before each test.
std::vector<QString> events;

class RecordingForm : public Form {
public:
    explicit RecordingForm(const QString& name) : Form(name, name + " caption") {}
    // An optional extra step run at the end of formUnload, used to call back into the registry
    // from inside the handler.
    std::function<void()> onUnload;

protected:
    void formLoad() override { events.push_back("load " + formName()); }
    void formUnload() override
    {
        events.push_back("unload " + formName());
        if (onUnload)
            onUnload();
    }
};

// Two window classes as a catalogue registers them: each names itself.
class FormA : public RecordingForm {
public:
    static constexpr const char* Name = "A";
    FormA() : RecordingForm(Name) {}
};

class FormB : public RecordingForm {
public:
    static constexpr const char* Name = "B";
    FormB() : RecordingForm(Name) {}
};

void flushDeletes()
{
    // Unloaded forms are deleted through deferred deletion; this delivers those pending events so
    // that QPointer checks see the forms gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WindowRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    WindowRegistry reg;
    // Registration only stores the factory, and the member order here puts A before B for
    // unloadAll.
    const WindowOpener<FormA> a = reg.add<FormA>([] { return std::make_unique<FormA>(); });
    const WindowOpener<FormB> b = reg.add<FormB>([] { return std::make_unique<FormB>(); });
};

} // namespace

TEST_F(WindowRegistryTest, TouchLoadsOnceAndLeavesTheWindowHidden)
{
    EXPECT_EQ(a.find(), nullptr);   // registering loads nothing
    FormA& first = a.get();
    FormA& again = a.get();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(a.find(), &first);
    EXPECT_EQ(events, std::vector<QString>{"load A"});
    EXPECT_TRUE(first.isLoaded());
    EXPECT_FALSE(first.isVisible());
    // A loaded form is a top-level window with no parent widget and the caption that RecordingForm
    // builds.
    EXPECT_EQ(first.parentWidget(), nullptr);
    EXPECT_EQ(first.windowTitle(), "A caption");
    EXPECT_EQ(b.find(), nullptr);
}

TEST_F(WindowRegistryTest, UnloadRunsTheHandlerThenDestroysAndALaterTouchLoadsAfresh)
{
    QPointer<Form> w = &a.show();
    ASSERT_TRUE(w->isVisible());
    // unload runs formUnload at once and empties the opener's slot, but the widget itself lives
    // until the deferred deletes run.
    a.unload();
    EXPECT_EQ(events, (std::vector<QString>{"load A", "unload A"}));
    EXPECT_EQ(a.find(), nullptr);
    flushDeletes();
    EXPECT_TRUE(w.isNull());

    a.unload();   // not loaded: nothing
    b.unload();   // never loaded: nothing
    EXPECT_EQ(events.size(), 2u);

    // The next touch after an unload calls the factory again and loads a new instance.
    FormA& fresh = a.get();
    EXPECT_EQ(events.back(), "load A");
    EXPECT_TRUE(fresh.isLoaded());

    // Every loaded window, in the order of registration.
    b.get();
    reg.unloadAll();
    EXPECT_EQ(events, (std::vector<QString>{"load A", "unload A", "load A", "load B", "unload A", "unload B"}));
    flushDeletes();
}

TEST_F(WindowRegistryTest, CloseBoxUnloadsUnlessTheWindowIsDisabled)
{
    Form& w = b.show();
    w.setEnabled(false);   // a dialog of it is open
    // While the form is disabled, close returns false and the form stays loaded, so no unload is
    // logged.
    EXPECT_FALSE(w.close());
    EXPECT_EQ(b.find(), &w);
    EXPECT_EQ(events, (std::vector<QString>{"load B"}));

    w.setEnabled(true);
    // Once the form is enabled again, the close box unloads it just as unload does.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(events, (std::vector<QString>{"load B", "unload B"}));
    EXPECT_EQ(b.find(), nullptr);
}

TEST_F(WindowRegistryTest, UnloadFromItsOwnHandlerRunsTheHandlerOnce)
{
    FormA& w = a.get();
    // A re-entrant case: the handler calls unload again and touches the opener, and neither may
    // run the handler a second time or load another instance.
    w.onUnload = [this] {
        a.unload();
        // Still loaded while its handler runs: touching does not load another.
        a.get();
    };
    a.unload();
    EXPECT_EQ(events, (std::vector<QString>{"load A", "unload A"}));
    // After the outer unload returns the slot is empty, even though get ran during the handler.
    EXPECT_EQ(a.find(), nullptr);
}

TEST_F(WindowRegistryTest, ModalWindowDisablesTheOpenerWhoseTimersKeepRunning)
{
    QWidget opener;
    opener.show();
    // The timer belongs to the opener, so disabling the opener must not stop its clock.
    Timer t(&opener, 5, true);
    int ticks = 0;
    t.setHandler([&] { ++ticks; });

    // showModal disables the opener rather than giving the form a parent, so the form stays
    // top-level and enabled.
    Form& w = a.showModal(opener);
    EXPECT_FALSE(opener.isEnabled());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(w.parentWidget(), nullptr);
    const int before = ticks;
    // Two more ticks within two seconds show that the disabled opener's timer is still firing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= before + 2; }, 2000));
    EXPECT_FALSE(opener.isEnabled());
}

TEST_F(WindowRegistryTest, LoadedWindowsGoWithTheRegistryWithoutTheirHandlers)
{
    QPointer<Form> w;
    {
        WindowRegistry local;
        // The opener comes from a registry that is about to go out of scope; get loads A while
        // that registry lives.
        w = &local.add<FormA>([] { return std::make_unique<FormA>(); }).get();
    }
    // Destroying the registry deletes its loaded forms without calling formUnload, so only the
    // load is logged.
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(events, std::vector<QString>{"load A"});
}

// Every way a window opens over another leaves it a dialog window of its opener's top-level
// window, which window managers keep above that window; its buttons stay as they were.
TEST(WindowOwners, WindowsOpenAsDialogsOfTheWindowThatOpenedThem)
{
    WindowRegistry reg;
    const WindowOpener<FormA> a = reg.add<FormA>([] { return std::make_unique<FormA>(); });
    const WindowOpener<FormB> b = reg.add<FormB>([] { return std::make_unique<FormB>(); });
    RecordingReporter reporter;
    QWidget main;
    main.show();
    reg.setMainWindow(&main);
    QWidget other;
    // A child control is passed as the opener in some cases, to check that the owner is resolved
    // to its top-level window.
    auto* inner = new QWidget(&other);   // a control of the opener, not its window
    other.show();

    struct Case {
        const char* how;
        std::function<QWidget&()> open;
        QWidget* owner;
    };
    QWidget plain;
    QWidget tool;
    // A tool window must keep its own type after showAbove instead of becoming a dialog.
    tool.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const Case cases[] = {
        {"show: the main window", [&]() -> QWidget& { return a.show(); }, &main},
        {"show over another window", [&]() -> QWidget& { return b.show(inner); }, &other},
        {"modal", [&]() -> QWidget& { return a.showModal(other); }, &other},
        {"dialog of a window",
         [&]() -> QWidget& {
             // openDialogOf passes the opener to the callback and returns the form the callback
             // opened.
             return *openDialogOf(*inner, [&](QWidget& o) -> Form& { return b.show(&o); }, reporter);
         },
         &other},
        {"a plain window shown above", [&]() -> QWidget& {
             showAbove(plain, inner);
             return plain;
         }, &other},
        {"a tool window stays a tool window", [&]() -> QWidget& {
             showAbove(tool, &main);
             return tool;
         }, &main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The modal and dialog cases disable other, so each case starts with it enabled again.
        other.setEnabled(true);
        QWidget& w = c.open();
        EXPECT_TRUE(w.isVisible());
        ASSERT_NE(w.windowHandle(), nullptr);
        // The new window's transient parent must be the native window of the owner's top-level
        // widget, not anything of the inner control.
        EXPECT_EQ(w.windowHandle()->transientParent(), c.owner->windowHandle());
        EXPECT_EQ(w.windowType(), &w == &tool ? Qt::Tool : Qt::Dialog);
        EXPECT_EQ(w.parentWidget(), nullptr);
        if (&w != &tool) {
            // Becoming a dialog must not remove the minimise, maximise and close buttons.
            EXPECT_TRUE(w.windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
        }
        // Loaded forms are cleared between cases so that each case's show loads a new window.
        reg.unloadAll();
        flushDeletes();
    }

    // A window placed before it is tied keeps its place; a shown one is shown again.
    plain.hide();
    QWidget placed;
    placed.move(123, 77);
    placed.show();
    // keepAbove on a window that is already placed and shown must keep its position and visibility
    // while setting its transient parent.
    keepAbove(placed, &main);
    EXPECT_TRUE(placed.isVisible());
    EXPECT_EQ(placed.pos(), QPoint(123, 77));
    EXPECT_EQ(placed.windowHandle()->transientParent(), main.windowHandle());
}

TEST_F(WindowRegistryTest, TypedOpenerShowsAndMakesAfresh)
{
    FormA& w = a.get();
    EXPECT_EQ(&a.show(), &w);
    EXPECT_TRUE(w.isVisible());

    QWidget owner;
    owner.show();
    FormA& fresh = a.fresh();   // the shown one is unloaded first
    EXPECT_EQ(events, (std::vector<QString>{"load A", "unload A", "load A"}));
    // showModal on the existing instance disables the owner without loading the form again.
    a.showModal(owner);
    EXPECT_FALSE(owner.isEnabled());
    EXPECT_TRUE(fresh.isVisible());
    // Unloading through the form itself also empties the opener's slot.
    fresh.unload();
    EXPECT_EQ(a.find(), nullptr);
    flushDeletes();
}

TEST_F(WindowRegistryTest, EmptyOpenerOpensNothing)
{
    // A default-constructed opener belongs to no registry; of its calls only get, which must
    // return a form, throws.
    const WindowOpener<FormA> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.find(), nullptr);
    none.unload(); // nothing
    EXPECT_THROW(none.get(), Fault);
    EXPECT_TRUE(events.empty());

    // A window that no registry loaded unloads nothing.
    FormA loose;
    // unload returns false for a form that no registry loaded, and it runs no handler.
    EXPECT_FALSE(loose.unload());
}

namespace {

// A window whose load handler fails.
class FailingForm : public RecordingForm {
public:
    static constexpr const char* Name = "Failing";
    FailingForm() : RecordingForm(Name) {}

protected:
    void formLoad() override
    {
        RecordingForm::formLoad();
        // The throw comes after the parent logs the load, so the log shows that the load was
        // attempted.
        throw Fault(Fault::Kind::BadValue, "the window cannot load");
    }
};

} // namespace

// A dialog that cannot be made, or whose load handler fails, leaves its opener enabled (a
// disabled window cannot be closed) and says why; nothing of it stays loaded.
TEST_F(WindowRegistryTest, ADialogThatFailsToOpenLeavesItsOpenerEnabled)
{
    // Three more openers on the fixture's registry, each failing in its own way: a factory that
    // throws, a formLoad that throws, and a factory that returns null.
    const WindowOpener<FormB> unmade = reg.add<FormB>([]() -> std::unique_ptr<FormB> {
        throw Fault(Fault::Kind::BadValue, "the window cannot be made");
    });
    const WindowOpener<FailingForm> failing = reg.add<FailingForm>([] { return std::make_unique<FailingForm>(); });
    const WindowOpener<FormB> empty = reg.add<FormB>([] { return std::unique_ptr<FormB>(); });
    struct Case {
        const char* how;
        std::function<Form&(QWidget&)> show;
        const char* message;
    };
    const Case cases[] = {
        {"factory", [&](QWidget& o) -> Form& { return unmade.show(&o); }, "the window cannot be made"},
        {"load handler", [&](QWidget& o) -> Form& { return failing.show(&o); }, "the window cannot load"},
        {"no window", [&](QWidget& o) -> Form& { return empty.show(&o); }, "window B could not be made"},
    };
    QWidget opener;
    opener.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        RecordingReporter reporter;
        // openDialogOf catches the failure, reports one message through the reporter and returns
        // null.
        EXPECT_EQ(openDialogOf(opener, c.show, reporter), nullptr);
        EXPECT_TRUE(opener.isEnabled());
        ASSERT_EQ(reporter.messages.size(), 1u);
        // The message must contain the failure's own text or, when the factory returned null, a
        // text naming window B.
        EXPECT_NE(reporter.messages[0].text.indexOf(QString::fromLatin1(c.message)), -1)
            << reporter.messages[0].text.toStdString();
        // close succeeds only because the opener was left enabled; it is shown again for the next
        // case.
        EXPECT_TRUE(opener.close());   // the opener can go
        opener.show();
    }
    // A form whose formLoad threw is not kept in the registry.
    EXPECT_EQ(failing.find(), nullptr);
    EXPECT_EQ(events, std::vector<QString>{"load Failing"});   // its unload handler never runs
    flushDeletes();

    // One that opens keeps its opener disabled until it leaves.
    RecordingReporter quiet;
    // A successful open returns the form the opener now holds and leaves the opener disabled.
    Form* dialog = openDialogOf(opener, [&](QWidget& o) -> Form& { return a.show(&o); }, quiet);
    ASSERT_EQ(dialog, a.find());
    EXPECT_FALSE(opener.isEnabled());
    EXPECT_TRUE(quiet.messages.empty());
    dialog->close();
    // Closing the dialog unloads it and enables the opener again.
    EXPECT_TRUE(opener.isEnabled());
    flushDeletes();
}
