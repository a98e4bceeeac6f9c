/*
 * Builds the set-point dialog: a centred entry box, Ok and Cancel buttons bound to the dialog
 * keys, and a timer that moves focus to Ok once loading is done. The entry's validator checks each
 * edit against accepted_, which setEntryText and the textChanged handler keep equal to the last
 * text the box held. Ok hands the text to writeSetPoint. An OutOfRange result keeps the dialog
 * open; any other result re-enables the main window and closes the dialog.
 */
#include "mimic/ui/set_point_window.h"

#include "mimic/set_point_dialog.h"
#include "platform/dialog_keys.h"
#include "platform/window_frame.h"

#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace tolmar {

namespace {

// Refuses an edit that makes the entry longer than the operator may type, while a
// longer text put in by the opener stays whole.
class EntryLengthValidator : public QValidator {
public:
    EntryLengthValidator(const QString& accepted, QObject* parent) : QValidator(parent), accepted_(accepted) {}

    State validate(QString& input, int&) const override
    {
        return setPointEditAllowed(accepted_, input) ? Acceptable : Invalid;
    }

private:
    // This is a reference to the dialog's accepted_ member, not a copy, so every check reads the
    // text as it stands at that moment.
    const QString& accepted_;
};

} // namespace

Set_SP_US1::Set_SP_US1(const ClickModel& model, QWidget* mainWindow)
    : Form(Name, QStringLiteral("Встановлення завдання")), model_(model), main_(mainWindow),
      accepted_(QStringLiteral("0"))
{
    // Fixed single border, no minimise and no maximise button.
    setTitleAndCloseFrame(*this);
    setFixedSize(304, 104);

    Text_SP_US1 = new QLineEdit(QStringLiteral("0"), this);
    Text_SP_US1->setObjectName(QStringLiteral("Text_SP_US1"));
    Text_SP_US1->setGeometry(16, 12, 272, 33);
    Text_SP_US1->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Consolas"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(14.25);
    font.setBold(true);
    Text_SP_US1->setFont(font);
    QPalette blue = Text_SP_US1->palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 255));
    Text_SP_US1->setPalette(blue);
    Text_SP_US1->setValidator(new EntryLengthValidator(accepted_, Text_SP_US1));
    // Each change, including one made by setText, becomes the base that the next edit is measured
    // against.
    connect(Text_SP_US1, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });

    Command2 = new QPushButton(QStringLiteral("Ok"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(40, 60, 105, 29);
    Command1 = new QPushButton(QStringLiteral("Відміна"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(160, 60, 105, 29);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    bindDialogKeys(*this, *Command2, *Command1);

    // The timer fires once: its handler switches itself off after focusing Ok, and only formLoad
    // switches it on.
    Timer1.setHandler([this] {
        Command2->setFocus();
        Timer1.setEnabled(false);
    });
}

Set_SP_US1::~Set_SP_US1() = default;

void Set_SP_US1::setEntryText(const QString& text)
{
    // accepted_ takes the opener's text first, so the first operator edit is measured against that
    // text rather than the old one.
    accepted_ = text;
    Text_SP_US1->setText(text);
}

void Set_SP_US1::formLoad()
{
    placeOnScreen();
    Timer1.setEnabled(true);
}

void Set_SP_US1::formUnload()
{
    // Stopping the timer keeps its handler from moving focus after unload. The main window is
    // re-enabled here as well as by both buttons.
    Timer1.setEnabled(false);
    enableMain();
}

void Set_SP_US1::enableMain()
{
    // main_ is a QPointer, so a main window that is already gone is skipped.
    if (main_)
        main_->setEnabled(true);
}

void Set_SP_US1::Command2_Click()
{
    // Only OutOfRange keeps the dialog open. Selecting the whole text lets the operator type over
    // it at once.
    if (writeSetPoint(model_, Text_SP_US1->text()) == SetPointWrite::OutOfRange) {
        Text_SP_US1->setFocus();
        Text_SP_US1->selectAll();
        return;
    }
    enableMain();
    close();
}

void Set_SP_US1::Command1_Click()
{
    enableMain();
    close();
}

} // namespace tolmar
