#include "project/ui/open_project.h"

#include "link/controller_link.h"
#include "model/fault.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "platform/draw_surface.h"
#include "platform/file_dialog.h"
#include "platform/image.h"
#include "platform/menu_items.h"
#include "platform/message_sink.h"
#include "platform/tab_control.h"
#include "platform/timer.h"
#include "platform/toolbar.h"
#include "platform/window_registry.h"

#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace tolmar {

namespace {

// Sets a flag for as long as it lives.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = old_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool old_;
};

const QStringList kMenusShownByLoad = {
    QStringLiteral("mnuReport"), QStringLiteral("mnuGRAFIK"), QStringLiteral("mnuNastrojki"),
    QStringLiteral("mnuVid"), QStringLiteral("mnuJurnalOpen"), QStringLiteral("mnu12"), QStringLiteral("mnu13"),
};

} // namespace

const QString OpenProject::Filter = QStringLiteral("project file|*.prt;*.PRT");

OpenProject::OpenProject(const ProjectModel& model, const MainWindowControls& controls, QObject* parent)
    : QObject(parent), model_(model), c_(controls),
      screensI_(model, controls.SCADA_SSTab, controls.SCADA_Picture, controls.patterns, elements_, events_),
      screensII_(model.screens, elements_, events_, controls.patternsII)
{
    screensII_.setScreens(c_.SCADA_Picture, c_.SCADA_SSTab);
    screensII_.setTimerVent(c_.Timer_Vent);
    screensII_.setWindows(c_.windows);
}

void OpenProject::mnuLoad_Click()
{
    if (model_.run.Loading_Project)
        return;
    if (c_.Logo)
        c_.Logo->hide();
    OpenFileRequest request;
    request.filter = Filter;
    request.cancel = CancelMode::Failure;
    QPointer<OpenProject> self(this);
    askOpenFile(c_.window, request, [self](const OpenFileResult& r) {
        if (self && !r.failed && !r.fileName.isEmpty())
            self->openFile(r.fileName);
    });
}

void OpenProject::openFile(const QString& path)
{
    if (model_.run.Loading_Project)
        return;
    // No tick computes over the tables while they are being replaced.
    FlagGuard busy(model_.run.Loading_Project);

    auto staged = std::make_unique<StagedProject>();
    QString message;
    if (!parseProject(path, model_, *staged, &message)) {
        showMessage(message, MsgIcon::Critical);
        return;
    }
    // The tab captions and back colours of the staged file have no table of their own.
    screensII_.setRecords(&staged->elementsII);
    try {
        commitProject(*staged, model_, this);
        screensII_.setRecords(nullptr);
        if (c_.trendProjectOpened && model_.run.Project_Loaded == 1)
            c_.trendProjectOpened();
    } catch (const Fault& f) {
        screensII_.setRecords(nullptr);
        // Not reached with a staged project that read through; leave a consistent flag.
        model_.run.Project_Loaded = 0;
        if (c_.Timer_Vent)
            c_.Timer_Vent->setEnabled(true);
        showMessage(QStringLiteral("Помилка відкриття проекту\n%1\n%2").arg(path, QString::fromStdString(f.what())),
                    MsgIcon::Critical);
    }
}

void OpenProject::formatApplied(const FormatState& format)
{
    if (format.classSelected && c_.menus)
        c_.menus->setChecked(QStringLiteral("mnuHelp5"), format.versionMark);
}

void OpenProject::headerStarted()
{
    if (c_.Toolbar1)
        c_.Toolbar1->show();
    if (c_.Timer_Vent)
        c_.Timer_Vent->setEnabled(false);
}

void OpenProject::setUpLink()
{
    // A failing step skips the rest of the set-up; opening goes on.
    try {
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
    // Every element the previous project made goes, on all of its screens 0..N, and its
    // warning with them: the new project's refresh shows its own.
    (void)previousScreens;
    elements_.removeAll();
    if (QLineEdit* banner = c_.patternsII.Varning_Text) {
        banner->hide();
        banner->clear();
    }
    emit previousRemoved();
}

void OpenProject::sectionCommitted(PrtSection section)
{
    screensI_.sectionCommitted(section);
    screensII_.sectionCommitted(section);
}

void OpenProject::showScreens()
{
    model_.run.Cur_Screen = 0;
    if (!c_.SCADA_SSTab)
        return;
    c_.SCADA_SSTab->setTab(0);
    c_.SCADA_SSTab->setGeometry(1, 44, 803, 520);
    c_.SCADA_SSTab->show();
    c_.SCADA_SSTab->raise();
    if (c_.SCADA_Picture) {
        for (int i = 0; i < model_.project.Screens_Max; ++i)
            if (c_.SCADA_Picture->exists(i))
                (*c_.SCADA_Picture)(i).setGeometry(1, 41, 800, 480);
    }
    elements_.runShown(0);
}

void OpenProject::finalSteps()
{
    if (c_.window) {
        c_.window->setEnabled(true);
        c_.window->setWindowTitle(QStringLiteral("Tolmar - ") + model_.run.Name_Schema);
    }
    showScreens();
    if (c_.Timer_Vent)
        c_.Timer_Vent->setEnabled(true);
    if (c_.menus)
        for (const QString& name : kMenusShownByLoad)
            c_.menus->setVisible(name, true);
}

} // namespace tolmar
