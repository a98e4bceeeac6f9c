#include "platform/dialog_keys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// A window with a text box, a text box that takes Enter itself, a list and Ok / Cancel.
struct KeyRig {
    QWidget window;
    QLineEdit* text = new QLineEdit(&window);
    QLineEdit* enterTaker = new QLineEdit(&window);
    QComboBox* list = new QComboBox(&window);
    QPushButton* ok = new QPushButton(QStringLiteral("Ok"), &window);
    QPushButton* cancel = new QPushButton(QStringLiteral("Відміна"), &window);
    int oks = 0;
    int cancels = 0;

    struct TakeEnter : QObject {
        using QObject::QObject;
        bool eventFilter(QObject*, QEvent* e) override
        {
            return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return;
        }
    } taker{&window};

    KeyRig()
    {
        list->addItems({QStringLiteral("№1"), QStringLiteral("№2")});
        enterTaker->installEventFilter(&taker);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancels; });
        bindDialogKeys(window, *ok, *cancel);
    }
};

struct KeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool okEnabled;
    int oks;
    int cancels;
};

const KeyCase kCases[] = {
    {"Enter in a text box presses Ok", Qt::Key_Return, Qt::NoModifier, true, 1, 0},
    {"keypad Enter in a text box presses Ok", Qt::Key_Enter, Qt::KeypadModifier, true, 1, 0},
    {"Escape in a text box presses Cancel", Qt::Key_Escape, Qt::NoModifier, true, 0, 1},
    {"Enter on a disabled Ok does nothing", Qt::Key_Return, Qt::NoModifier, false, 0, 0},
    {"Escape still cancels with Ok disabled", Qt::Key_Escape, Qt::NoModifier, false, 0, 1},
    {"Ctrl+Enter is not Enter", Qt::Key_Return, Qt::ControlModifier, true, 0, 0},
    {"a letter does nothing", Qt::Key_A, Qt::NoModifier, true, 0, 0},
};

} // namespace

TEST(DialogKeys, EnterPressesOkAndEscapeCancel)
{
    for (const KeyCase& c : kCases) {
        KeyRig r;
        r.ok->setEnabled(c.okEnabled);
        QTest::keyClick(r.text, c.key, c.modifiers);
        EXPECT_EQ(r.oks, c.oks) << c.what;
        EXPECT_EQ(r.cancels, c.cancels) << c.what;
    }
}

TEST(DialogKeys, TheControlWithTheFocusComesFirst)
{
    {
        KeyRig r; // Enter on the focused Cancel button presses Cancel, not Ok
        QTest::keyClick(r.cancel, Qt::Key_Return);
        EXPECT_EQ(r.oks, 0);
        EXPECT_EQ(r.cancels, 1);
    }
    {
        KeyRig r; // Enter on the focused Ok button presses it once
        QTest::keyClick(r.ok, Qt::Key_Return);
        EXPECT_EQ(r.oks, 1);
    }
    {
        KeyRig r; // a box that takes Enter for itself keeps it
        QTest::keyClick(r.enterTaker, Qt::Key_Return);
        EXPECT_EQ(r.oks, 0);
    }
    {
        KeyRig r; // a closed list passes Enter on
        QTest::keyClick(r.list, Qt::Key_Return);
        EXPECT_EQ(r.oks, 1);
    }
    {
        KeyRig r; // a hidden Cancel is never pressed
        r.cancel->hide();
        QTest::keyClick(r.text, Qt::Key_Escape);
        EXPECT_EQ(r.cancels, 0);
    }
}
