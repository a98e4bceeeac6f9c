/*
 * Builds the report-form designer window: a hidden white drawing surface for the report graph,
 * with a hidden progress bar inside it. On unload it re-enables the main window it was opened
 * from.
 */
#include "designer/rep_form.h"

#include "platform/draw_surface.h"

#include <QProgressBar>

namespace tolmar {

Rep_form::Rep_form(QWidget* mainWindow)
    : Form(QStringLiteral("Rep_form"), QStringLiteral("Звіт А4")), main_(mainWindow)
{
    Grafik_Rep = new DrawSurface(this);
    Grafik_Rep->setBackColor(Qt::white);
    Grafik_Rep->setGeometry(0, 0, 755, 455);
    Grafik_Rep->hide();
    ProgressBar_GRAFIK = new QProgressBar(Grafik_Rep);
    ProgressBar_GRAFIK->setGeometry(226, 2, 277, 10);
    // The bar counts 34 steps.
    ProgressBar_GRAFIK->setRange(0, 34);
    ProgressBar_GRAFIK->setValue(0);
    ProgressBar_GRAFIK->setTextVisible(false);
    ProgressBar_GRAFIK->hide();
}

Rep_form::~Rep_form() = default;

void Rep_form::formUnload()
{
    // QPointer turns null if the main window is destroyed first, so a gone window is skipped.
    if (main_)
        main_->setEnabled(true);
}

} // namespace tolmar
