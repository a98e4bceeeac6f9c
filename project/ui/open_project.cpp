/*
 * Carries out opening a project. mnuLoad_Click asks for a file, openFile parses it into a heap
 * staging copy, and commitStaged hands that copy to commitProject together with this object as its
 * ProjectWindowSteps, so the private overrides below run during the commit. Each override does the
 * main window's share of a step and passes the screen work on to screens_. Loading_Project is held
 * true from the start of openFile or openStaged until it returns, and both refuse to start while
 * it is already set, so a second open cannot begin inside the first.
 */
#include "project/ui/open_project.h"

#include "link/controller_link.h"
#include "model/fault.h"
#include "model/run_state.h"
#include "platform/file_dialog.h"
#include "platform/image.h"
#include "platform/menu_items.h"
#include "platform/reporter.h"
#include "platform/timer.h"
#include "platform/toolbar.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QScopedValueRollback>

#include <memory>

namespace tolmar {

const QString OpenProject::Filter = QStringLiteral("project file|*.prt;*.PRT");

OpenProject::OpenProject(const ProjectModel& model, const MainWindowControls& controls, ProjectWindowSteps& screens,
                         Reporter& reporter, QObject* parent)
    : QObject(parent), model_(model), c_(controls), screens_(screens), reporter_(reporter)
{
}

void OpenProject::mnuLoad_Click()
{
    // No dialog is offered while a project is being read or committed.
    if (model_.run.Loading_Project)
        return;
    if (c_.Logo)
        c_.Logo->hide();
    OpenFileRequest request;
    request.filter = Filter;
    // A cancel is reported as a failure, and the callback ignores it along with an empty file
    // name.
    request.cancel = CancelMode::Failure;
    // The dialog answers later through the callback; the guarded pointer becomes null if this
    // object is destroyed first, and the callback then does nothing.
    QPointer<OpenProject> self(this);
    reporter_.askOpenFile(c_.window, request, [self](const OpenFileResult& r) {
        if (self && !r.failed && !r.fileName.isEmpty())
            self->openFile(r.fileName);
    });
}

void OpenProject::openFile(const QString& path)
{
    if (model_.run.Loading_Project)
        return;
    // No tick computes over the tables while they are being replaced.
    const QScopedValueRollback<bool> busy(model_.run.Loading_Project, true);

    // On a parse failure only the message is shown and commitStaged is never reached.
    auto staged = std::make_unique<StagedProject>();
    QString message;
    if (!parseProject(path, model_, *staged, &message)) {
        reporter_.showMessage(message, MsgIcon::Critical);
        return;
    }
    commitStaged(path, *staged);
}

void OpenProject::openStaged(const QString& path, StagedProject& staged)
{
    if (model_.run.Loading_Project)
        return;
    // This is the same guard as in openFile; the flag returns to false when this returns,
    // including after a fault that commitStaged catches.
    const QScopedValueRollback<bool> busy(model_.run.Loading_Project, true);
    commitStaged(path, staged);
}

void OpenProject::commitStaged(const QString& path, StagedProject& staged)
{
    try {
        commitProject(staged, model_, reporter_, this);
        // Printouts and workbooks go beside the open project.
        reporter_.setDocumentFolder(QFileInfo(path).absolutePath());
        // The trend window is told about the project only when the commit has set Project_Loaded
        // to 1.
        if (c_.trendProjectOpened && model_.run.Project_Loaded == 1)
            c_.trendProjectOpened();
    } catch (const Fault& f) {
        // A table the reader's checks let through faults on commit: leave a consistent flag.
        model_.run.Project_Loaded = 0;
        // Project_Loaded now says no project is open, so any folder left from an earlier project
        // is cleared.
        reporter_.setDocumentFolder(QString());
        // headerStarted switches Timer_Vent off and finalSteps switches it back on; a fault
        // between them would leave it off.
        if (c_.Timer_Vent)
            c_.Timer_Vent->setEnabled(true);
        reporter_.showMessage(QStringLiteral("Помилка відкриття проекту\n%1\n%2").arg(path, QString::fromStdString(f.what())),
                    MsgIcon::Critical);
    }
}

void OpenProject::formatApplied(const FormatState& format)
{
    // The mark changes only when the format names a class; otherwise it keeps its state.
    if (format.classSelected && c_.menus.versionMark)
        setItemChecked(*c_.menus.versionMark, format.versionMark);
}

void OpenProject::headerStarted()
{
    if (c_.Toolbar1)
        c_.Toolbar1->show();
    // Timer_Vent stays stopped from the header until finalSteps.
    if (c_.Timer_Vent)
        c_.Timer_Vent->setEnabled(false);
}

void OpenProject::setUpLink()
{
    // A failing step skips the rest of the set-up; opening goes on.
    try {
        // Num_COM 9 selects TCP; any other value closes the TCP client. The trend window gets the
        // same flag.
        const bool tcp = model_.link.Num_COM == 9;
        if (tcp && c_.link)
            c_.link->connectTcp();
        if (!tcp && c_.link)
            c_.link->tcpClient.close();
        if (c_.trendLinkSetUp)
            c_.trendLinkSetUp(tcp);
    } catch (const Fault&) {
    }
}

void OpenProject::removePrevious(int previousScreens)
{
    screens_.removePrevious(previousScreens);
}

void OpenProject::sectionCommitted(PrtSection section, const StagedProject& staged)
{
    screens_.sectionCommitted(section, staged);
}

void OpenProject::finalSteps()
{
    // For example, a Name_Schema of "Dryer" gives the title "Tolmar - Dryer". The screens' final
    // work runs after this and before Timer_Vent restarts.
    if (c_.window) {
        c_.window->setEnabled(true);
        c_.window->setWindowTitle(QStringLiteral("Tolmar - ") + model_.run.Name_Schema);
    }
    screens_.finalSteps();
    if (c_.Timer_Vent)
        c_.Timer_Vent->setEnabled(true);
    for (QAction* item : c_.menus.shownByLoad)
        item->setVisible(true);
}

} // namespace tolmar
