#include "report/report_window.h"

namespace tolmar {

Report::Report(QWidget* mainWindow)
    : Form(QStringLiteral("Report"), QStringLiteral("Звіт EXCEL Z7")), main_(mainWindow)
{
}

Report::~Report() = default;

void Report::formUnload()
{
    if (main_)
        main_->setEnabled(true);
}

} // namespace tolmar
