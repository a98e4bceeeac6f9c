// Fuzz target: a report form file opened in the report-form designer (offscreen): its
// elements placed on the page, its tables laid out and filled, its pictures loaded, none
// allocating more than a picture may (where the sanitizer runtime shows allocations).
// Input: the bytes of a report form file ("*.ref"). The form's folder holds a picture
// for the names the seeds give ("logo.gif", "plan.bmp", and "big.ico", whose directory
// names a far smaller picture than the one it holds).
#include "designer/report_form_file.h"
#include "designer/ui/rep_form.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/designer_tables.h"
#include "model/project_tables.h"
#include "model/trend_tables.h"
#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "platform/paint_recorder.h"
#include "platform/picture_file.h"
#include "platform/window_registry.h"
#include "tests/fuzz/allocation_watch.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_files.h"
#include "tests/fuzz/table_compare.h"
#include "tests/support/picture_bytes.h"
#include "trends/trend_chart.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace tolmar;
using tolmar::fuzz::sameDesigner;
using tolmar::fuzz::tempTemplate;
using tolmar::fuzz::writeFile;

namespace {

struct Rig {
    QTemporaryDir dir{tempTemplate()};
    std::unique_ptr<DesignerTables> designer = std::make_unique<DesignerTables>();
    std::unique_ptr<DesignerTables> before = std::make_unique<DesignerTables>();
    std::unique_ptr<TrendTables> trends = std::make_unique<TrendTables>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    std::unique_ptr<ProjectTables> project = std::make_unique<ProjectTables>();
    QWidget mainWindow;
    RecordingReporter reporter;
    WindowRegistry registry;
    WindowOpener<Rep_form> repForm;
    PaintRecorder trendWindow;
    std::unique_ptr<TrendChart> chart;
    QString emptyForm;

    Rig()
    {
        FUZZ_CHECK(dir.isValid());
        FUZZ_CHECK(QDir::setCurrent(dir.path()));
        blocks->Block_Text_Base(BLOCK_GRA) = 400;
        project->Project_Name = QStringLiteral("Сушарка");
        registry.setMainWindow(&mainWindow);
        repForm = registry.add<Rep_form>([this] {
            DesignerLinks l{*designer, *trends, *blocks, *catalogue, *project, &mainWindow};
            l.trendChart = [this]() -> TrendChart& {
                if (!chart)
                    chart = std::make_unique<TrendChart>(*trends, *blocks, trendWindow, form().Grafik_Rep->paintTarget());
                return *chart;
            };
            return std::make_unique<Rep_form>(l, reporter);
        });
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        FUZZ_CHECK(picture.save(dir.filePath(QStringLiteral("logo.gif"))) || picture.save(dir.filePath(QStringLiteral("logo.gif")), "PNG"));
        FUZZ_CHECK(picture.save(dir.filePath(QStringLiteral("plan.bmp")), "BMP"));
        FUZZ_CHECK(writeFile(dir.filePath(QStringLiteral("big.ico")), test::iconAround(test::blackPng(5700, 5700), 256)));
        // The empty page, written by the designer itself, to go back to after each input.
        emptyForm = dir.filePath(QStringLiteral("empty.ref"));
        const FileOutcome saved = saveReportForm(emptyForm, *designer, QString(), *trends, *blocks);
        FUZZ_CHECK(saved.ok);
    }

    Rep_form& form() { return repForm.get(); }
    std::vector<RecordingReporter::Message> open(const QString& path)
    {
        RecordingReporter& messages = reporter.cleared();
        OpenFileScript& script = reporter.newFileScript();
        script.answer(path);
        form().menus().item("mnu_open").trigger();
        return std::move(messages.messages);
    }
};

Rig& rig()
{
    // Made after the application and so gone before it.
    static Rig r;
    return r;
}

std::vector<std::pair<QPointer<QWidget>, QRect>> pageChildren(QWidget* page)
{
    std::vector<std::pair<QPointer<QWidget>, QRect>> out;
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        out.emplace_back(w, w->geometry());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    (void)rig().form();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Rig& r = rig();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = r.dir.filePath(QStringLiteral("form.ref"));
    FUZZ_CHECK(writeFile(path, bytes));
    const bool refused = !loadReportForm(path, *r.designer, *r.blocks).form;

    Rep_form& f = r.form();
    *r.before = *r.designer;
    const auto children = pageChildren(f.PAGE);
    fuzz::LargestAllocation::reset();
    const auto messages = r.open(path);
    FUZZ_CHECK(fuzz::LargestAllocation::largest() <= std::size_t(kPictureAllocationLimitMb) * 1024 * 1024);
    if (refused) {
        // Nothing of a refused form reaches the tables or the page.
        FUZZ_CHECK(messages.size() == 1 && messages[0].icon == MsgIcon::Critical);
        FUZZ_CHECK(sameDesigner(*r.designer, *r.before));
        FUZZ_CHECK(pageChildren(f.PAGE) == children);
        return 0;
    }
    // Every element of the page no larger than the page.
    const QSize page = f.PAGE->size();
    for (QWidget* w : f.PAGE->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(f.PAGE))
            continue;
        if (w->width() > page.width() || w->height() > page.height()) {
            std::fprintf(stderr, "%s: %d x %d on a page of %d x %d\n", qPrintable(w->objectName()), w->width(),
                         w->height(), page.width(), page.height());
            FUZZ_CHECK(false);
        }
    }
    // Back to the empty page.
    (void)r.open(r.emptyForm);
    return 0;
}
