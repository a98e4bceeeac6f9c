/*
 * Checks the main window's mimic control arrays, whose display controls come from a control
 * registry folder named by the TOLMAR_CONTROLS environment variable. start() sets that variable
 * before assembling the program, so each test chooses its registry, and TearDown unsets it so that
 * later tests do not inherit it. The display controls are made only by ensureHostedPatterns.
 * Without a registry, it reports failure along with an error that names each missing array and
 * class id. Once the variable points at the build registry, it succeeds. Other checks cover
 * designed properties, hidden copies, animation frames and the registry beside the program.
 */
#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/windows.h"
#include "controls/common/control_ids.h"
#include "controls/common/registry.h"
#include "platform/control_host/control_host.h"
#include "platform/window_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// The main window built with the control registry at `registry`.
class MimicControlsTest : public ::testing::Test {
protected:
    // Builds a new AppState and reassigns program, so w always points into the program built for
    // this test.
    void start(const QByteArray& registry)
    {
        // The variable is set before assembly; the third test also sets it again before calling
        // ensureHostedPatterns a second time and expects that call to succeed.
        qputenv("TOLMAR_CONTROLS", registry);
        state = std::make_unique<AppState>();
        program = assembleProgram(*state, windows, reporter);
        w = program.window.get();
    }
    void TearDown() override { qunsetenv("TOLMAR_CONTROLS"); }

    std::unique_ptr<AppState> state;
    RecordingReporter reporter;
    WindowRegistry windows;
    // Default-constructed here and assigned only in start(), so each test must call start() before
    // using w.
    Program program;
    Config_SCADA* w = nullptr;
};

} // namespace

TEST_F(MimicControlsTest, EveryPatternExistsHiddenOnTheFirstScreenAndCopiesAreLikeIt)
{
    start(TOLMAR_BUILD_CONTROLS_REGISTRY);
    MimicControls& m = w->mimic;
    // The display controls are made when a project's elements need them, not at start-up.
    EXPECT_FALSE(m.Signal_Picture.exists(0));
    EXPECT_FALSE(m.Contora1.exists(0));
    // The error text is printed if the build registry fails to provide the patterns.
    ASSERT_TRUE(m.ensureHostedPatterns()) << qPrintable(m.hostedPatternError());

    const std::vector<ControlArrayBase*> arrays{
        &m.Parametr_Label, &m.Signal_Picture, &m.Text_Signal_Picture, &m.Contora1, &m.Level_Picture,
        &m.Level_Picture_1, &m.Control_Image, &m.Ventilator_Picture, &m.Krylcatka, &m.Motor,
        &m.Menu_Image, &m.Text_Label_Label, &m.Grafik_Image, &m.Real_Clock, &m.Real_Time};
    DrawSurface& screen0 = w->SCADA_Picture(0);
    // Elements are named "array(index)" and live where their pattern does.
    auto element = [&screen0](ControlArrayBase* a, int i) -> QWidget& {
        auto* e = screen0.findChild<QWidget*>(QStringLiteral("%1(%2)").arg(a->name()).arg(i));
        if (!e)
            throw std::runtime_error(a->name().toStdString() + " has no element " + std::to_string(i));
        return *e;
    };
    for (ControlArrayBase* a : arrays) {
        // Exactly one element, the pattern at index 0, exists in each array before any copies are
        // made.
        ASSERT_EQ(a->indexes(), std::vector<int>{0}) << qPrintable(a->name());
        QWidget& pattern = element(a, 0);
        EXPECT_TRUE(pattern.isHidden()) << qPrintable(a->name());
        EXPECT_EQ(pattern.parentWidget(), &screen0) << qPrintable(a->name());
    }

    // The designed values that elements inherit.
    EXPECT_EQ(w->controls().property(&m.Signal_Picture(0), "ForeColor").toInt(), 0);
    EXPECT_EQ(w->controls().property(&m.Contora1(0), "BackStyle").toInt(), 0);
    EXPECT_EQ(w->controls().property(&m.Contora1(0), "BorderWidth").toInt(), 3);
    EXPECT_EQ(w->controls().property(&m.Contora1(0), "BorderColor").toInt(), 255);
    EXPECT_EQ(m.Text_Signal_Picture(0).text(), "Сигнализация");
    EXPECT_EQ(m.Level_Picture(0).backColor(), QColor(0, 0, 255));
    EXPECT_EQ(m.Level_Picture_1(0).backColor(), QColor(255, 255, 0));
    EXPECT_EQ(m.Menu_Image(0).size(), QSize(123, 44));
    EXPECT_EQ(m.Grafik_Image(0).size(), QSize(100, 60));
    EXPECT_EQ(m.Control_Image(0).size(), QSize(60, 60));
    EXPECT_EQ(m.Real_Clock(0).size(), QSize(61, 27));
    EXPECT_EQ(m.Real_Time(0).size(), QSize(61, 15));

    // An element is a hidden copy; the pattern stays as it was.
    for (ControlArrayBase* a : arrays) {
        QWidget* copy = nullptr;
        // The casts try the four element types in turn; an array of any other type leaves copy
        // null and fails the assertion with its name.
        if (auto* hosted = dynamic_cast<ControlArray<QWidget>*>(a))
            copy = &hosted->create(1);
        else if (auto* labels = dynamic_cast<ControlArray<QLabel>*>(a))
            copy = &labels->create(1);
        else if (auto* images = dynamic_cast<ControlArray<Image>*>(a))
            copy = &images->create(1);
        else if (auto* boxes = dynamic_cast<ControlArray<PictureBox>*>(a))
            copy = &boxes->create(1);
        ASSERT_NE(copy, nullptr) << qPrintable(a->name());
        EXPECT_TRUE(copy->isHidden()) << qPrintable(a->name());
        EXPECT_EQ(copy->font(), element(a, 0).font()) << qPrintable(a->name());
        // The copy must have the same font and control class as its pattern, and the pattern must
        // still be hidden afterwards.
        EXPECT_EQ(controlClassId(copy), controlClassId(&element(a, 0))) << qPrintable(a->name());
        EXPECT_TRUE(element(a, 0).isHidden()) << qPrintable(a->name());
    }
    // The copies at index 1 carry the pattern's designed text, border width, colour and picture
    // size.
    EXPECT_EQ(m.Parametr_Label(1).text(), "0");
    EXPECT_EQ(w->controls().property(&m.Contora1(1), "BorderWidth").toInt(), 3);
    EXPECT_EQ(m.Level_Picture(1).backColor(), QColor(0, 0, 255));
    EXPECT_EQ(m.Menu_Image(1).picture().size(), QSize(123, 44));
}

TEST_F(MimicControlsTest, FramePicturesAreHiddenSizedAndMove)
{
    start(TOLMAR_BUILD_CONTROLS_REGISTRY);
    MimicControls& m = w->mimic;
    struct Set {
        MechanismFrames set;
        ControlArray<Image>* array;
        int count;
        QSize size;
        int cycle; // frames the animation steps through
    };
    // count is the number of frames held, and cycle is the number of frames animated: the motor
    // sets hold 4 frames but step through 3.
    const Set sets[] = {
        {MechanismFrames::Image_Vent1, &m.Image_Vent1, 4, {28, 28}, 4},
        {MechanismFrames::Image_Vent01, &m.Image_Vent01, 4, {20, 20}, 4},
        {MechanismFrames::ImageMotorHoriz, &m.ImageMotorHoriz, 4, {22, 9}, 3},
        {MechanismFrames::ImageMotorVert, &m.ImageMotorVert, 4, {9, 22}, 3},
        {MechanismFrames::PictureSnek, &m.PictureSnek, 6, {48, 18}, 6},
        {MechanismFrames::PictureKonveer_R, &m.PictureKonveer_R, 4, {48, 12}, 4},
        {MechanismFrames::PictureNoria_L, &m.PictureNoria_L, 4, {18, 51}, 4},
        {MechanismFrames::PictureNoria_R, &m.PictureNoria_R, 4, {18, 51}, 4},
        {MechanismFrames::PictureKonveer_L45, &m.PictureKonveer_L45, 4, {28, 28}, 4},
        {MechanismFrames::PictureKonveer_R45, &m.PictureKonveer_R45, 4, {28, 28}, 4},
    };
    for (const Set& s : sets) {
        const QString name = s.array->name();
        EXPECT_EQ(&m.frames(s.set), s.array) << qPrintable(name);
        ASSERT_EQ(s.array->count(), s.count) << qPrintable(name);
        for (int n = 0; n < s.count; ++n) {
            const Image& frame = (*s.array)(n);
            EXPECT_TRUE(frame.isHidden()) << qPrintable(name) << n;
            EXPECT_EQ(frame.picture().size(), s.size) << qPrintable(name) << n;
            EXPECT_EQ(frame.size(), s.size) << qPrintable(name) << n;
            // Each step of the cycle shows motion.
            if (n < s.cycle) {
                const QImage next = (*s.array)((n + 1) % s.cycle).picture().toImage();
                EXPECT_FALSE(frame.picture().toImage() == next) << qPrintable(name) << n;
            }
        }
        // Index count is one past the last frame, so mechanismFrame returns a null picture there.
        EXPECT_TRUE(mechanismFrame(s.set, s.count).isNull()) << qPrintable(name);
    }
    EXPECT_EQ(m.Krylcatka1->size(), QSize(28, 28));
    EXPECT_EQ(m.Krylcatka0->size(), QSize(20, 20));
    EXPECT_TRUE(m.Krylcatka1->isHidden() && m.Krylcatka0->isHidden());
    // The overlay patterns start with a first frame.
    EXPECT_EQ(m.Krylcatka(0).size(), QSize(28, 28));
    EXPECT_EQ(m.Motor(0).size(), QSize(22, 9));
}

TEST_F(MimicControlsTest, WithoutTheRegistryTheDisplayControlsWaitForIt)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // An empty temporary folder acts as a registry that holds no control records.
    start(empty.path().toLocal8Bit());
    MimicControls& m = w->mimic;
    EXPECT_FALSE(m.ensureHostedPatterns());
    EXPECT_FALSE(m.Signal_Picture.exists(0));
    EXPECT_FALSE(m.Contora1.exists(0));
    const QString why = m.hostedPatternError();
    EXPECT_TRUE(why.contains("Signal_Picture") && why.contains(controls::kSignalClassId)) << qPrintable(why);
    EXPECT_TRUE(why.contains("Contora1") && why.contains(controls::kContoraClassId)) << qPrintable(why);
    // While the pattern is missing, creating a copy throws Fault instead of returning an element.
    EXPECT_THROW(m.Signal_Picture.create(1), Fault);
    // The other kinds do not depend on it.
    EXPECT_TRUE(m.Parametr_Label.exists(0));
    EXPECT_NO_THROW(m.Parametr_Label.create(1));

    // The same MimicControls retries once the variable points at the build registry, without a new
    // program being assembled.
    qputenv("TOLMAR_CONTROLS", TOLMAR_BUILD_CONTROLS_REGISTRY);
    EXPECT_TRUE(m.ensureHostedPatterns()) << qPrintable(m.hostedPatternError());
    EXPECT_TRUE(m.hostedPatternError().isEmpty());
    EXPECT_TRUE(m.Signal_Picture(0).isHidden());
    EXPECT_EQ(m.Signal_Picture(0).parentWidget(), &w->SCADA_Picture(0));
    QWidget& signal = m.Signal_Picture.create(1);
    EXPECT_EQ(controlClassId(&signal), controls::kSignalClassId);
    EXPECT_TRUE(signal.isHidden());
}

// The program started from the build tree finds the build's registry beside it.
TEST(ProgramRegistry, TheBuildRegistryLiesBesideTheProgram)
{
    // The first folder searched from the program's directory must be the build's registry, once
    // its path is cleaned.
    const QStringList folders = besideRegistryFolders(QStringLiteral(TOLMAR_PROGRAM_DIR));
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.first(), QDir::cleanPath(TOLMAR_BUILD_CONTROLS_REGISTRY));
    // The record for each of the two hosted class ids must exist in that folder.
    EXPECT_TRUE(QFile::exists(controls::recordPath(folders.first(), controls::kSignalClassId)));
    EXPECT_TRUE(QFile::exists(controls::recordPath(folders.first(), controls::kContoraClassId)));
}
