/*
 * Base for dialogs that lock the designer form while they are shown. open disables Rep_form and
 * shows the dialog above it. formUnload enables the form again, and the form's unloaded signal
 * unloads the dialog along with it. form_ is a QPointer, so a destroyed form is skipped.
 */
#include "designer/ui/designer_dialog.h"

#include "platform/window_frame.h"

#include "designer/ui/rep_form.h"

#include <QLabel>

namespace tolmar {

DesignerDialog::DesignerDialog(const QString& name, const QString& caption, Rep_form& form, QSize inner)
    : Form(name, caption), form_(&form)
{
    setTitleAndCloseFrame(*this);
    setFixedSize(inner);
    connect(&form, &Form::unloaded, this, [this] { leave(); });
}

void DesignerDialog::open()
{
    if (form_)
        form_->setEnabled(false);
    placeOnScreen();
    showAbove(*this, form_);
}

void DesignerDialog::leave()
{
    if (!unload())
        close();
}

void DesignerDialog::formUnload()
{
    if (form_)
        form_->setEnabled(true);
}

QLabel* DesignerDialog::caption(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

} // namespace tolmar
