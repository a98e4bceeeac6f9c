#include "designer/ui/rep_form.h"

#include "designer/ui/element_dialogs.h"

#include <QLabel>

#include <cstdlib>

// Text, line and picture elements.

namespace tolmar {

namespace {

// Shows a kind's template 10 pixels in from the left and below the top of the visible page.
void showTemplate(Rep_form& form, QWidget& element)
{
    if (element.parentWidget() != form.PAGE)
        element.setParent(form.PAGE);
    element.move(10, std::abs(form.PAGE->y()) + 10);
    element.show();
    element.raise();
    form.setLocked(false);
}

// The kind's dialog, loaded afresh for element `index`, with the designer disabled.
template <class Dialog>
void openDialog(Rep_form& form, const WindowOpener<Dialog>& opener, int index)
{
    if (!opener)
        return;
    Dialog* dialog = nullptr;
    try {
        dialog = &opener.fresh();
    } catch (const Fault&) {
        return;
    }
    form.setEnabled(false);
    showAbove(*dialog, &form);
    dialog->showFor(index);
}

} // namespace

void Rep_form::mnu_text_Click()
{
    showTemplate(*this, Label1(0));
}

void Rep_form::mnu_line_Click()
{
    showTemplate(*this, Line_1(0));
}

void Rep_form::mnuImage_Click()
{
    showTemplate(*this, Image_Rep(0));
}

void Rep_form::Label1_DblClick(int index)
{
    openDialog(*this, links_.dialogs.textInput, index);
}

void Rep_form::Line_1_DblClick(int index)
{
    openDialog(*this, links_.dialogs.lineRep, index);
}

void Rep_form::Image_Rep_DblClick(int index)
{
    openDialog(*this, links_.dialogs.repImage, index);
}

} // namespace tolmar
