// Fuzz target: opening a project in the main window (offscreen), its screen sections read
// by their own readers and made into elements on the screens, over a small project opened
// before. The small project is read once; after an input that opened, its staged copy is
// opened again and the tables put back to the copy kept of them, so every input starts
// from the same state.
//
// Input: the project file, then a line "==netlist==" and the netlist file it names (without
// that line the netlist file is empty). A line "==0 x N==" in the project file stands for N
// lines "0" (fuzz_files.h), so that a whole project fits in a few kilobytes. Both files go
// to a folder of their own, which is the current folder while the project opens.
#include "app/app_state.h"
#include "app/config_scada.h"
#include "app/program.h"
#include "mimic/ui/element_limits.h"
#include "mimic/ui/mimic_elements.h"
#include "platform/reporter.h"
#include "platform/tab_control.h"
#include "platform/text_file.h"
#include "platform/window_registry.h"
#include "project/project_load.h"
#include "project/project_model.h"
#include "project/ui/open_project.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_files.h"
#include "tests/fuzz/model_snapshot.h"
#include "tests/support/prt_fixture.h"
#include "tests/support/prt_records.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <memory>

using namespace tolmar;
using tolmar::fuzz::expandZeroRunsInto;
using tolmar::fuzz::ModelSnapshot;
using tolmar::fuzz::ScratchFile;
using tolmar::fuzz::tempTemplate;
using tolmar::fuzz::writeFile;

namespace {

const QByteArray kNetlistLine = QByteArrayLiteral("\n==netlist==\n");

// A small project with a few elements, opened before every input.
PrtFixture baseProject()
{
    PrtFixture f;
    f.prtClass = 5;
    f.projectName = QStringLiteral("Базовий");
    f.schemaLine = QStringLiteral("\\base.net");
    f.sections[PrtSection::TrendPictures] =
        SectionLines(PrtSection::TrendPictures, 5, 8, kTrendPictureLines).set(2, 2, {"1", "10", "20", "300", "200"}).lines;
    f.sections[PrtSection::TextLabels] = SectionLines(PrtSection::TextLabels, 5, 8, kTextLabelLines)
                                             .set(textLabelRecord(0, 4), 2, {"1", "30", "40", "255", "Котел"})
                                             .lines;
    f.sections[PrtSection::OperatorControls] = SectionLines(PrtSection::OperatorControls, 5, 8, kControlLines)
                                                   .set(controlRecord(1, 3), 2, {"1", "50", "50", "1", "1", "", "40", "40"})
                                                   .lines;
    return f;
}

ProjectModel modelOf(AppState& s)
{
    return ProjectModel{s.blocks, s.catalogue, s.run, s.project, s.netlist, s.link.settings,
                        s.trends, s.screens, s.designer, s.compiler};
}

struct Rig {
    QTemporaryDir dir{tempTemplate()};
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    RecordingReporter reporter;
    WindowRegistry windows;
    Program program;
    std::unique_ptr<Config_SCADA> window;
    // The small project as read, its scratch copy for each opening, and the tables it left.
    std::unique_ptr<StagedProject> base = std::make_unique<StagedProject>();
    std::unique_ptr<StagedProject> scratch = std::make_unique<StagedProject>();
    std::unique_ptr<ModelSnapshot> baseTables;
    // Openings that went as far as removing the previous project's elements.
    int committed = 0;
    // The input's two files, and the project file as written.
    ScratchFile prtFile{dir.filePath(QStringLiteral("p.prt"))};
    ScratchFile netFile{dir.filePath(QStringLiteral("scheme.net"))};
    QByteArray project;

    Rig()
    {
        FUZZ_CHECK(dir.isValid());
        program = assembleProgram(*state, windows, reporter);
        window = std::move(program.window);
        QObject::connect(program.elements, &MimicElements::previousRemoved, [this] { ++committed; });
        FUZZ_CHECK(QDir::setCurrent(dir.path()));
        FUZZ_CHECK(writeFile(dir.filePath(QStringLiteral("base.net")), "(netlist \"base\"\r\n)\r\n"));
        // Pictures the seeds name for their screens.
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(QColor(200, 220, 240));
        for (const char* name : {"dryer.png", "bunker.png"})
            FUZZ_CHECK(picture.save(dir.filePath(QString::fromLatin1(name))));
    }

    // Opens the project of the folder's file; the messages shown.
    std::vector<RecordingReporter::Message> open(const QString& name)
    {
        RecordingReporter& messages = reporter.cleared();
        program.openProject->openFile(dir.filePath(name));
        return std::move(messages.messages);
    }

    // Reads the small project and opens it: the state every input starts from.
    void openBase()
    {
        const QString path = dir.filePath(QStringLiteral("base.prt"));
        QString message;
        FUZZ_CHECK(parseProject(path, modelOf(*state), *base, &message));
        reopenBase();
        baseTables = std::make_unique<ModelSnapshot>(modelOf(*state));
    }

    // Back to the small project without reading it again.
    void reopenBase()
    {
        *scratch = *base;
        (void)reporter.cleared();
        program.openProject->openStaged(dir.filePath(QStringLiteral("base.prt")), *scratch);
        if (baseTables)
            baseTables->restore(modelOf(*state));
        FUZZ_CHECK(state->run.Project_Loaded == 1);
    }

    QWidget* box(int screen) { return window->SCADA_Picture.exists(screen) ? &window->SCADA_Picture(screen) : nullptr; }
};

Rig& rig()
{
    // Made after the application and so gone before it.
    static Rig r;
    return r;
}

using Controls = std::map<ElementKey, std::vector<QWidget*>>;

Controls controlsOf(const ScreenElements& e)
{
    Controls out;
    for (const ElementKey& k : e.keys())
        for (int part = 0; QWidget* w = e.control(k, part); ++part)
            out[k].push_back(w);
    return out;
}

bool sizedToText(ElementKind kind)
{
    return kind == ElementKind::TextLabel || kind == ElementKind::TextSignal || kind == ElementKind::ValueLabel
           || kind == ElementKind::Clock;
}

// Every element in range, in its own screen's box and no larger than the box (an operator
// control's click area reaches 10 pixels round it). A label sized to its text (text labels,
// text signals, value labels, clocks) is as wide as its text in its font, which may run
// past the box: it keeps no picture, and the box clips what it draws.
void checkElements(Rig& r)
{
    const ScreenElements& e = r.program.elements->elements();
    for (const ElementKey& k : e.keys()) {
        FUZZ_CHECK(k.screen >= 0 && k.screen <= 16);
        const int items = k.kind == ElementKind::TextLabel ? 64 : k.kind == ElementKind::MenuButton ? 8 : 32;
        FUZZ_CHECK(k.item >= 0 && k.item <= items);
        const bool byRecord = k.kind == ElementKind::TrendPicture || k.kind == ElementKind::Clock;
        QWidget* box = r.box(byRecord ? k.screen - 1 : k.screen);
        FUZZ_CHECK(box != nullptr);
        for (int part = 0; QWidget* w = e.control(k, part); ++part) {
            FUZZ_CHECK(w->parentWidget() == box);
            FUZZ_CHECK(w->height() <= kScreenBoxHeight + 20);
            const auto* label = qobject_cast<QLabel*>(w);
            const bool textOnly = label != nullptr && label->pixmap().isNull();
            if (k.kind == ElementKind::TextLabel)
                FUZZ_CHECK(textOnly);
            if (!textOnly || !sizedToText(k.kind))
                FUZZ_CHECK(w->width() <= kScreenBoxWidth + 20);
        }
    }
    FUZZ_CHECK(r.state->run.Cur_Screen >= 0 && r.state->run.Cur_Screen <= 15);
    FUZZ_CHECK(r.window->SCADA_SSTab->tab() >= 0 && r.window->SCADA_SSTab->tab() < r.window->SCADA_SSTab->tabs());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TOLMAR_BUILD_CONTROLS_REGISTRY
    if (qEnvironmentVariableIsEmpty("TOLMAR_CONTROLS"))
        qputenv("TOLMAR_CONTROLS", TOLMAR_BUILD_CONTROLS_REGISTRY);
#endif
    static QApplication app(*argc, *argv);
    Rig& r = rig();
    FUZZ_CHECK(baseProject().write(r.dir.filePath(QStringLiteral("base.prt")), r.state->catalogue));
    r.openBase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Rig& r = rig();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf(kNetlistLine);
    expandZeroRunsInto(split < 0 ? bytes : bytes.first(split + 1), r.project);
    const QByteArrayView netlist = split < 0 ? QByteArrayView() : QByteArrayView(bytes).sliced(split + kNetlistLine.size());
    FUZZ_CHECK(r.prtFile.write(r.project));
    FUZZ_CHECK(r.netFile.write(netlist));

    const Controls before = controlsOf(r.program.elements->elements());
    const int committed = r.committed;
    const auto messages = r.open(QStringLiteral("p.prt"));
    if (r.committed == committed) {
        // Refused, with one message: nothing of the file reaches the tables or the screens.
        FUZZ_CHECK(messages.size() == 1 && messages[0].icon == MsgIcon::Critical);
        FUZZ_CHECK(controlsOf(r.program.elements->elements()) == before);
        const char* changed = r.baseTables->firstDifference(modelOf(*r.state));
        if (changed)
            std::fprintf(stderr, "a refused file changed the %s tables\n", changed);
        FUZZ_CHECK(changed == nullptr);
        return 0;
    }
    if (r.state->run.Project_Loaded == 1)
        checkElements(r);
    r.reopenBase();
    return 0;
}
