#include "platform/timer.h"
#include "platform/window_registry.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

std::vector<QString> events;

class RecordingForm : public Form {
public:
    explicit RecordingForm(const QString& name) : Form(name, name + " caption") {}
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

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WindowRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        for (const char* n : {"A", "B"}) {
            const QString name = QString::fromLatin1(n);
            reg.add(name, [name] { return std::make_unique<RecordingForm>(name); });
        }
    }
    WindowRegistry reg;
};

} // namespace

TEST_F(WindowRegistryTest, TouchLoadsOnceAndLeavesTheWindowHidden)
{
    EXPECT_FALSE(reg.isLoaded("A"));
    Form& first = reg.touch("A");
    Form& again = reg.touch("A");
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(events, std::vector<QString>{"load A"});
    EXPECT_TRUE(reg.isLoaded("A"));
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.parentWidget(), nullptr);
    EXPECT_EQ(first.windowTitle(), "A caption");
    EXPECT_FALSE(reg.isLoaded("B"));
}

TEST_F(WindowRegistryTest, UnloadRunsTheHandlerThenDestroysAndALaterTouchLoadsAfresh)
{
    QPointer<Form> w = &reg.show("A");
    ASSERT_TRUE(w->isVisible());
    reg.unload("A");
    EXPECT_EQ(events, (std::vector<QString>{"load A", "unload A"}));
    EXPECT_FALSE(reg.isLoaded("A"));
    flushDeletes();
    EXPECT_TRUE(w.isNull());

    reg.unload("A");   // not loaded: nothing
    reg.unload("B");   // never loaded: nothing
    EXPECT_EQ(events.size(), 2u);

    Form& fresh = reg.touch("A");
    EXPECT_EQ(events.back(), "load A");
    EXPECT_TRUE(fresh.isLoaded());
}

TEST_F(WindowRegistryTest, CloseBoxUnloadsUnlessTheWindowIsDisabled)
{
    Form& b = reg.show("B");
    b.setEnabled(false);   // a dialog of it is open
    EXPECT_FALSE(b.close());
    EXPECT_TRUE(reg.isLoaded("B"));
    EXPECT_EQ(events, (std::vector<QString>{"load B"}));

    b.setEnabled(true);
    EXPECT_TRUE(b.close());
    EXPECT_EQ(events, (std::vector<QString>{"load B", "unload B"}));
    EXPECT_FALSE(reg.isLoaded("B"));
}

TEST_F(WindowRegistryTest, UnloadFromItsOwnHandlerRunsTheHandlerOnce)
{
    auto& w = reg.get<RecordingForm>("A");
    w.onUnload = [this] {
        reg.unload("A");
        // Still loaded while its handler runs: touching does not load another.
        reg.touch("A");
    };
    reg.unload("A");
    EXPECT_EQ(events, (std::vector<QString>{"load A", "unload A"}));
    EXPECT_FALSE(reg.isLoaded("A"));
}

TEST_F(WindowRegistryTest, UnknownNamesAndWrongClassesRaiseFaults)
{
    EXPECT_THROW(reg.touch("Nope"), Fault);
    EXPECT_THROW(reg.get<QWidget>("Nope"), Fault);
    reg.unload("Nope");
    reg.add("Plain", [] { return std::make_unique<Form>("Plain", "Plain"); });
    EXPECT_THROW(reg.get<RecordingForm>("Plain"), Fault);
    EXPECT_TRUE(reg.isLoaded("Plain"));
}

TEST_F(WindowRegistryTest, ModalWindowDisablesTheOpenerWhoseTimersKeepRunning)
{
    QWidget opener;
    opener.show();
    Timer t(&opener, 5, true);
    int ticks = 0;
    t.setHandler([&] { ++ticks; });

    Form& w = reg.showModal("A", opener);
    EXPECT_FALSE(opener.isEnabled());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(w.parentWidget(), nullptr);
    const int before = ticks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= before + 2; }, 2000));
    EXPECT_FALSE(opener.isEnabled());
}

TEST_F(WindowRegistryTest, LoadedWindowsGoWithTheRegistryWithoutTheirHandlers)
{
    QPointer<Form> w;
    {
        WindowRegistry local;
        local.add("C", [] { return std::make_unique<RecordingForm>("C"); });
        w = &local.touch("C");
    }
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(events, std::vector<QString>{"load C"});
}

// Every way a window opens over another leaves it a dialog window of its opener's top-level
// window, which window managers keep above that window; its buttons stay as they were.
TEST(WindowOwners, WindowsOpenAsDialogsOfTheWindowThatOpenedThem)
{
    WindowRegistry reg;
    for (const char* n : {"A", "B"}) {
        const QString name = QString::fromLatin1(n);
        reg.add(name, [name] { return std::make_unique<RecordingForm>(name); });
    }
    QWidget main;
    main.show();
    reg.setMainWindow(&main);
    QWidget other;
    auto* inner = new QWidget(&other);   // a control of the opener, not its window
    other.show();

    struct Case {
        const char* how;
        std::function<QWidget&()> open;
        QWidget* owner;
    };
    QWidget plain;
    QWidget tool;
    tool.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const Case cases[] = {
        {"show: the main window", [&]() -> QWidget& { return reg.show("A"); }, &main},
        {"show over another window", [&]() -> QWidget& { return reg.show("B", inner); }, &other},
        {"modal", [&]() -> QWidget& { return reg.showModal("A", other); }, &other},
        {"dialog of a window",
         [&]() -> QWidget& { return *openDialogOf(*inner, [&](QWidget& o) -> Form& { return reg.show("B", &o); }); },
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
        other.setEnabled(true);
        QWidget& w = c.open();
        EXPECT_TRUE(w.isVisible());
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_EQ(w.windowHandle()->transientParent(), c.owner->windowHandle());
        EXPECT_EQ(w.windowType(), &w == &tool ? Qt::Tool : Qt::Dialog);
        EXPECT_EQ(w.parentWidget(), nullptr);
        if (&w != &tool) {
            EXPECT_TRUE(w.windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
        }
        reg.unload("A");
        reg.unload("B");
        flushDeletes();
    }

    // A window placed before it is tied keeps its place; a shown one is shown again.
    plain.hide();
    QWidget placed;
    placed.move(123, 77);
    placed.show();
    keepAbove(placed, &main);
    EXPECT_TRUE(placed.isVisible());
    EXPECT_EQ(placed.pos(), QPoint(123, 77));
    EXPECT_EQ(placed.windowHandle()->transientParent(), main.windowHandle());
}

namespace {

// A window class as the catalogue registers one: it names itself.
class NamedForm : public RecordingForm {
public:
    static constexpr const char* Name = "Named";
    NamedForm() : RecordingForm(Name) {}
};

} // namespace

TEST_F(WindowRegistryTest, TypedOpenerLoadsShowsAndMakesAfresh)
{
    const WindowOpener<NamedForm> opener = reg.add<NamedForm>([] { return std::make_unique<NamedForm>(); });
    ASSERT_TRUE(opener);
    EXPECT_EQ(opener.find(), nullptr);   // registering loads nothing
    NamedForm& w = opener.get();
    EXPECT_EQ(opener.find(), &w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(&opener.show(), &w);
    EXPECT_TRUE(w.isVisible());

    QWidget owner;
    owner.show();
    NamedForm& fresh = opener.fresh();   // the shown one is unloaded first
    EXPECT_EQ(events, (std::vector<QString>{"load Named", "unload Named", "load Named"}));
    opener.showModal(owner);
    EXPECT_FALSE(owner.isEnabled());
    EXPECT_TRUE(fresh.isVisible());
    fresh.unload();
    EXPECT_EQ(opener.find(), nullptr);
    flushDeletes();
}

TEST_F(WindowRegistryTest, EmptyOrReplacedOpenerOpensNothing)
{
    const WindowOpener<NamedForm> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.find(), nullptr);
    none.unload(); // nothing
    EXPECT_THROW(none.get(), Fault);

    // A window replaced by name is no longer of the opener's class.
    const WindowOpener<NamedForm> opener = reg.add<NamedForm>([] { return std::make_unique<NamedForm>(); });
    reg.add("Named", [] { return std::make_unique<RecordingForm>("Named"); });
    EXPECT_THROW(opener.get(), Fault);
    EXPECT_TRUE(events.empty());

    // A window that no registry loaded unloads nothing.
    NamedForm loose;
    EXPECT_FALSE(loose.unload());
}
