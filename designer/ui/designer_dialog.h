#pragma once
#include "platform/window_registry.h"

#include <QPointer>

class QLabel;

namespace tolmar {

class Rep_form;

// A dialog of the designer: Rep_form is disabled while it is open and enabled again on
// every way out; it goes when the designer goes. `inner` is its fixed client size.
class DesignerDialog : public Form {
    Q_OBJECT

public:
    DesignerDialog(const QString& name, const QString& caption, Rep_form& form, QSize inner);

protected:
    // Disables the designer, centres the dialog and shows it.
    void open();
    // Unloads the dialog.
    void leave();
    void formUnload() override;

    static QLabel* caption(QWidget* parent, const QString& text, int x, int y);

    QPointer<Rep_form> form_;
};

} // namespace tolmar
