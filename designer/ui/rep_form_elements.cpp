/*
 * Places the text, line and picture templates on the page and opens the editing dialog for each
 * kind on a double click. The menu handlers call showTemplate, which moves member 0 of the array
 * to just below the visible top and unlocks the form. The double-click handlers pass the clicked
 * index to openDialog.
 */
#include "designer/ui/rep_form.h"

#include "designer/ui/element_dialogs.h"

#include <QLabel>

#include <cstdlib>

// Text, line and picture elements.

namespace tolmar {

namespace {

// The kind's dialog, loaded afresh for element `index`, with the designer disabled.
template <class Dialog>
void openDialog(Rep_form& form, const WindowOpener<Dialog>& opener, int index)
{
    // With an empty opener, or a Fault thrown from fresh(), the function returns before anything
    // changes, so the form stays enabled and no dialog is shown.
    if (!opener)
        return;
    Dialog* dialog = nullptr;
    try {
        dialog = &opener.fresh();
    } catch (const Fault&) {
        return;
    }
    // The form is disabled before the dialog is shown, so the dialog opens over a form that takes
    // no input.
    form.setEnabled(false);
    showAbove(*dialog, &form);
    dialog->showFor(index);
}

} // namespace

int Rep_form::belowVisibleTop() const
{
    // The result is the absolute value of PAGE's y plus a 10 px margin. With PAGE at y = -240 this
    // gives 250.
    return std::abs(PAGE->y()) + 10;
}

void Rep_form::showTemplate(QWidget& element, int top)
{
    // The template is reparented to PAGE if it has a different parent, so the move below uses page
    // coordinates.
    if (element.parentWidget() != PAGE)
        element.setParent(PAGE);
    element.move(10, top);
    element.show();
    element.raise();
    // Unlocking lets elementMouseMove drag the element that was just shown.
    setLocked(false);
}

void Rep_form::mnu_text_Click()
{
    showTemplate(Label1(0), belowVisibleTop());
}

void Rep_form::mnu_line_Click()
{
    showTemplate(Line_1(0), belowVisibleTop());
}

void Rep_form::mnuImage_Click()
{
    showTemplate(Image_Rep(0), belowVisibleTop());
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
