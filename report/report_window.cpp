/*
 * Builds and runs two windows: Report, with its menus, rounding list and load button, and
 * Name_sobytie, which picks the report signal number. Report writes ProjectTables fields directly
 * as its controls change and passes its settings file to the report_file load and save functions.
 * Name_sobytie is opened from Report's menu through nameDialog_ and writes REPORT_Signal only on
 * Ok. Each window enables the window beneath it again when it goes away.
 */
#include "report/report_window.h"

#include "link/controller_link.h"
#include "model/project_tables.h"
#include "platform/dialog_keys.h"
#include "platform/file_dialog.h"
#include "platform/named_child.h"
#include "platform/window_frame.h"
#include "report/report_file.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolmar {


Report::Report(ControllerLink& link, ProjectTables& project, QWidget* mainWindow, Reporter& reporter,
               WindowOpener<Name_sobytie> nameDialog)
    : Form(Name, QStringLiteral("Звіт EXCEL Z7")), link_(link), reporter_(reporter), project_(project),
      main_(mainWindow), nameDialog_(nameDialog)
{
    setTitleAndCloseFrame(*this);
    // The twips figure is 15 times the pixel size: 260 × 15 = 3900 and 166 × 15 = 2490.
    setFixedSize(260, 166); // 3900 x 2490 twips

    auto* bar = new QMenuBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With zero margins the menu bar sits at the top and the body fills the rest of the window.
    layout->setMenuBar(bar);
    auto* body = new QWidget(this);
    layout->addWidget(body);

    menus_ = std::make_unique<MenuItems>(*bar);
    QMenu& file = menus_->addMenu(QStringLiteral("mnuFile"), QStringLiteral("&Файл"));
    QAction& load = menus_->addItem(file, QStringLiteral("mnuLoad"), QStringLiteral("&Відкрити"));
    QAction& save = menus_->addItem(file, QStringLiteral("mnuSave"), QStringLiteral("&Зберегти"));
    QMenu& settings = menus_->addMenu(QStringLiteral("mnuCOM"), QStringLiteral("&Налаштування"));
    QAction& name = menus_->addItem(settings, QStringLiteral("mnuName"), QStringLiteral("&Номер сигналу"));
    QAction& archive = menus_->addItem(settings, QStringLiteral("mnuRapWiew"), QStringLiteral("&Архів"));
    // Made a check item first, so that the handler sees the mark as it was.
    menus_->setChecked(QStringLiteral("mnuRapWiew"), false);
    // Each action calls a named handler, and those handlers can also be called directly.
    connect(&load, &QAction::triggered, this, [this] { mnuLoad_Click(); });
    connect(&save, &QAction::triggered, this, [this] { mnuSave_Click(); });
    connect(&name, &QAction::triggered, this, [this] { mnuName_Click(); });
    connect(&archive, &QAction::triggered, this, [this] { mnuRapWiew_Click(); });

    Label1 = namedLabel(body, "Label1", QStringLiteral("Округлення"), {12, 18, 92, 20});
    // The list index is the rounding value: choosing "0.00" (index 2) stores REPORT_Round 2,
    // within the 0..3 that the file reader accepts.
    Tocnost_EXC = namedList(body, "Tocnost_EXC",
                       {QStringLiteral("0"), QStringLiteral("0.0"), QStringLiteral("0.00"), QStringLiteral("0.000")},
                       {112, 16, 136, 24});
    Load_Z7 = namedButton(body, "Load_Z7", QStringLiteral("Завантажити з Z7"), {12, 56, 236, 30});
    // This label stays empty until formLoad writes the COM number into it.
    LabelCOM = namedLabel(body, "LabelCOM", QString(), {12, 102, 72, 20});
    LabelZ7 = namedLabel(body, "LabelZ7", QStringLiteral("Z7 №1"), {92, 102, 64, 20});
    Paket_Num = namedLabel(body, "Paket_Num", QStringLiteral("Пакет № 0"), {164, 102, 84, 20});
    // activated fires only on a user's choice, so mnuLoad_Click calls the handler itself after it
    // sets the index.
    connect(Tocnost_EXC, &QComboBox::activated, this, [this] { Tocnost_EXC_Click(); });
    connect(Load_Z7, &QPushButton::clicked, this, [this] { Load_Z7_Click(); });
}

Report::~Report() = default;

void Report::formLoad()
{
    link_.reopenSerialPort(); // a port that does not open is not reported
    // The mark is taken from REPORT_Archive each time the window loads; mnuRapWiew_Click then
    // toggles both.
    menus_->setChecked(QStringLiteral("mnuRapWiew"), project_.REPORT_Archive != 0);
    LabelCOM->setText(QStringLiteral("COM ") + QString::number(link_.settings.Num_COM));
    if (main_) {
        // The window is centred on the main window. For example, a main window centred at (500,
        // 400) puts this 260 × 166 window's corner at (370, 317).
        move(main_->frameGeometry().center() - QPoint(width() / 2, height() / 2));
        keepAbove(*this, main_);
    }
}

void Report::formUnload()
{
    // Load_Z7 and noteReportSignal set REPORT_Request to 1; closing the window sets it back to 0.
    project_.REPORT_Request = 0;
    if (main_)
        main_->setEnabled(true);
}

void Report::Load_Z7_Click()
{
    link_.reopenSerialPort();
    project_.REPORT_Request = 1;
}

void Report::Tocnost_EXC_Click()
{
    project_.REPORT_Round = static_cast<int16_t>(Tocnost_EXC->currentIndex());
}

void Report::mnuRapWiew_Click()
{
    // The new mark is the opposite of the current one, and REPORT_Archive follows it as 1 or 0.
    const bool mark = !menus_->checked(QStringLiteral("mnuRapWiew"));
    menus_->setChecked(QStringLiteral("mnuRapWiew"), mark);
    project_.REPORT_Archive = mark ? 1 : 0;
}

void Report::mnuName_Click()
{
    // Without an opener this menu item does nothing.
    if (nameDialog_)
        openDialogOf(*this, [this](QWidget& opener) -> Form& { return nameDialog_.show(&opener); }, reporter_);
}

void Report::mnuSave_Click()
{
    QPointer<Report> self(this);
    // Project_Name is offered as the starting file name.
    reporter_.askSaveFile(this, {kReportFileFilter, CancelMode::Failure, {}}, project_.Project_Name,
                          [self](const OpenFileResult& r) {
                              if (!self || r.fileName.isEmpty())
                                  return;
                              const FileOutcome saved = saveReportFile(r.fileName, self->project_, self->link_.settings);
                              reportFileOutcome(self->reporter_, saved);
                              // The file's folder is entered only after a successful save.
                              if (saved.ok)
                                  enterFolderOf(r.fileName);
                          });
}

void Report::mnuLoad_Click()
{
    QPointer<Report> self(this);
    reporter_.askOpenFile(this, {kReportFileFilter, CancelMode::Failure, {}}, [self](const OpenFileResult& r) {
        if (!self || r.fileName.isEmpty())
            return;
        const FileOutcome read = loadReportFile(r.fileName, self->project_, self->link_.settings);
        reportFileOutcome(self->reporter_, read);
        if (read.ok) {
            // The list shows the loaded rounding, and the call after it stores that same value
            // again from the list.
            self->Tocnost_EXC->setCurrentIndex(self->project_.REPORT_Round);
            self->Tocnost_EXC_Click();
        }
    });
}

Name_sobytie::Name_sobytie(ProjectTables& project, QWidget* reportWindow)
    : Form(Name, QStringLiteral("Номер текстового  сигналу")), project_(project), report_(reportWindow)
{
    setTitleAndCloseFrame(*this);
    setFixedSize(319, 105); // 4785 x 1575 twips

    // Index 0 is "No" and index n is signal n, so the list index is the stored value.
    QStringList items{QStringLiteral("No")};
    for (int n = 1; n <= 32; ++n)
        items << QString::number(n);
    Label1 = namedLabel(this, "Label1", QStringLiteral("Номер сигналу"), {12, 18, 112, 20});
    Combo1 = namedList(this, "Combo1", items, {132, 16, 175, 24});
    Command2 = namedButton(this, "Command2", QStringLiteral("Ok"), {12, 62, 140, 28});
    Command1 = namedButton(this, "Command1", QStringLiteral("Відміна"), {167, 62, 140, 28});
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    bindDialogKeys(*this, *Command2, *Command1);
}

Name_sobytie::~Name_sobytie() = default;

void Name_sobytie::formLoad()
{
    // A number the list lacks selects nothing.
    const int n = project_.REPORT_Signal;
    // For example, REPORT_Signal 5 selects "5", while -1 (which the file reader accepts) or 40
    // selects nothing.
    Combo1->setCurrentIndex(n >= 0 && n < Combo1->count() ? n : -1);
    placeOnScreen();
}

void Name_sobytie::formUnload()
{
    enableReport();
}

void Name_sobytie::enableReport()
{
    if (report_)
        report_->setEnabled(true);
}

void Name_sobytie::Command2_Click()
{
    // With nothing selected, currentIndex is -1 and -1 is stored.
    project_.REPORT_Signal = static_cast<int16_t>(Combo1->currentIndex());
    enableReport();
    close();
}

void Name_sobytie::Command1_Click()
{
    // Cancel leaves REPORT_Signal as it was.
    enableReport();
    close();
}

} // namespace tolmar
