#include "designer/rep_form.h"

#include <QProgressBar>

namespace tolmar {

Rep_form::Rep_form(QWidget* mainWindow)
    : Form(QStringLiteral("Rep_form"), QStringLiteral("Звіт А4")), main_(mainWindow)
{
    ProgressBar_GRAFIK = new QProgressBar(this);
    ProgressBar_GRAFIK->setObjectName(QStringLiteral("ProgressBar_GRAFIK"));
    ProgressBar_GRAFIK->setRange(0, 32);
    ProgressBar_GRAFIK->setValue(0);
}

Rep_form::~Rep_form() = default;

void Rep_form::formUnload()
{
    if (main_)
        main_->setEnabled(true);
}

} // namespace tolmar
