#pragma once
#include "project/netlist_reader.h"
#include "project/prt_blocks.h"
#include "project/prt_format.h"
#include "project/prt_layout.h"
#include "project/prt_screens.h"
#include "project/prt_screens2.h"

#include <QString>

#include <cstdint>

namespace tolmar {

struct ProjectModel;

// Header lines 2 to 7 of a project file.
struct PrtHeader {
    QString Project_Name;
    int16_t Num_COM = 0;
    QString TCP_Host;
    int32_t TCP_Port = 0;
    int16_t Num_Net = 0;
    QString schemaLine;     // line 7, e.g. "\scheme.net"
};

// A project file and its netlist read through, before anything is replaced.
struct StagedProject {
    QString fileName;
    FormatState format;     // line 1 applied to the class entries in force
    PrtHeader header;
    QString Name_Schema;    // current folder + line 7
    StagedScreens screens;  // pictures, flags, grid, first element section
    ElementRecordsII elementsII; // sections 6 to 12
    BlockSection blocks;
    NetlistCollection netlist;
};

// Reads the project file: header, the screen sections (each by its reader, or passed over
// by its line count), the block section. Raises PrtReadError.
void readProjectFile(const QString& path, const ProjectModel& model, StagedProject& out);

// Reads the project file and then the netlist it names into `out`. False with a message
// for the user (naming the file, and the line for a project file) when either cannot be
// read through; nothing of the model is touched.
bool parseProject(const QString& path, const ProjectModel& model, StagedProject& out, QString* message);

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
// Project_Loaded := 1 at the end.
void commitProject(StagedProject& staged, ProjectModel& model, ProjectWindowSteps* windows = nullptr);

// Both at once, without windows (tools and tests). False with the message when the
// project cannot be read; then nothing has changed.
bool loadProject(const QString& path, ProjectModel& model, QString* message = nullptr);

} // namespace tolmar
