/*
 * Builds the plant simulator window, a fixed-size form with a file menu whose two items read and
 * write plant tables through the open and save dialogs. The dialog results come back in a
 * callback, so each handler holds the window in a QPointer and does nothing if the window is gone
 * or the chosen name is empty. Each result's message is shown, and only a successful load redraws
 * the table.
 */
#include "app/simuliator.h"

#include "emulator/obs_file.h"
#include "platform/file_dialog.h"
#include "platform/message_sink.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

namespace tolmar {

namespace {

const QString kObsFilter = QStringLiteral("object file|*.obs");

// An empty message shows nothing; only the Critical icon is passed on, and every other icon shows
// with none.
void report(const ObsFileResult& r)
{
    if (!r.message.isEmpty())
        showMessage(r.message, r.icon == ObsFileResult::Icon::Critical ? MsgIcon::Critical : MsgIcon::None);
}

} // namespace

SIMULIATOR::SIMULIATOR(PlantTables& plant, const ProjectTables& project)
    : Form(QStringLiteral("SIMULIATOR"), QStringLiteral("СИМУЛЯТОР ОБ'ЄКТА")), plant_(plant), project_(project)
{
    setFixedSize(1194, 562);
    auto* bar = new QMenuBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(bar);
    menus_ = std::make_unique<MenuItems>(*bar);
    QMenu& file = menus_->addMenu(QStringLiteral("mnuLS"), QStringLiteral("&Файл"));
    connect(&menus_->addItem(file, QStringLiteral("mnuLoad"), QStringLiteral("&Відкрити")), &QAction::triggered,
            this, [this] { mnuLoad_Click(); });
    connect(&menus_->addItem(file, QStringLiteral("mnuSave"), QStringLiteral("&Зберегти")), &QAction::triggered,
            this, [this] { mnuSave_Click(); });
}

SIMULIATOR::~SIMULIATOR() = default;

void SIMULIATOR::mnuLoad_Click()
{
    QPointer<SIMULIATOR> self(this);
    askOpenFile(this, {kObsFilter, CancelMode::Failure, {}}, [self](const OpenFileResult& r) {
        if (!self || r.fileName.isEmpty())
            return;
        const ObsFileResult result = loadObsFile(r.fileName, self->plant_);
        report(result);
        if (result.ok)
            self->Draw_TABLICA();
    });
}

void SIMULIATOR::mnuSave_Click()
{
    QPointer<SIMULIATOR> self(this);
    askSaveFile(this, {kObsFilter, CancelMode::Failure, {}}, project_.Project_Name, [self](const OpenFileResult& r) {
        if (!self || r.fileName.isEmpty())
            return;
        report(saveObsFile(r.fileName, self->plant_));
    });
}

void SIMULIATOR::Draw_TABLICA()
{
    // The table grid is drawn here once the window has one.
}

} // namespace tolmar
