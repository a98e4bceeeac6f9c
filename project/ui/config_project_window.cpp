/*
 * Builds a fixed-size dialog for the project name, COM choice, IP address and port, Z7 net choice
 * and schema path, and edits them through a ConfigProjectState held in state_. formLoad gathers
 * the current values from whichever parts of target_ exist, creates a new state from them and
 * fills the widgets. The combo handlers pass choices to that state and turn the TCP fields on or
 * off. Ok_Click asks the state to accept the typed texts and, only on success, writes the values
 * back, redraws and closes. Cancel_Click writes nothing back.
 */
#include "project/ui/config_project_window.h"

#include "link/controller_link.h"
#include "model/project_tables.h"
#include "model/run_state.h"
#include "platform/dialog_keys.h"
#include "platform/draw_surface.h"
#include "platform/interface_setup.h"
#include "platform/reporter.h"
#include "platform/window_frame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace tolmar {

namespace {


// Design layout in pixels (twips / 15).
template <class W>
W* place(W* w, const char* name, int left, int top, int width, int height)
{
    // The object name is taken as Latin-1, and the geometry is in pixels relative to the dialog.
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

} // namespace

Config_Project::Config_Project(const ConfigProjectTarget& target, Reporter& reporter)
    : Form(Name, QStringLiteral("Проект")), target_(target), reporter_(reporter), main_(target.window)
{
    // Fixed single border, no minimise and no maximise button.
    setTitleAndCloseFrame(*this);
    setFixedSize(312, 305);

    Label1 = place(new QLabel(QStringLiteral("Назва проекту"), this), "Label1", 24, 28, 83, 17);
    Name_Project_Text = place(new QLineEdit(QStringLiteral("Назва"), this), "Name_Project_Text", 130, 26, 167, 19);
    // The name field cannot be edited, but Ok_Click still passes its text to accept.
    Name_Project_Text->setEnabled(false);
    Label2 = place(new QLabel(QStringLiteral("Номер COM"), this), "Label2", 24, 66, 83, 19);
    Combo1 = place(new QComboBox(this), "Combo1", 130, 64, 169, 21);
    Combo1->addItems(ConfigProjectState::comEntries());
    Label5 = place(new QLabel(QStringLiteral("IP address:"), this), "Label5", 24, 104, 83, 11);
    IP_addr = place(new QLineEdit(this), "IP_addr", 130, 102, 167, 19);
    IP_addr->setEnabled(false);
    Label6 = place(new QLabel(QStringLiteral("Port:"), this), "Label6", 24, 142, 83, 19);
    Port = place(new QLineEdit(this), "Port", 130, 138, 167, 19);
    Port->setEnabled(false);
    Label3 = place(new QLabel(QStringLiteral("Номер Z7"), this), "Label3", 24, 176, 83, 23);
    Combo2 = place(new QComboBox(this), "Combo2", 130, 174, 169, 21);
    Combo2->addItems(ConfigProjectState::netEntries());
    // The "C" of "Cхема" is Latin.
    Label4 = place(new QLabel(QStringLiteral("Cхема P-CAD ASCII"), this), "Label4", 24, 208, 99, 17);
    growToShowText(*Label4);
    Name_Schema_text = place(new QLineEdit(ConfigProjectState::noSchema(), this), "Name_Schema_text", 24, 226, 273, 19);
    Name_Schema_text->setReadOnly(true);
    Name_Schema_text->setFrame(false);
    QPalette grey = Name_Schema_text->palette();
    grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    Name_Schema_text->setPalette(grey);
    Name_Schema_text->setAutoFillBackground(true);
    Ok = place(new QPushButton(QStringLiteral("Ok"), this), "Ok", 116, 266, 83, 23);
    Cancel = place(new QPushButton(QStringLiteral("Відміна"), this), "Cancel", 220, 266, 83, 23);

    // QComboBox::activated comes only from a user's choice, so setting the index in formLoad does
    // not reach these handlers.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { Combo1_Click(i); });
    connect(Combo2, &QComboBox::activated, this, [this](int i) { Combo2_Click(i); });
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    bindDialogKeys(*this, *Ok, *Cancel);
    // Runs once after formLoad turns the timer on: it puts focus on Ok if Ok is enabled, then
    // turns itself off.
    Timer1.setHandler([this] {
        if (Ok->isEnabled())
            Ok->setFocus();
        Timer1.setEnabled(false);
    });
}

Config_Project::~Config_Project() = default;

// A missing project leaves the default name, a missing link the default link values, and a missing
// run gives the no-schema text; each load replaces state_ with a new state.
void Config_Project::formLoad()
{
    ProjectSettings current;
    if (target_.project)
        current.Project_Name = target_.project->Project_Name;
    if (target_.link) {
        const LinkSettings& l = target_.link->settings;
        current.Num_COM = l.Num_COM;
        current.Num_Net = l.Num_Net;
        current.TCP_Host = l.TCP_Host;
        current.TCP_Port = l.TCP_Port;
    }
    current.Name_Schema = target_.run ? target_.run->Name_Schema : ConfigProjectState::noSchema();
    state_.emplace(current);

    Name_Project_Text->setText(current.Project_Name);
    Timer1.setEnabled(true);
    {
        const QSignalBlocker block(Combo2);
        Combo2->setCurrentIndex(state_->netIndex());
    }
    Name_Schema_text->setText(current.Name_Schema);
    // A long path shows its end, the file name; the tip holds all of it.
    Name_Schema_text->setCursorPosition(static_cast<int>(current.Name_Schema.size()));
    Name_Schema_text->setToolTip(current.Name_Schema);
    Ok->setEnabled(state_->okEnabled());
    {
        const QSignalBlocker block(Combo1);
        Combo1->setCurrentIndex(state_->comIndex());
    }
    // Runs after Combo1 is set, so the TCP fields follow the state's COM choice.
    showTcpFields();
    IP_addr->setText(current.TCP_Host);
    Port->setText(QString::number(current.TCP_Port));

    placeOnScreen();
}

void Config_Project::formUnload()
{
    Timer1.setEnabled(false);
    enableMain();
}

void Config_Project::enableMain()
{
    if (main_)
        main_->setEnabled(true);
}

void Config_Project::showTcpFields()
{
    // With no state yet the four TCP widgets stay disabled.
    const bool on = state_ && state_->tcpEnabled();
    for (QWidget* w : {static_cast<QWidget*>(IP_addr), static_cast<QWidget*>(Port), static_cast<QWidget*>(Label5),
                       static_cast<QWidget*>(Label6)})
        w->setEnabled(on);
}

void Config_Project::Combo1_Click(int index)
{
    // A choice made before formLoad has created the state is ignored.
    if (!state_)
        return;
    state_->chooseCom(index);
    showTcpFields();
}

void Config_Project::Combo2_Click(int index)
{
    if (state_)
        state_->chooseNet(index);
}

void Config_Project::Ok_Click()
{
    if (!state_ || !Ok->isEnabled())
        return;
    const ConfigProjectState::Accepted a = state_->accept(Name_Project_Text->text(), IP_addr->text(), Port->text());
    // On failure nothing is written back and the dialog stays open with focus on the port field.
    if (!a.ok) {
        reporter_.showMessage(a.message, MsgIcon::Exclamation);
        Port->setFocus();
        return;
    }
    // The surface is cleared before the settings change, and the schema is redrawn only after the
    // main window is enabled and retitled.
    if (target_.surface)
        target_.surface->cls();
    if (target_.project)
        target_.project->Project_Name = a.values.Project_Name;
    if (target_.link) {
        LinkSettings& link = target_.link->settings;
        link.Num_COM = a.values.Num_COM;
        link.Num_Net = a.values.Num_Net;
        link.TCP_Host = a.values.TCP_Host;
        link.TCP_Port = a.values.TCP_Port;
    }
    enableMain();
    if (main_)
        main_->setWindowTitle(QStringLiteral("SCADA Z7 - ") + (target_.run ? target_.run->Name_Schema : QString()));
    if (target_.Draw_SCHEMA)
        target_.Draw_SCHEMA();
    // Reconnects only when accept asks for it and a link exists.
    if (a.reconnect && target_.link)
        target_.link->connectTcp();
    unload();
}

void Config_Project::Cancel_Click()
{
    // Cancel leaves the project and link settings as they were.
    enableMain();
    unload();
}

} // namespace tolmar
