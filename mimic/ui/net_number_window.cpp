/*
 * Builds the fixed-size controller-number dialog with a list of net-number entries. Ok stores the
 * chosen index for the tab that shownTab reports at the moment of the click. Both buttons enable
 * the main window again and close. formUnload enables it as well, so closing through the window
 * frame restores the main window too.
 */
#include "mimic/ui/net_number_window.h"

#include "mimic/net_number_dialog.h"
#include "platform/dialog_keys.h"
#include "platform/window_frame.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tolmar {

Num_Net_Z7::Num_Net_Z7(ScreenTables& screens, std::function<int()> shownTab, QWidget* mainWindow)
    : Form(Name, QStringLiteral("№ Z7 в мережі")), screens_(screens), shownTab_(std::move(shownTab)),
      main_(mainWindow)
{
    // Fixed single border, no minimise and no maximise button.
    setTitleAndCloseFrame(*this);
    setFixedSize(218, 97);

    Label3 = new QLabel(QStringLiteral("Номер Z7"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(12, 16, 65, 17);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(false);
    Combo2->addItems(netNumberEntries());
    Combo2->setGeometry(84, 12, 121, 21);
    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setGeometry(12, 56, 89, 25);
    Cancel = new QPushButton(QStringLiteral("Відміна"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(116, 56, 89, 25);
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    bindDialogKeys(*this, *Ok, *Cancel);
}

Num_Net_Z7::~Num_Net_Z7() = default;

void Num_Net_Z7::select(int position)
{
    Combo2->setCurrentIndex(position >= 0 && position < Combo2->count() ? position : -1);
}

void Num_Net_Z7::formLoad()
{
    placeOnScreen();
}

void Num_Net_Z7::formUnload()
{
    // main_ is a QPointer, so a main window that has been deleted is skipped here.
    enableMain();
}

void Num_Net_Z7::enableMain()
{
    if (main_)
        main_->setEnabled(true);
}

void Num_Net_Z7::Ok_Click()
{
    // Without a shownTab callback, -1 is passed as the tab. currentIndex is -1 when no entry is
    // selected.
    storeNetNumber(screens_, shownTab_ ? shownTab_() : -1, Combo2->currentIndex());
    enableMain();
    close();
}

void Num_Net_Z7::Cancel_Click()
{
    enableMain();
    close();
}

} // namespace tolmar
