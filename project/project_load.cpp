/*
 * Opens a project in two phases. Parsing reads the project file and the netlist it names into a
 * StagedProject and reads the model only through a const reference. Committing then copies the
 * staged data into the shared tables and compiles the netlist. Sections 2 to 12 are both read and
 * committed by walking kScreenSections, so that one table fixes their order in both phases, and
 * eachHeaderLine does the same for the header lines. Parsing turns PrtReadError and Fault into a
 * user message and false. Committing calls ProjectWindowSteps at fixed points and uses do-nothing
 * steps when no windows are given.
 */
#include "project/project_load.h"

#include "link/link_settings.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/fault.h"
#include "model/netlist_items.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "model/screen_tables.h"
#include "model/trend_tables.h"
#include "platform/text_file.h"
#include "project/compile_entry.h"
#include "project/project_model.h"
#include "project/project_path.h"
#include "project/prt_screen_sections.h"
#include "project/prt_layout.h"
#include "project/prt_reading.h"

#include <memory>

namespace tolmar {

namespace {

// Reads one section of the project file into the staging copy.
using SectionReader = void (*)(PrtSection section, PrtLineReader& in, StagedProject& out);
// Writes what a section's reader staged into the shared tables.
using SectionCommit = void (*)(PrtSection section, const StagedProject& staged, ProjectModel& model);

// An entry that names only its section falls back to readScreenSection and commitScreenSection,
// and the Grid entry is the only one with its own pair.
struct SectionEntry {
    PrtSection section;
    SectionReader read = readScreenSection;
    SectionCommit commit = commitScreenSection;
};

// Sections 2 to 12, in file order.
constexpr SectionEntry kScreenSections[] = {
    {PrtSection::PictureNames},
    {PrtSection::ScreenFlags},
    {PrtSection::Grid, readGridSettings, commitGridSettings},
    {PrtSection::ElementsI},
    {PrtSection::Equipment},
    {PrtSection::TextLabels},
    {PrtSection::BackColours},
    {PrtSection::TrendPictures},
    {PrtSection::Clocks},
    {PrtSection::OperatorControls},
    {PrtSection::MenuButtons},
};

// When a header line reaches the shared tables: the link is set up between the two.
enum class HeaderStep { BeforeLink, AfterLink };

// Header lines 2 to 7 in file order, each with the table field it lands in (line 7 lands
// nowhere: it becomes the netlist's path) and when; without a model, the staged fields alone.
template <class F>
void eachHeaderLine(PrtHeader& h, ProjectModel* model, F&& f)
{
    // With a null model every place handed to f is null, and readProjectFile relies on this to
    // visit only the staged fields.
    LinkSettings* link = model ? &model->link : nullptr;
    f(h.Project_Name, model ? &model->project.Project_Name : nullptr, HeaderStep::BeforeLink);
    f(h.Num_COM, link ? &link->Num_COM : nullptr, HeaderStep::BeforeLink);
    f(h.TCP_Host, link ? &link->TCP_Host : nullptr, HeaderStep::BeforeLink);
    f(h.TCP_Port, link ? &link->TCP_Port : nullptr, HeaderStep::BeforeLink);
    // Num_Net is the only line marked AfterLink, so it reaches the link settings only after
    // setUpLink has run.
    f(h.Num_Net, link ? &link->Num_Net : nullptr, HeaderStep::AfterLink);
    // The schema line has no table place, so the commit lambda skips it, and it reaches the model
    // only as Name_Schema.
    f(h.schemaLine, static_cast<QString*>(nullptr), HeaderStep::BeforeLink);
}

// A header line under its field's rule: a text as it is, a number lenient.
void readHeaderLine(PrtLineReader& in, QString& v) { v = in.text(); }
// The overload is picked by the field's type, so the declared type of each PrtHeader field decides
// which rule reads its line.
void readHeaderLine(PrtLineReader& in, int16_t& v) { v = in.lenientInteger(); }
void readHeaderLine(PrtLineReader& in, int32_t& v) { v = in.lenient(FieldType::Long); }

void commitBlockSection(const BlockSection& s, ProjectModel& m)
{
    // Only block slots 1 to 99 are copied, and they are copied every time, whatever the file held.
    for (int b = 1; b <= 99; ++b)
        m.blocks.Block_Type(b) = s.types[b];
    // Each optional part replaces its tables only when the file had it; otherwise the previous
    // project's values stay in place.
    if (s.hasStepLayout) {
        for (int r = 0; r < kStepLayoutRows; ++r) {
            m.project.ALG_Step_Layout(r, 0) = s.stepLayout[r][0];
            m.project.ALG_Step_Layout(r, 1) = s.stepLayout[r][1];
        }
    }
    if (s.hasAlgParameters) {
        // The parameter column is shifted by one, so staged line k, which is algParameters[k - 1],
        // lands at column k.
        for (qsizetype k = 0; k < s.algParameters.size(); ++k)
            m.project.ALG_PRT_Par(0, k + 1) = s.algParameters[k];
    }
    if (s.hasAlgText) {
        for (qsizetype k = 0; k < s.algText.size(); ++k)
            m.project.ALG_PRT_Text(k, 0) = s.algText[k];
    }
    if (s.hasReport) {
        m.project.REPORT_Round = s.reportRound;
        for (qsizetype k = 0; k < s.reportNames.size(); ++k)
            m.project.REPORT_Names(k) = s.reportNames[k];
    }
    // Each RS4 line goes to the Block_Text entry that readBlockSection worked out for it.
    for (const auto& [entry, text] : s.rs4Texts)
        m.blocks.Block_Text(entry) = text;
}

} // namespace

void readProjectFile(const QString& path, const ProjectModel& model, StagedProject& out)
{
    QString why;
    const std::optional<QByteArray> bytes = readFileBytes(path, &why);
    if (!bytes)
        throw PrtReadError(path, 0, why);
    readProjectFile(path, *bytes, model, out);
}

void readProjectFile(const QString& path, const QByteArray& contents, const ProjectModel& model, StagedProject& out)
{
    TextLineReader file;
    file.setData(contents);
    PrtLineReader in(file, path);
    out.fileName = path;

    out.format = selectFormat(in.text(), currentFormat(model));
    // Only the staged fields are visited; each line is read by the overload for its field's type,
    // in file order.
    eachHeaderLine(out.header, nullptr, [&in](auto& field, auto*, HeaderStep) { readHeaderLine(in, field); });
    out.Name_Schema = projectPath(out.header.schemaLine);

    // Each reader must take exactly its own lines, because the next section starts wherever the
    // reader stopped.
    for (const SectionEntry& e : kScreenSections)
        e.read(e.section, in, out);
    readBlockSection(in, out.format, model.catalogue, out.blocks);
}

bool parseProject(const QString& path, const ProjectModel& model, StagedProject& out, QString* message,
                  const QByteArray* contents)
{
    auto fail = [message](const QString& text) {
        if (message)
            *message = text;
        return false;
    };
    try {
        if (contents)
            readProjectFile(path, *contents, model, out);
        else
            readProjectFile(path, model, out);
    } catch (const PrtReadError& e) {
        return fail(e.message());
    } catch (const Fault& f) {
        return fail(PrtReadError(path, 0, QString::fromStdString(f.what())).message());
    }

    QString error;
    // The netlist is read only after the whole project file has been read; a netlist with no
    // "(netlist " item does not fail here.
    if (!readNetlistFile(out.Name_Schema, out.netlist, &error))
        return fail(QStringLiteral("Не вдалося прочитати файл схеми\n%1\n%2\nПроект не відкрито.").arg(out.Name_Schema, error));
    // More items than kMaxNetlistItems after the start item reject the whole project.
    if (out.netlist.tooMany)
        return fail(QStringLiteral("Файл схеми\n%1\nмістить понад %2 елементів після \"(netlist \".\nПроект не відкрито.")
                        .arg(out.Name_Schema).arg(kMaxNetlistItems));
    return true;
}

CompileOutcome commitProject(StagedProject& staged, ProjectModel& model, Reporter& reporter, ProjectWindowSteps* windows)
{
    ProjectWindowSteps none;
    ProjectWindowSteps& w = windows ? *windows : none;
    // This is taken before Screens_Max is overwritten, so removePrevious gets the old project's
    // screen count.
    const int previousScreens = model.project.Screens_Max;

    const FormatState& f = staged.format;
    model.project.PRT_Extra_Lines = f.PRT_Extra_Lines;
    model.project.ALG_Lines = f.ALG_Lines;
    model.project.PRT_Extra_Bytes = f.PRT_Extra_Bytes;
    model.project.Screens_Max = f.Screens_Max;
    model.run.SYS_Start = 1;
    if (f.classSelected) {
        model.project.PRT_Class = f.PRT_Class;
        model.catalogue.Type_Cells(TOU) = f.touCells;
        model.catalogue.Type_Texts(RS4) = f.rs4Texts;
    }
    model.catalogue.Type_Texts(ALG) = f.ALG_Lines;
    w.formatApplied(f);
    w.headerStarted();

    // Lands the header fields marked for one step; it is called once before setUpLink and once
    // after it.
    auto landHeader = [&staged, &model](HeaderStep step) {
        eachHeaderLine(staged.header, &model, [step](const auto& field, auto* place, HeaderStep when) {
            if (place && when == step)
                *place = field;
        });
    };
    landHeader(HeaderStep::BeforeLink);
    model.trends.GRAFIK_Online = 0;
    w.setUpLink();
    landHeader(HeaderStep::AfterLink);
    model.run.Name_Schema = staged.Name_Schema;

    w.removePrevious(previousScreens);
    for (const SectionEntry& e : kScreenSections) {
        e.commit(e.section, staged, model);
        w.sectionCommitted(e.section, staged);
    }
    commitBlockSection(staged.blocks, model);

    // The whole item table is cleared first, so no items from a longer earlier netlist remain.
    model.netlist.Netlist_Item.fill(QString());
    for (qsizetype i = 0; i < staged.netlist.items.size(); ++i)
        model.netlist.Netlist_Item(i) = staged.netlist.items[i];
    // The count is 0 when no "(netlist " item was found, and the stored items plus 1 otherwise.
    const CompileOutcome compiled = compileScheme(model, staged.netlist.compileCount(), reporter);

    model.run.Cur_Screen = 0;
    w.finalSteps();
    // This is set whether or not the compilation succeeded.
    model.run.Project_Loaded = 1;
    return compiled;
}

bool loadProject(const QString& path, ProjectModel& model, Reporter& reporter, QString* message,
                 const QByteArray* contents)
{
    auto staged = std::make_unique<StagedProject>();
    if (!parseProject(path, model, *staged, message, contents))
        return false;
    // The compile outcome is thrown away, so true only means that reading succeeded.
    commitProject(*staged, model, reporter);
    return true;
}

} // namespace tolmar
