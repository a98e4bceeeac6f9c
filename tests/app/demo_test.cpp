#include "main_window_rig.h"
#include "app/simuliator.h"
#include "platform/file_dialog.h"
#include "platform/message_sink.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tolmar;
using tolmar::test::MainWindowRig;

namespace {

const QString kDemo = QStringLiteral(TOLMAR_SAMPLES "/demo");

class DemoTest : public ::testing::Test, protected MainWindowRig {
protected:
    ~DemoTest() override { QDir::setCurrent(savedDir); }

    void openProject()
    {
        OpenFileScript files;
        files.answer(kDemo + "/demo.prt");
        w->menus().item("mnuLoad").trigger();
    }

    QString savedDir = QDir::currentPath();
};

} // namespace

TEST_F(DemoTest, OpensQuietlyStartsAndTheTemperatureSettles)
{
    MessageRecorder messages;
    openProject();
    EXPECT_TRUE(messages.messages.empty());
    openProject();   // again over its own block memory
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(w->windowTitle().startsWith("Tolmar - "));
    EXPECT_TRUE(w->windowTitle().endsWith("demo.net"));

    w->menus().item("mnu_SIMULIATOR").trigger();
    auto& sim = windows.get<SIMULIATOR>("SIMULIATOR");
    {
        OpenFileScript files;
        files.answer(kDemo + "/demo.obs");
        sim.menus().item("mnuLoad").trigger();
    }
    EXPECT_EQ(state->plant.SIM_Row_Name(1), QStringLiteral("Температура нагрівача"));
    windows.unload("SIMULIATOR");

    // Block 1 is the temperature input, block 3 the set-points, block 4 the regulator.
    const float range = 100.0f;
    auto temperature = [&] { return state->blocks.cell(1, 33); };
    const float setPoint = state->blocks.cell(3, 1);
    EXPECT_GE(setPoint - temperature(), 0.2f * range);

    w->Toolbar1_ButtonClick(11);
    for (int k = 0; k < 600; ++k)
        w->MICRO_START.fire();
    EXPECT_NEAR(temperature(), setPoint, 0.02f * range);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DemoTest, GeneratorWritesTheCommittedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess gen;
    gen.start(QStringLiteral(TOLMAR_GEN_DEMO), {dir.path()});
    ASSERT_TRUE(gen.waitForFinished(30000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    for (const char* name : {"demo.prt", "demo.net", "demo.obs"}) {
        SCOPED_TRACE(name);
        QFile made(dir.filePath(QString::fromLatin1(name)));
        QFile committed(kDemo + "/" + QString::fromLatin1(name));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        EXPECT_TRUE(made.readAll() == committed.readAll());
    }
}
