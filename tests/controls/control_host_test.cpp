/*
 * Tests the control host and its on-disk registry: creating the two control classes by identifier,
 * reading and setting properties by name or dispatch number, cloning and copying through saved
 * state, sizing, and delivering mouse and property events to handlers by name. The registry tests
 * run the registration tool as a child process against temporary folders, then check the records
 * it writes, how the host chooses between folders and how it reports missing, damaged or unknown
 * classes. Fixture tests start from the build tree's registry; the ControlRegistry tests set and
 * clear TOLMAR_CONTROLS themselves.
 */
#include "platform/control_host/control_host.h"
#include "controls/common/registry.h"
#include "tests/controls/test_support.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace controls = tolmar::controls;
using controls_test::kUntouched;
using controls_test::rendered;
using tolmar::controlClassId;
using tolmar::ControlCopier;
using tolmar::ControlEvent;
using tolmar::moveControl;
using tolmar::restoreControl;
using tolmar::saveControl;

namespace {

const QString kSignal = QString::fromLatin1(controls::kSignalClassId);
const QString kContora = QString::fromLatin1(controls::kContoraClassId);

// Exit code of one run of the registration tool and everything it printed.
struct RegctlRun {
    int exitCode;
    QString output;
};

// Runs the tool with TOLMAR_CONTROLS pointing at the given registry folder, keeping the rest of
// the caller's environment, and merges standard output and error so a test can search either for a
// message.
RegctlRun regctl(const QStringList& args, const QString& registry)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TOLMAR_CONTROLS", registry);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TOLMAR_REGCTL), args);
    // The test blocks here until the tool exits or 30 seconds pass.
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError())};
}

// Host tests read the build tree's registry unless they set their own; each makes its
// controls through a host of its own.
class ControlHost : public ::testing::Test {
protected:
    // Set before each test so the fixture's host reads the registry built with the tests; cleared
    // afterwards so tests that choose other folders start without it.
    void SetUp() override { qputenv("TOLMAR_CONTROLS", TOLMAR_BUILD_CONTROLS_REGISTRY); }
    void TearDown() override { qunsetenv("TOLMAR_CONTROLS"); }

    // On failure this records a failed expectation carrying the host's error and returns null, so
    // callers still check the pointer before using it.
    std::unique_ptr<QWidget> create(const QString& classId)
    {
        QString error;
        std::unique_ptr<QWidget> w(host.create(classId, nullptr, &error));
        EXPECT_TRUE(w) << qPrintable(error);
        return w;
    }

    // Each fixture test gets its own host, which matters because a host refuses to clone controls
    // another host made.
    tolmar::ControlHost host;
};

} // namespace

TEST_F(ControlHost, CreatesBothClassesAndSetsPropertiesByDispatchNumber)
{
    auto s = create(kSignal);
    ASSERT_TRUE(s);
    EXPECT_EQ(controlClassId(s.get()), kSignal);
    // The ProgId is read from the widget's own meta-object class info, not from the registry
    // record.
    EXPECT_EQ(QString(s->metaObject()->classInfo(s->metaObject()->indexOfClassInfo("ProgId")).value()),
              "Signal_Z7.Signal");
    EXPECT_EQ(host.property(s.get(), "ForeColor").toInt(), 0); // new instance
    QString error;
    // For Signal the reads below tie 0x68030002 to Type_Signal, 0x68030000 to ForeColor and
    // 0x68030001 to Border_Style.
    EXPECT_TRUE(host.setProperty(s.get(), 0x68030002u, 2, &error)) << qPrintable(error);
    EXPECT_TRUE(host.setProperty(s.get(), 0x68030000u, 0x80000008u, &error)) << qPrintable(error);
    // A double 1.0 is accepted and Border_Style reads back as the whole number 1.
    EXPECT_TRUE(host.setProperty(s.get(), 0x68030001u, 1.0, &error)) << qPrintable(error);
    EXPECT_EQ(host.property(s.get(), "Type_Signal").toInt(), 2);
    EXPECT_EQ(host.property(s.get(), 0x68030000u).toInt(), qint32(0x80000008u));
    EXPECT_EQ(host.property(s.get(), "Border_Style").toInt(), 1);

    // What does not fit is refused and changes nothing.
    EXPECT_FALSE(host.setProperty(s.get(), 0x68030002u, 256, &error));
    EXPECT_FALSE(host.setProperty(s.get(), "Type_Signal", "x", &error));
    EXPECT_EQ(host.property(s.get(), "Type_Signal").toInt(), 2);
    EXPECT_FALSE(host.setProperty(s.get(), 0x68030009u, 1, &error));
    // An unknown dispatch number is refused with its hex digits in the error, and reading it gives
    // an invalid QVariant.
    EXPECT_TRUE(error.contains("68030009")) << qPrintable(error);
    EXPECT_FALSE(host.property(s.get(), 0x68030009u).isValid());

    auto c = create(kContora);
    ASSERT_TRUE(c);
    // For Contora the dispatch numbers run from 0x68030000 for Shape to 0x68030005 for BackColor;
    // each is checked by name lookup and by a set that reads back the same value.
    const struct {
        quint32 id;
        const char* name;
        int value;
    } contora[] = {{0x68030000u, "Shape", 3}, {0x68030001u, "BorderColor", 0xFF},
                   {0x68030002u, "BorderWidth", 2}, {0x68030003u, "BorderStyle", 4},
                   {0x68030004u, "BackStyle", 0}, {0x68030005u, "BackColor", 0xFF00}};
    for (const auto& p : contora) {
        EXPECT_EQ(host.propertyName(c.get(), p.id), QLatin1String(p.name));
        EXPECT_TRUE(host.setProperty(c.get(), p.id, p.value, &error)) << qPrintable(error);
        EXPECT_EQ(host.property(c.get(), p.name).toInt(), p.value) << p.name;
    }
    // Shape 9 is refused by number as it is by name, and the earlier 3 stays.
    EXPECT_FALSE(host.setProperty(c.get(), 0x68030000u, 9, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(host.property(c.get(), "Shape").toInt(), 3);
}

TEST_F(ControlHost, ClonesThroughThePatternsSavedState)
{
    auto pattern = create(kSignal);
    // The pattern gets values a new instance lacks, so the copy can only have them from the
    // pattern.
    host.setProperty(pattern.get(), "Type_Signal", 3);
    host.setProperty(pattern.get(), "ForeColor", 0x00FF00);
    QString error;
    std::unique_ptr<QWidget> copy(host.clone(pattern.get(), nullptr, &error));
    ASSERT_TRUE(copy) << qPrintable(error);
    EXPECT_EQ(host.property(copy.get(), "Type_Signal").toInt(), 3);
    EXPECT_EQ(host.property(copy.get(), "ForeColor").toInt(), 0x00FF00);

    // Shapes keep the pattern's fill settings under the three sets of the project loader.
    auto shape = create(kContora);
    // BackStyle 0, width 3 and colour 255 are set on the pattern; the clone then has colour, width
    // and shape overwritten by number, so only BackStyle still comes from the pattern.
    host.setProperty(shape.get(), "BackStyle", 0);
    host.setProperty(shape.get(), "BorderWidth", 3);
    host.setProperty(shape.get(), "BorderColor", 255);
    std::unique_ptr<QWidget> element(host.clone(shape.get(), nullptr, &error));
    ASSERT_TRUE(element) << qPrintable(error);
    host.setProperty(element.get(), 0x68030001u, 0xFF0000);
    host.setProperty(element.get(), 0x68030002u, 1);
    host.setProperty(element.get(), 0x68030000u, 0);
    moveControl(element.get(), 0, 0, 40, 30);
    EXPECT_EQ(host.property(element.get(), "BackStyle").toInt(), 0);
    const QImage img = rendered(*element);
    // The centre stays untouched because the cloned BackStyle 0 draws no fill, and (0, 15) shows
    // the border colour 0xFF0000 as blue, the high byte being the blue part.
    EXPECT_EQ(img.pixel(20, 15), kUntouched);
    EXPECT_EQ(img.pixel(0, 15), qRgb(0, 0, 255));

    controls::PropertyBag bag;
    EXPECT_TRUE(saveControl(element.get(), bag));
    // A bag saved from a valid control is spoiled with Shape 9, so restoreControl must pass on the
    // shape's own refusal.
    bag.write("Shape", 9, 0);
    EXPECT_FALSE(restoreControl(element.get(), bag, &error));
    EXPECT_FALSE(error.isEmpty());

    QWidget plain;
    // A widget the host did not create has no class to clone from, so clone returns null.
    EXPECT_EQ(host.clone(&plain, nullptr, &error), nullptr);
}

TEST_F(ControlHost, MoveRunsTheSizeHookAtOnceWhileHidden)
{
    auto s = create(kSignal);
    int resizes = 0;
    // Counts Resize events reaching the control and lets every event through.
    struct Counter : QObject {
        int* n;
        explicit Counter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            *n += e->type() == QEvent::Resize ? 1 : 0;
            return false;
        }
    } counter(&resizes);
    s->installEventFilter(&counter);
    ASSERT_FALSE(s->isVisible());
    moveControl(s.get(), 5, 6, 60, 60);
    // Exactly one Resize arrives during moveControl itself, although the control was never shown,
    // so the size hook does not wait for the widget to become visible.
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(s->geometry(), QRect(5, 6, 60, 60));
    const QImage img = rendered(*s);
    // The pixel near the bottom-right corner of the new 60 by 60 size is black, so the drawing was
    // laid out for the new size by the move alone.
    EXPECT_EQ(img.pixel(55, 55), qRgb(0, 0, 0)); // the black square fills the new size
}

TEST_F(ControlHost, EventsReachHandlersWithTheirArguments)
{
    auto c = create(kContora);
    moveControl(c.get(), 0, 0, 50, 40);
    QStringList seen;
    QObject context;
    // Writes every field of each event into one line, so the expected list checks name, button,
    // shift, x, y and property name together, in firing order.
    auto record = [&](const ControlEvent& e) {
        seen << QString("%1 %2 %3 %4 %5 %6").arg(e.name).arg(e.button).arg(e.shift).arg(e.x).arg(e.y).arg(e.property);
    };
    for (const char* name : {"Click", "MouseDown", "MouseUp", "PropertyChanged"})
        EXPECT_TRUE(host.connectEvents(c.get(), {name}, &context, record)) << name;
    // A name the control has no event for connects nothing and returns false.
    EXPECT_FALSE(host.connectEvents(c.get(), {"Explode"}, &context, record));

    controls_test::ShownHost shown(*c);
    QTest::mouseClick(shown.handle(), Qt::LeftButton, Qt::AltModifier, QPoint(10, 4));
    host.setProperty(c.get(), "Shape", 2);
    // Alt arrives as shift 4 and the press at (10, 4) as 150 and 60; Click and PropertyChanged
    // carry zeros, and only PropertyChanged names a property.
    EXPECT_EQ(seen, (QStringList{"MouseDown 1 4 150 60 ", "MouseUp 1 4 150 60 ", "Click 0 0 0 0 ",
                                 "PropertyChanged 0 0 0 0 Shape"}));
}

// Both classes raise their mouse events through signals the host finds by name: a double
// click gives Down, Up, Click, DblClick, Up.
TEST_F(ControlHost, BothClassesRaiseTheirMouseEventsByName)
{
    for (const QString& classId : {kSignal, kContora}) {
        SCOPED_TRACE(classId.toStdString());
        auto c = create(classId);
        ASSERT_NE(c, nullptr);
        moveControl(c.get(), 0, 0, 50, 40);
        QStringList seen;
        QObject context;
        for (const char* name : {"Click", "DblClick", "MouseDown", "MouseMove", "MouseUp"})
            EXPECT_TRUE(host.connectEvents(c.get(), {name}, &context, [&](const ControlEvent& e) {
                // Moves are left out because the pointer entering the control already raises one,
                // which would make the list depend on the pointer's path.
                if (e.name != QLatin1String("MouseMove")) // the pointer's arrival moves it too
                    seen << e.name;
            })) << name;
        controls_test::ShownHost shown(*c);
        QTest::mouseDClick(shown.handle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 4));
        // The second press of a double click gives DblClick instead of another Down and Click,
        // then its own Up.
        EXPECT_EQ(seen, (QStringList{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}));
    }
}

// One receiver for several events names each by the signal that fired; events the control
// lacks are left out, and none at all is refused.
TEST_F(ControlHost, SeveralEventsThroughOneReceiver)
{
    auto s = create(kSignal);
    ASSERT_TRUE(s);
    moveControl(s.get(), 0, 0, 50, 40);
    QStringList seen;
    QObject context;
    auto record = [&](const ControlEvent& e) { seen << QString("%1 %2 %3").arg(e.name).arg(e.button).arg(e.property); };
    // Explode is unknown to Signal; the call still succeeds because the other four names connect.
    EXPECT_TRUE(host.connectEvents(s.get(), {"MouseUp", "Explode", "Click", "MouseDown", "PropertyChanged"},
                                     &context, record));
    // With no known name in the list the call fails; one child under context afterwards means the
    // successful call added one and the refused call added none.
    EXPECT_FALSE(host.connectEvents(s.get(), {"Explode", "Implode"}, &context, record));
    EXPECT_EQ(context.children().size(), 1);

    controls_test::ShownHost shown(*s);
    QTest::mouseClick(shown.handle(), Qt::RightButton, Qt::NoModifier, QPoint(10, 4));
    QTest::mouseClick(shown.handle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 4));
    host.setProperty(s.get(), "Type_Signal", 1);
    // The right button reports 2 and gives no Click; the left reports 1 and is followed by Click.
    EXPECT_EQ(seen, (QStringList{"MouseDown 2 ", "MouseUp 2 ", "MouseDown 1 ", "MouseUp 1 ", "Click 0 ",
                                 "PropertyChanged 0 Type_Signal"}));
}

// A copier takes the pattern's state once; its copies come from the class that made the
// pattern, with no new look into the registry.
TEST_F(ControlHost, CopiesOfAPatternNeedNoRegistryRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString registry = dir.filePath("controls");
    // The temporary registry gets only the Contora library, and the host is then pointed at it to
    // create the pattern.
    ASSERT_EQ(regctl({TOLMAR_CONTORA_LIBRARY}, registry).exitCode, 0);
    qputenv("TOLMAR_CONTROLS", registry.toLocal8Bit());
    auto pattern = create(kContora);
    ASSERT_TRUE(pattern);
    host.setProperty(pattern.get(), "BorderWidth", 3);
    host.setProperty(pattern.get(), "Shape", 2);
    // Removing the record after the pattern exists makes any later copy fail if it looked at the
    // registry again.
    ASSERT_TRUE(QFile::remove(controls::recordPath(registry, kContora)));

    // The copier reads the pattern's state now; the Shape 4 set next reaches neither the copier
    // nor the three copies made from it.
    const ControlCopier copier(host, pattern.get());
    host.setProperty(pattern.get(), "Shape", 4); // later changes reach no copy
    QString error;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<QWidget> copy(copier.copy(nullptr, &error));
        ASSERT_TRUE(copy) << qPrintable(error);
        EXPECT_EQ(controlClassId(copy.get()), kContora);
        EXPECT_EQ(host.property(copy.get(), "BorderWidth").toInt(), 3);
        EXPECT_EQ(host.property(copy.get(), "Shape").toInt(), 2);
    }
    // clone takes the pattern's state at the call, so unlike the copier it sees Shape 4.
    std::unique_ptr<QWidget> clone(host.clone(pattern.get(), nullptr, &error));
    ASSERT_TRUE(clone) << qPrintable(error);
    EXPECT_EQ(host.property(clone.get(), "Shape").toInt(), 4);
    // What this host learnt of the class is its own: another host copies none of its patterns.
    tolmar::ControlHost other;
    // A host that did not make the pattern refuses both a clone and a copier built on it.
    EXPECT_EQ(other.clone(pattern.get(), nullptr, &error), nullptr);
    EXPECT_TRUE(error.contains("not made by the host")) << qPrintable(error);
    EXPECT_EQ(ControlCopier(other, pattern.get()).copy(nullptr, &error), nullptr);

    QWidget plain;
    EXPECT_EQ(ControlCopier(host, &plain).copy(nullptr, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ControlHost, BadClassIdentifiersFailWithTheirName)
{
    QString error;
    // Identifiers that are no class name, a relative path, and a well-formed identifier no
    // registry holds; each failure must name the identifier.
    for (const QString& id : {QStringLiteral("not-a-class"), QStringLiteral("../../etc/passwd"),
                             QStringLiteral("{00000000-0000-0000-0000-000000000001}")}) {
        EXPECT_EQ(tolmar::ControlHost().create(id, nullptr, &error), nullptr);
        EXPECT_TRUE(error.contains(id)) << qPrintable(error);
    }
}

TEST(ControlRegistry, RegisterCreateUnregisterInATemporaryFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString registry = dir.filePath("controls");
    // Set in the test's own process so the hosts created below read the same temporary folder the
    // tool writes.
    qputenv("TOLMAR_CONTROLS", registry.toLocal8Bit());

    RegctlRun run = regctl({TOLMAR_SIGNAL_LIBRARY}, registry);
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.output);
    // A successful registration prints exactly one line.
    EXPECT_EQ(run.output.count('\n'), 1) << qPrintable(run.output);
    const auto record = controls::readRecord(registry, kSignal, nullptr);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->progId, "Signal_Z7.Signal");
    EXPECT_EQ(record->typeLibName, "Signal_Z7");
    EXPECT_EQ(record->typeLibVersion, "1.0");
    EXPECT_TRUE(QDir::isAbsolutePath(record->library));
    // Registering the Signal library writes no Contora record.
    EXPECT_FALSE(controls::readRecord(registry, kContora, nullptr)); // only what was registered

    QString error;
    std::unique_ptr<QWidget> w(tolmar::ControlHost().create(kSignal, nullptr, &error));
    ASSERT_TRUE(w) << qPrintable(error);
    // Loading the recorded library here gives the test the library's exported functions directly.
    QLibrary library(record->library);
    ASSERT_TRUE(library.load());
    auto canUnload = reinterpret_cast<controls::CanUnloadNowFn>(library.resolve("DllCanUnloadNow"));
    auto getClass = reinterpret_cast<controls::GetClassObjectFn>(library.resolve("DllGetClassObject"));
    ASSERT_TRUE(canUnload && getClass);
    // DllCanUnloadNow answers kNotNow while the widget exists and kOk once it is destroyed.
    EXPECT_EQ(canUnload(), controls::kNotNow);
    w.reset();
    EXPECT_EQ(canUnload(), controls::kOk);
    controls::CreateInstanceFn fn = nullptr;
    // DllGetClassObject serves only Signal: Contora and an unknown identifier both give
    // kClassNotAvailable.
    EXPECT_EQ(getClass(controls::kContoraClassId, &fn), controls::kClassNotAvailable);
    EXPECT_EQ(getClass("{00000000-0000-0000-0000-000000000001}", &fn), controls::kClassNotAvailable);
    EXPECT_EQ(getClass(controls::kSignalClassId, &fn), controls::kOk);

    // -u removes the record, after which creating the class fails with its identifier in the
    // error.
    run = regctl({"-u", TOLMAR_SIGNAL_LIBRARY}, registry);
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.output);
    EXPECT_EQ(tolmar::ControlHost().create(kSignal, nullptr, &error), nullptr);
    EXPECT_TRUE(error.contains(kSignal)) << qPrintable(error);

    // A record whose library is gone names class and path.
    const QString gone = dir.filePath("gone/libSignal.so");
    // The record written here points at a library path that does not exist.
    ASSERT_TRUE(controls::writeRecord(registry, controls::kSignalClass, gone, nullptr));
    EXPECT_EQ(tolmar::ControlHost().create(kSignal, nullptr, &error), nullptr);
    EXPECT_TRUE(error.contains(kSignal) && error.contains(gone)) << qPrintable(error);

    // A damaged record too.
    QFile file(controls::recordPath(registry, kContora));
    // The Contora record is overwritten with text that is not valid JSON; creation must fail and
    // name the class.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    EXPECT_EQ(tolmar::ControlHost().create(kContora, nullptr, &error), nullptr);
    EXPECT_TRUE(error.contains(kContora)) << qPrintable(error);
    // Cleared by hand because this test does not use the fixture whose TearDown does it.
    qunsetenv("TOLMAR_CONTROLS");
}

// Without TOLMAR_CONTROLS the host reads the per-user folder, then the folders beside the
// program; the first folder that has a record of a class serves it.
TEST(ControlRegistry, FoldersBesideTheProgramServeWhatThePerUserFolderLacks)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The old value and whether it was set at all are kept apart, so the guard can tell an empty
    // value from an absent variable.
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    const bool hadHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qunsetenv("TOLMAR_CONTROLS");
    // The guard runs on every exit, a failed ASSERT included, so later tests see the environment
    // they started with.
    const auto restore = qScopeGuard([&] {
        if (hadHome)
            qputenv("XDG_DATA_HOME", savedHome);
        else
            qunsetenv("XDG_DATA_HOME");
        qunsetenv("TOLMAR_CONTROLS");
    });
    // With XDG_DATA_HOME redirected, the per-user registry folder lies inside the empty temporary
    // home.
    const QString perUser = controls::registryFolder();
    ASSERT_TRUE(perUser.startsWith(home.path())) << qPrintable(perUser);

    QString error;
    EXPECT_EQ(tolmar::ControlHost().create(kSignal, nullptr, &error), nullptr);
    // Searching only the empty per-user folder fails, and the error names that folder.
    EXPECT_TRUE(error.contains(perUser)) << qPrintable(error);

    // The given folders follow the per-user one, and a folder that does not exist is still kept in
    // the list.
    tolmar::ControlHost beside({home.filePath("nothing-here"), TOLMAR_BUILD_CONTROLS_REGISTRY});
    EXPECT_EQ(beside.folders(),
              (QStringList{perUser, home.filePath("nothing-here"), TOLMAR_BUILD_CONTROLS_REGISTRY}));
    for (const QString& id : {kSignal, kContora}) {
        std::unique_ptr<QWidget> w(beside.create(id, nullptr, &error));
        EXPECT_TRUE(w) << qPrintable(error);
    }

    // A class the per-user folder has is taken from there, even when its library is gone.
    const QString gone = home.filePath("gone/libSignal.so");
    // The per-user Signal record with a missing library wins over the build tree's working record,
    // so creation fails naming the missing path, while Contora, absent from that folder, still
    // comes from the build tree.
    ASSERT_TRUE(controls::writeRecord(perUser, controls::kSignalClass, gone, nullptr));
    EXPECT_EQ(beside.create(kSignal, nullptr, &error), nullptr);
    EXPECT_TRUE(error.contains(gone)) << qPrintable(error);
    std::unique_ptr<QWidget> contora(beside.create(kContora, nullptr, &error));
    EXPECT_TRUE(contora) << qPrintable(error);

    // TOLMAR_CONTROLS names the only folder read.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    qputenv("TOLMAR_CONTROLS", empty.path().toLocal8Bit());
    // With TOLMAR_CONTROLS set, folders() holds only its cleaned path, dropping the per-user and
    // given folders, so Contora is no longer found.
    EXPECT_EQ(beside.folders(), QStringList{QDir::cleanPath(empty.path())});
    EXPECT_EQ(beside.create(kContora, nullptr, &error), nullptr);
}

TEST(ControlRegistry, RegctlSaysWhyItFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An ordinary file named file makes file/controls impossible to create as a folder.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = dir.filePath("file/controls");
    RegctlRun run = regctl({TOLMAR_CONTORA_LIBRARY}, unwritable);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains(unwritable)) << qPrintable(run.output);
    // The failure is reported in one line that names the folder.
    EXPECT_EQ(run.output.count('\n'), 1) << qPrintable(run.output);

    // A file that is not a loadable library makes the tool say it cannot load it.
    run = regctl({dir.filePath("file")}, dir.path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("cannot load")) << qPrintable(run.output);
    // With no arguments the tool prints its usage and fails.
    run = regctl({}, dir.path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("usage")) << qPrintable(run.output);
}
