#pragma once
#include "platform/reporter.h"
#include "project/netlist_compiler.h"
#include "project/prt_layout.h"
#include "project/staged_project.h"

#include <QString>

namespace tolmar {

struct ProjectModel;

// Reads the project file: header, the screen sections, the block section. Raises
// PrtReadError.
void readProjectFile(const QString& path, const ProjectModel& model, StagedProject& out);
// The same over the file's contents already in memory; `path` names it.
void readProjectFile(const QString& path, const QByteArray& contents, const ProjectModel& model, StagedProject& out);

// Reads the project file and then the netlist it names into `out`. False with a message
// for the user (naming the file, and the line for a project file) when either cannot be
// read through; nothing of the model is touched. `contents`, when given, are the project
// file's bytes, read in place of the file.
bool parseProject(const QString& path, const ProjectModel& model, StagedProject& out, QString* message,
                  const QByteArray* contents = nullptr);

// The window side of opening a project: each step runs at its place in the command and
// does nothing where there are no windows.
class ProjectWindowSteps {
public:
    virtual ~ProjectWindowSteps() = default;
    // Line 1 applied: the version check mark (only when the line named a class).
    virtual void formatApplied(const FormatState& format) { (void)format; }
    // Toolbar shown, mechanism animation stopped.
    virtual void headerStarted() {}
    // Connects or closes the TCP client by Num_COM; sets the trend window's progress interval.
    virtual void setUpLink() {}
    // Destroys the previous project's elements; `previousScreens` is its N (0 before the first).
    virtual void removePrevious(int previousScreens) { (void)previousScreens; }
    // A screen section's tables are in place: its window step (the pictures and tabs after
    // the screen flags, the controls after an element section).
    virtual void sectionCommitted(PrtSection section, const StagedProject& staged)
    {
        (void)section;
        (void)staged;
    }
    // Caption, screens, animation, menus.
    virtual void finalSteps() {}
};

// Replaces the current project with the staged one, in the command's order: class
// entries, header, link, removal, sections, netlist items, compilation, final steps;
// Project_Loaded = 1 at the end, whether the compilation went through or not (its
// error exit shows its own message); returns how the compilation ended.
CompileOutcome commitProject(StagedProject& staged, ProjectModel& model, Reporter& reporter,
                             ProjectWindowSteps* windows = nullptr);

// Both at once, without windows (tools and tests). False with the message when the
// project cannot be read; then nothing has changed.
bool loadProject(const QString& path, ProjectModel& model, Reporter& reporter, QString* message = nullptr,
                 const QByteArray* contents = nullptr);

} // namespace tolmar
