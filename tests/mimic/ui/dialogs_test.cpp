/*
 * Tests the set-point and network-number dialogs as the window registry opens them. Each dialog is
 * made lazily by a factory registered with a WindowRegistry, then driven with QTest clicks and key
 * presses. The tests then check what reached the model cells or the screen table, whether the
 * disabled main window was enabled again, and whether the opener still finds a loaded dialog.
 * After a dialog unloads, the opener's get() builds a new one, so each opening starts from the
 * design state. Deferred deletions are flushed at the end, so unloaded dialogs are destroyed
 * before the objects they refer to.
 */
#include "../click_rig.h"
#include "mimic/ui/net_number_window.h"
#include "mimic/ui/set_point_window.h"
#include "platform/window_registry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolmar;
using tolmar::test::ClickRig;

namespace {

// A registry with the set-point dialog beside a stand-in main window, opened as the
// click handlers open it.
struct SetPointRig : ClickRig {
    // The tests disable this widget before opening the dialog and expect the dialog to enable it
    // again whenever it unloads, whatever the way out.
    QWidget main;
    WindowRegistry windows;
    WindowOpener<Set_SP_US1> setPoint;

    SetPointRig()
    {
        // The factory runs only on the first get() after each unload. LayoutAndFocus shows that
        // the dialog still has no Qt parent even though &main is passed.
        setPoint = windows.add<Set_SP_US1>([this] { return std::make_unique<Set_SP_US1>(model, &main); });
        main.show();
    }
    // Unloaded dialogs go through deferred deletion; flushing it here destroys them while main and
    // the registry still exist.
    ~SetPointRig() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Mirrors a click handler: the main window is disabled first, then the dialog is fetched or
    // made, shown and prefilled with the entry text.
    Set_SP_US1& open(const QString& entry)
    {
        main.setEnabled(false);
        auto& d = setPoint.get();
        d.show();
        d.setEntryText(entry);
        return d;
    }
    // Uses find() rather than get(), because get() would make a new dialog and hide the fact that
    // the old one unloaded.
    bool loaded() const { return setPoint.find() != nullptr; }
};

} // namespace

TEST(SetPointDialog, LayoutAndFocus)
{
    SetPointRig r;
    Set_SP_US1& d = r.setPoint.get();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Встановлення завдання"));
    EXPECT_EQ(d.parentWidget(), nullptr);
    EXPECT_EQ(d.size(), QSize(304, 104));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(d.Text_SP_US1->text(), QStringLiteral("0"));
    EXPECT_EQ(d.Text_SP_US1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(d.Text_SP_US1->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(d.Text_SP_US1->font().family(), QStringLiteral("Consolas"));
    EXPECT_DOUBLE_EQ(d.Text_SP_US1->font().pointSizeF(), 14.25);
    EXPECT_TRUE(d.Text_SP_US1->font().bold());
    EXPECT_EQ(d.Command2->text(), QStringLiteral("Ok"));
    EXPECT_EQ(d.Command1->text(), QStringLiteral("Відміна"));

    // The focus goes to Ok on the first tick of the 10 ms timer the load started.
    EXPECT_TRUE(d.Timer1.enabled());
    // fire() runs one tick by hand; the dialog does not depend on real time passing.
    EXPECT_EQ(d.Timer1.interval(), 10);
    d.Timer1.fire();
    EXPECT_EQ(d.focusWidget(), d.Command2);
    // The timer switches itself off after its one tick.
    EXPECT_FALSE(d.Timer1.enabled());
}

TEST(SetPointDialog, OkWritesEnablesTheMainWindowAndUnloads)
{
    SetPointRig r;
    // With mode 1, channel 1 of the AI block receives the value in cell 34; TypingStops shows
    // channel 2 writing cell 35.
    r.state->SP_AI_Mode = 1;
    r.state->SP_AI_Block = ClickRig::kAI;
    r.state->SP_AI_Channel = 1;
    r.plant->SIM_Table(4, 11) = 3.0f;
    r.plant->SIM_Table(4, 12) = 2.0f;
    // The comma decimal "12,5" is read as 12.5.
    Set_SP_US1& d = r.open(QStringLiteral("12,5"));
    EXPECT_FALSE(r.main.isEnabled());
    QTest::mouseClick(d.Command2, Qt::LeftButton);
    // The model cell and SIM_Value(4) both end up at 12.5, with the SIM_Table cells for row 4
    // seeded first.
    EXPECT_EQ(r.cell(ClickRig::kAI, 34), 12.5f);
    EXPECT_EQ(r.plant->SIM_Value(4), 12.5f);
    EXPECT_TRUE(r.main.isEnabled());
    EXPECT_FALSE(r.loaded());

    // The next opening starts from the design state.
    EXPECT_EQ(r.setPoint.get().Text_SP_US1->text(), QStringLiteral("0"));
}

TEST(SetPointDialog, CancelAndTheCloseBoxWriteNothing)
{
    // Each pass uses a fresh rig, so the close-box run cannot see state left by the Cancel run.
    for (const bool closeBox : {false, true}) {
        SetPointRig r;
        r.state->SP_Target_Block = ClickRig::kPID;
        r.state->SP_Num = 2;
        r.cell(ClickRig::kPID, 2) = 4.0f;
        Set_SP_US1& d = r.open(QStringLiteral("99"));
        if (closeBox)
            d.close();
        else
            QTest::mouseClick(d.Command1, Qt::LeftButton);
        // The seeded 4.0 survives, so neither way out writes the entered 99.
        EXPECT_EQ(r.cell(ClickRig::kPID, 2), 4.0f);
        EXPECT_TRUE(r.main.isEnabled());
        EXPECT_FALSE(r.loaded());
    }
}

TEST(SetPointDialog, EnterConfirmsAndEscapeCancels)
{
    // Enter in the text box or on the focused Ok writes; Escape writes nothing.
    const struct {
        bool onOk;
        Qt::Key key;
        float written;
    } cases[] = {{false, Qt::Key_Return, 70.0f}, {true, Qt::Key_Return, 70.0f}, {false, Qt::Key_Escape, 4.0f}};
    for (const auto& c : cases) {
        SetPointRig r;
        r.state->SP_Target_Block = ClickRig::kPID;
        r.state->SP_Num = 2;
        r.cell(ClickRig::kPID, 2) = 4.0f;
        Set_SP_US1& d = r.open(QStringLiteral("70"));
        // The tick moves focus to Ok, so the key sent to Command2 reaches a focused button.
        d.Timer1.fire();
        QTest::keyClick(c.onOk ? static_cast<QWidget*>(d.Command2) : d.Text_SP_US1, c.key);
        EXPECT_EQ(r.cell(ClickRig::kPID, 2), c.written) << c.key << " on Ok " << c.onOk;
        EXPECT_TRUE(r.main.isEnabled());
        EXPECT_FALSE(r.loaded());
    }
}

TEST(SetPointDialog, NumberBeyondSinglePrecisionKeepsTheDialogOpen)
{
    SetPointRig r;
    r.state->SP_Target_Block = ClickRig::kPID;
    r.state->SP_Num = 2;
    r.cell(ClickRig::kPID, 2) = 4.0f;
    // 9e99 does not fit a float, so Ok writes nothing, selects the whole text for correction and
    // leaves the main window disabled.
    Set_SP_US1& d = r.open(QStringLiteral("9e99"));
    QTest::mouseClick(d.Command2, Qt::LeftButton);
    ASSERT_TRUE(r.loaded());
    EXPECT_EQ(r.cell(ClickRig::kPID, 2), 4.0f);
    EXPECT_EQ(d.Text_SP_US1->selectedText(), QStringLiteral("9e99"));
    EXPECT_FALSE(r.main.isEnabled());

    d.Text_SP_US1->setText(QStringLiteral("9e9"));
    QTest::mouseClick(d.Command2, Qt::LeftButton);
    // 9e9 fits a float and is written; the dialog then unloads.
    EXPECT_EQ(r.cell(ClickRig::kPID, 2), 9e9f);
    EXPECT_FALSE(r.loaded());
}

TEST(SetPointDialog, TypingStopsAtSevenCharactersWhileALongPrefillStaysWhole)
{
    SetPointRig r;
    r.state->SP_AI_Mode = 1;
    r.state->SP_AI_Block = ClickRig::kAI;
    r.state->SP_AI_Channel = 2;
    Set_SP_US1& d = r.open(QString());
    // Only seven characters are accepted from typing, so the eighth key is dropped.
    QTest::keyClicks(d.Text_SP_US1, QStringLiteral("12345678"));
    EXPECT_EQ(d.Text_SP_US1->text(), QStringLiteral("1234567"));

    // Text set by code is not cut to seven characters. Because it is already longer than the
    // limit, the typed 9 below is refused.
    d.setEntryText(QStringLiteral("1.234568E+07"));
    EXPECT_EQ(d.Text_SP_US1->text(), QStringLiteral("1.234568E+07"));
    d.Text_SP_US1->end(false);
    QTest::keyClicks(d.Text_SP_US1, QStringLiteral("9"));
    EXPECT_EQ(d.Text_SP_US1->text(), QStringLiteral("1.234568E+07"));
    QTest::mouseClick(d.Command2, Qt::LeftButton);
    // "1.234568E+07" is parsed to 12345680 and lands in cell 35 for channel 2.
    EXPECT_EQ(r.cell(ClickRig::kAI, 35), 12345680.0f);
}

TEST(NetNumberDialog, ShowsAndStoresTheShownScreensNumber)
{
    auto screens = std::make_unique<ScreenTables>();
    // Every screen slot holds its own index, so a write to the wrong screen shows up in the final
    // loop.
    for (int s = 0; s <= 16; ++s)
        screens->Num_Net_Screen(s) = static_cast<int16_t>(s);
    screens->Num_Net_Screen(2) = 3;
    QWidget main;
    int tab = 2;
    WindowRegistry windows;
    const WindowOpener<Num_Net_Z7> netNumber =
        windows.add<Num_Net_Z7>([&] { return std::make_unique<Num_Net_Z7>(*screens, [&tab] { return tab; }, &main); });

    auto& d = netNumber.get();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("№ Z7 в мережі"));
    EXPECT_EQ(d.size(), QSize(218, 97));
    EXPECT_EQ(d.parentWidget(), nullptr);
    EXPECT_EQ(d.Label3->text(), QStringLiteral("Номер Z7"));
    EXPECT_FALSE(d.Combo2->isEditable());
    ASSERT_EQ(d.Combo2->count(), 16);
    EXPECT_EQ(d.Combo2->itemText(0), QStringLiteral("№1"));
    EXPECT_EQ(d.Combo2->itemText(15), QStringLiteral("№16"));
    EXPECT_EQ(d.Ok->text(), QStringLiteral("Ok"));
    EXPECT_EQ(d.Cancel->text(), QStringLiteral("Відміна"));

    // Combo index k shows the caption "№k+1"; index 3 shows "№4".
    d.select(3);
    EXPECT_EQ(d.Combo2->currentText(), QStringLiteral("№4"));
    // An index beyond the 16 items leaves the combo with no current item.
    d.select(20);
    EXPECT_EQ(d.Combo2->currentIndex(), -1);

    // Cancel stores nothing.
    main.setEnabled(false);
    d.select(6);
    QTest::mouseClick(d.Cancel, Qt::LeftButton);
    EXPECT_EQ(screens->Num_Net_Screen(2), 3);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(netNumber.find(), nullptr);

    // Ok stores the position for the tab shown when it is pressed, that screen only.
    auto& again = netNumber.get();
    main.setEnabled(false);
    again.select(6);
    QTest::mouseClick(again.Ok, Qt::LeftButton);
    EXPECT_TRUE(main.isEnabled());
    for (int s = 0; s <= 16; ++s)
        EXPECT_EQ(screens->Num_Net_Screen(s), s == 2 ? 6 : s) << s;

    // Enter on the list stores like Ok; Escape stores nothing.
    auto& keyed = netNumber.get();
    keyed.select(7);
    QTest::keyClick(keyed.Combo2, Qt::Key_Return);
    EXPECT_EQ(screens->Num_Net_Screen(2), 7);
    auto& escaped = netNumber.get();
    escaped.select(9);
    QTest::keyClick(escaped.Combo2, Qt::Key_Escape);
    EXPECT_EQ(screens->Num_Net_Screen(2), 7);
    EXPECT_EQ(netNumber.find(), nullptr);

    // Nothing selected stores -1.
    tab = 5;
    auto& none = netNumber.get();
    none.select(-1);
    QTest::mouseClick(none.Ok, Qt::LeftButton);
    // With no current item the stored value is the combo's index, -1.
    EXPECT_EQ(screens->Num_Net_Screen(5), -1);
    // Destroys the unloaded dialogs before screens and main leave scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
