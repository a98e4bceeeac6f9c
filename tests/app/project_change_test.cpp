#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "app/mimic_refresh.h"
#include "mimic/ui/mimic_elements.h"
#include "mimic/ui/mimic_screens.h"
#include "platform/file_dialog.h"
#include "platform/reporter.h"
#include "platform/tab_control.h"
#include "platform/window_registry.h"
#include "project/ui/open_project.h"
#include "tests/support/element_section_lines.h"
#include "tests/support/prt_fixture.h"
#include "tests/support/prt_records.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace tolmar;

namespace {

constexpr int kSource = 3;   // the SUM block whose output 0 selects the warning
constexpr int kLevel = 3;    // level bar (0, 3)
constexpr int kMenu = 1;     // menu button (0, 1)

// The program on two hand-made projects: "warning.prt" with a warning line on screen 1, a
// level bar and a menu button; "plain.prt" with none of them.
class ProjectChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(writeLines(dir.filePath("scheme.net"), sumSchemeNetlist()));

        PrtFixture warning;
        warning.blockTypes[kSource] = SUM;
        ElementSectionLines elements;
        elements.set(0, kLevel, ElementSectionLines::Level, {"1", "100", "200", "20", "60", "100", "255", "65535"});
        warning.sections[PrtSection::ElementsI] = elements.lines();
        SectionLines equipment(PrtSection::Equipment, 0, 8, kEquipmentLines);
        equipment.set(equipmentRecord(0, 5), 10, {"1", "100", "20", "255", "0", QString::number(kSource), "0"});
        warning.sections[PrtSection::Equipment] = equipment.lines;
        SectionLines menus(PrtSection::MenuButtons, 0, 8, kMenuLines);
        menus.set(menuRecord(0, kMenu), 2, {"1", "300", "400", "Бункер", "1"});
        warning.sections[PrtSection::MenuButtons] = menus.lines;
        ASSERT_TRUE(warning.write(dir.filePath("warning.prt"), state->catalogue));

        PrtFixture plain;
        plain.blockTypes[kSource] = SUM;
        ASSERT_TRUE(plain.write(dir.filePath("plain.prt"), state->catalogue));
    }
    ~ProjectChangeTest() override
    {
        windows.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(savedDir);
    }

    void open(const char* name)
    {
        OpenFileScript& files = reporter.newFileScript();
        files.answer(dir.filePath(QString::fromLatin1(name)));
        w->menus().item("mnuLoad").trigger();
        for (const auto& m : messages.messages)
            ADD_FAILURE() << m.text.toStdString();
        messages.messages.clear();
    }
    // Output 0 of the source block reports warning v, named in the journal's texts.
    void warn(int v, const QString& name)
    {
        state->blocks.cell(kSource, state->catalogue.Type_OUT_Cell(0, SUM)) = static_cast<float>(v);
        state->blocks.Block_Text(static_cast<long long>(state->blocks.Block_Text_Base(BLOCK_JUR)) + v) = name;
    }
    QLineEdit* menuText() const
    {
        return qobject_cast<QLineEdit*>(program.elements->elements().control({ElementKind::MenuButton, 0, kMenu}, 1));
    }

    QTemporaryDir dir;
    QString savedDir = QDir::currentPath();
    RecordingReporter& messages = reporter;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program = assembleProgram(*state, windows, reporter);
    std::unique_ptr<Config_SCADA>& w = program.window;
};

} // namespace

// Two projects opened in turn leave nothing of each other on the screen.
TEST_F(ProjectChangeTest, TheNextProjectClearsTheWarningAndTheLevelMarker)
{
    w->show();
    open("warning.prt");
    QLineEdit* banner = w->Varning_Text;
    warn(2, QStringLiteral("Перегрів"));
    program.refresh->SCADA_WIEW();
    EXPECT_FALSE(banner->isHidden());
    EXPECT_EQ(banner->text(), QStringLiteral("Перегрів"));
    EXPECT_EQ(banner->pos(), QPoint(102, 102));
    MimicScreens* mimic = program.screens;
    mimic->elementClicked({ElementKind::LevelBar, 0, kLevel});
    ASSERT_NE(mimic->zoomMarker(), nullptr);
    EXPECT_FALSE(mimic->zoomMarker()->isHidden());

    // The simulation is stopped: no refresh runs between the two openings.
    open("plain.prt");
    EXPECT_TRUE(banner->isHidden());
    EXPECT_TRUE(banner->text().isEmpty());
    EXPECT_TRUE(mimic->zoomMarker()->isHidden());

    // Back to the first: the same warning shows again at the next refresh.
    open("warning.prt");
    EXPECT_TRUE(banner->isHidden());
    warn(2, QStringLiteral("Перегрів"));
    program.refresh->SCADA_WIEW();
    EXPECT_FALSE(banner->isHidden());
    EXPECT_EQ(banner->text(), QStringLiteral("Перегрів"));
    // Within one project the marker stays where the click left it.
    mimic->elementClicked({ElementKind::LevelBar, 0, kLevel});
    w->SCADA_SSTab->setTab(1);
    w->SCADA_SSTab->setTab(0);
    EXPECT_FALSE(mimic->zoomMarker()->isHidden());

    // The plain project's refresh shows nothing of it either.
    open("plain.prt");
    program.refresh->SCADA_WIEW();
    EXPECT_TRUE(banner->isHidden());
    EXPECT_TRUE(mimic->zoomMarker()->isHidden());
}

// The banner and the menu buttons' text boxes only show texts: after a project opens the
// keyboard reaches neither, and neither shows a selection.
TEST_F(ProjectChangeTest, TheMimicsTextBoxesTakeNoFocusNoTypingAndNoSelection)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    open("warning.prt");
    warn(2, QStringLiteral("Перегрів"));
    program.refresh->SCADA_WIEW();
    QLineEdit* banner = w->Varning_Text;
    QLineEdit* menu = menuText();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->text(), QStringLiteral("Бункер"));

    for (QWidget* focus = QApplication::focusWidget(); focus; focus = nullptr) {
        EXPECT_NE(focus, banner);
        EXPECT_NE(focus, menu);
        QTest::keyClicks(focus, QStringLiteral("abc"));
    }
    for (QLineEdit* box : {banner, menu}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
        QTest::keyClicks(box, QStringLiteral("abc"));
        QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(20, 8));
        EXPECT_FALSE(box->hasSelectedText());
        EXPECT_FALSE(box->hasFocus());
    }
    EXPECT_EQ(menu->text(), QStringLiteral("Бункер"));
    EXPECT_EQ(banner->text(), QStringLiteral("Перегрів"));
    // A tab change selects nothing in the banner.
    w->SCADA_SSTab->setTab(1);
    w->SCADA_SSTab->setTab(0);
    EXPECT_FALSE(banner->hasSelectedText());
    EXPECT_NE(QApplication::focusWidget(), banner);
}
