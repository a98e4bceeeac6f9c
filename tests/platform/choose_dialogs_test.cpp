/*
 * Tests how a reporter asks for a colour or a font and hands the answer to a callback. Colours
 * travel as 24-bit values with red in the low byte. RecordingReporter answers from the queued
 * ChooseScript answers and records each request; once the queue is empty it answers as a cancel.
 * DesktopReporter opens Qt dialogs that stay open after the ask call returns. The tests find those
 * dialogs among the top-level widgets, drive them and then read what the callback received. A
 * cancel gives back the start values.
 */
#include "platform/choose_dialogs.h"
#include "platform/desktop_reporter.h"
#include "platform/interface_setup.h"
#include "platform/reporter.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace tolmar;

namespace {

template <class T>
T* openDialog()
{
    // Gives the first visible top-level widget of type T, or nullptr when no such dialog is open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<T*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

FontChoice sans(double size, std::uint32_t colour)
{
    FontChoice c;
    c.font.name = "DejaVu Sans";
    c.font.size = size;
    c.colour = colour;
    return c;
}

} // namespace

TEST(ChooseDialogs, ScriptedColoursIncludingCancelWhichGivesBackTheStart)
{
    RecordingReporter reporter;
    ChooseScript& script = reporter.choices;
    script.answerColour(0xFF0000);
    script.cancelColour();
    std::vector<ColourAnswer> got;
    reporter.askColour(nullptr, 0x0000FF, [&](const ColourAnswer& a) { got.push_back(a); });
    // Only the low 24 bits count, so the start is taken as 0x0000FF and the cancel gives that
    // back.
    reporter.askColour(nullptr, 0xAB0000FF, [&](const ColourAnswer& a) { got.push_back(a); });   // low 24 bits count
    reporter.askColour(nullptr, 0x00FF00, [&](const ColourAnswer& a) { got.push_back(a); });     // script empty
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[0].cancelled);
    EXPECT_EQ(got[0].colour, 0xFF0000u);
    EXPECT_TRUE(got[1].cancelled);
    EXPECT_EQ(got[1].colour, 0x0000FFu);
    EXPECT_TRUE(got[2].cancelled);
    EXPECT_EQ(got[2].colour, 0x00FF00u);
    // The requests are recorded with their starts already cut to 24 bits.
    EXPECT_EQ(script.colourRequests, (std::vector<std::uint32_t>{0x0000FF, 0x0000FF, 0x00FF00}));
}

TEST(ChooseDialogs, ScriptedFontsIncludingCancelAndSizesKeptWithinBounds)
{
    RecordingReporter reporter;
    ChooseScript& script = reporter.choices;
    FontChoice bold = sans(12, 0xFF0000);
    bold.font.bold = true;
    bold.font.strikeOut = true;
    script.answerFont(bold);
    script.cancelFont();
    script.answerFont(sans(5000, 0xFF0000FF));
    std::vector<FontAnswer> got;
    auto ask = [&](const FontChoice& start) {
        reporter.askFont(nullptr, start, FontDialogKind::FontAndColour,
                         [&](const FontAnswer& a) { got.push_back(a); });
    };
    ask(sans(8, 0));
    // A start size that Qt cannot take is replaced by a positive default, even though the answer
    // is a cancel.
    ask(sans(-3, 0x808080));
    ask(sans(8, 0));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[0].cancelled);
    EXPECT_EQ(got[0].choice, bold);
    EXPECT_TRUE(got[1].cancelled);
    EXPECT_EQ(got[1].choice.colour, 0x808080u);
    EXPECT_GT(got[1].choice.font.size, 0);   // a start size Qt cannot take becomes the default
    // The answered size of 5000 is capped to 1638, and the answered colour's high byte is dropped.
    EXPECT_EQ(got[2].choice.font.size, 1638);
    EXPECT_EQ(got[2].choice.colour, 0x0000FFu);
    EXPECT_EQ(script.fontKinds.size(), 3u);
}

TEST(ChooseDialogs, ColourDialogStartsFromTheColourAndAnswersInBgr)
{
    DesktopReporter reporter;
    std::optional<ColourAnswer> got;
    reporter.askColour(nullptr, 0x0000FF, [&](const ColourAnswer& a) { got = a; });
    auto* d = openDialog<QColorDialog>();
    ASSERT_NE(d, nullptr);
    // The start 0x0000FF has its low byte set, which is red, so the dialog opens on red.
    EXPECT_EQ(d->currentColor(), QColor(255, 0, 0));
    d->setCurrentColor(QColor(0x12, 0x34, 0x56));
    d->accept();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->cancelled);
    // RGB 12,34,56 comes back with red in the low byte: 0x563412.
    EXPECT_EQ(got->colour, 0x563412u);

    got.reset();
    reporter.askColour(nullptr, 0x0000FF, [&](const ColourAnswer& a) { got = a; });
    d = openDialog<QColorDialog>();
    ASSERT_NE(d, nullptr);
    d->setCurrentColor(Qt::green);
    d->reject();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->cancelled);
    EXPECT_EQ(got->colour, 0x0000FFu);
    // Handles pending deferred deletions so that this test's dialogs do not linger among the
    // top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ChooseDialogs, FontAndColourDialogOffersTheColoursInUkrainianAndKeepsTheStartFont)
{
    DesktopReporter reporter;
    std::optional<FontAnswer> got;
    reporter.askFont(nullptr, sans(10, 0x0000FF), FontDialogKind::FontAndColour, [&](const FontAnswer& a) { got = a; });
    QDialog* d = nullptr;
    // The combined dialog is told apart from other visible dialogs by its colour list, which is
    // named "fontColour".
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dlg = qobject_cast<QDialog*>(w); dlg && dlg->isVisible() && dlg->findChild<QComboBox*>("fontColour"))
            d = dlg;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Шрифт");
    auto* colours = d->findChild<QComboBox*>("fontColour");
    // The start colour 0x0000FF is red in this layout, so red is the colour named first; picking
    // blue must then give 0xFF0000.
    EXPECT_EQ(colours->currentText(), "Червоний");
    colours->setCurrentIndex(colours->findText("Синій"));
    // Enter in the font name box answers the whole dialog.
    auto* name = d->findChild<QFontDialog*>()->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->cancelled);
    EXPECT_EQ(got->choice.colour, 0xFF0000u);
    // The font comes back as it started: the dialog does not slip to another style.
    EXPECT_EQ(got->choice.font.size, 10);
    EXPECT_FALSE(got->choice.font.italic);
    EXPECT_FALSE(got->choice.font.bold);

    // Escape anywhere in it cancels the whole dialog.
    got.reset();
    reporter.askFont(nullptr, sans(10, 0x0000FF), FontDialogKind::FontAndColour, [&](const FontAnswer& a) { got = a; });
    QDialog* second = openDialog<QDialog>();
    ASSERT_NE(second, nullptr);
    QTest::keyClick(second->findChild<QFontDialog*>()->findChild<QLineEdit*>(), Qt::Key_Escape);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->cancelled);
    EXPECT_FALSE(second->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ChooseDialogs, AFontNotInstalledUnderItsNameStartsAsShownAndComesBackAsItWas)
{
    DesktopReporter reporter;
    installInterfaceFonts();
    struct Case {
        const char* name;
        double size;
        bool bold, italic;
        const char* shownAs;
    };
    const Case cases[] = {
        {"Arial Narrow", 15.75, true, false, "Liberation Sans Narrow"},
        {"MS Sans Serif", 8.25, false, true, "Liberation Sans"},
        {"Times New Roman", 9.75, false, false, "Liberation Serif"},
    };
    for (const Case& c : cases) {
        FontChoice start;
        start.font.name = c.name;
        start.font.size = c.size;
        start.font.bold = c.bold;
        start.font.italic = c.italic;
        std::optional<FontAnswer> got;
        reporter.askFont(nullptr, start, FontDialogKind::FontAndColour, [&](const FontAnswer& a) { got = a; });
        QDialog* d = openDialog<QDialog>();
        ASSERT_NE(d, nullptr) << c.name;
        const QFont shown = d->findChild<QFontDialog*>()->currentFont();
        EXPECT_EQ(shown.family(), c.shownAs) << c.name;
        EXPECT_EQ(shown.bold(), c.bold) << c.name;
        EXPECT_EQ(shown.italic(), c.italic) << c.name;
        // The dialog can only show whole point sizes: 15.75 shows as 16, 8.25 as 8 and 9.75 as 10.
        EXPECT_EQ(shown.pointSize(), qRound(c.size)) << c.name;
        // Only the colour chosen, and Enter in the colour list: the font is as it was.
        auto* colours = d->findChild<QComboBox*>("fontColour");
        colours->setCurrentIndex(colours->findText("Синій"));
        QTest::keyClick(colours, Qt::Key_Return);
        ASSERT_TRUE(got) << c.name;
        EXPECT_FALSE(got->cancelled);
        EXPECT_EQ(got->choice.colour, 0xFF0000u);
        // When only the colour changed, the answer keeps the start font's own name and fractional
        // size, not the family and size the dialog showed.
        EXPECT_EQ(got->choice.font.name, c.name);
        EXPECT_EQ(got->choice.font.size, c.size) << c.name;
        EXPECT_EQ(got->choice.font.bold, c.bold) << c.name;
        EXPECT_EQ(got->choice.font.italic, c.italic) << c.name;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A family the user picks is taken as picked.
    std::optional<FontAnswer> got;
    FontChoice start;
    start.font.name = "Arial Narrow";
    start.font.size = 12;
    // The Font kind opens a plain QFontDialog, so openDialog<QFontDialog> finds it directly.
    reporter.askFont(nullptr, start, FontDialogKind::Font, [&](const FontAnswer& a) { got = a; });
    auto* fonts = openDialog<QFontDialog>();
    ASSERT_NE(fonts, nullptr);
    QFont serif("Liberation Serif");
    serif.setPointSize(14);
    fonts->setCurrentFont(serif);
    fonts->accept();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->choice.font.name, "Liberation Serif");
    EXPECT_EQ(got->choice.font.size, 14);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
