/*
 * Checks that applyScreenView, applyMechanismFrames and applyClock write refresh views into
 * widgets and return the number of writes. They find widgets through a RefreshWidgets and write
 * only parts that differ from what a widget already shows, so a repeated call returns 0.
 * TestWidgets answers only for screen 1, item 5, menu text 2 and clock record 2, so every other
 * key gets null and must be skipped without a write.
 */
#include "mimic/ui/refresh_applier.h"

#include "controls/signal/signal_control.h"
#include "platform/control_host/control_host.h"
#include "platform/image.h"
#include "platform/picture_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace tolmar;

namespace {

// Each stored picture gets its own pixmap, so comparing cacheKey values tells which picture an
// Image shows.
QPixmap filled(Qt::GlobalColor c)
{
    QPixmap p(8, 8);
    p.fill(c);
    return p;
}

// A few controls of screen 1, item 5, and the artwork, on one parent.
struct TestWidgets final : RefreshWidgets {
    QWidget root;
    QLabel* label = new QLabel(QStringLiteral("0005"), &root);
    PictureBox* front = new PictureBox(&root);
    Signal* sig = new Signal(&root);
    QLabel* text = new QLabel(QStringLiteral("Сигнализация"), &root);
    Image* control = new Image(&root);
    QLineEdit* menu = new QLineEdit(&root);
    QLineEdit* varning = new QLineEdit(&root);
    Image* fan = new Image(&root);
    QLabel* time = new QLabel(&root);
    QLabel* day = new QLabel(&root);
    std::map<int, Image*> pictures; // by ControlPicture
    std::map<int, Image*> frames;   // frame n of Image_Vent1
    // A test clears this to make date return null.
    bool withDate = true;
    ControlHost host;

    TestWidgets()
    {
        label->setGeometry(10, 10, 60, 20);
        front->setGeometry(10, 40, 20, 100);
        // The text signal and banner start hidden, so showing them counts as a write.
        text->hide();
        varning->hide();
        // Six control pictures (0 to 5) and four mechanism frames (0 to 3); any other number has
        // no entry.
        for (int p = 0; p <= 5; ++p) {
            pictures[p] = new Image(&root);
            pictures[p]->setPicture(filled(p % 2 ? Qt::red : Qt::green));
        }
        for (int n = 0; n < 4; ++n) {
            frames[n] = new Image(&root);
            frames[n]->setPicture(filled(static_cast<Qt::GlobalColor>(Qt::red + n)));
        }
    }

    // Only screen 1, item 5 resolves; for every other key the lookups below return null.
    static bool ours(int s, int j) { return s == 1 && j == 5; }
    QLabel* valueLabel(int s, int j) override { return ours(s, j) ? label : nullptr; }
    QWidget* levelFront(int s, int j) override { return ours(s, j) ? front : nullptr; }
    QWidget* signal(int s, int j) override { return ours(s, j) ? sig : nullptr; }
    QLabel* textSignal(int s, int j) override { return ours(s, j) ? text : nullptr; }
    Image* controlImage(int s, int j) override { return ours(s, j) ? control : nullptr; }
    QWidget* menuText(int s, int i) override { return s == 1 && i == 2 ? menu : nullptr; }
    QLineEdit* banner() override { return varning; }
    Image* overlay(int s, int j, bool motor) override { return ours(s, j) && !motor ? fan : nullptr; }
    QLabel* clock(int record) override { return record == 2 ? time : nullptr; }
    QLabel* date(int record) override { return record == 2 && withDate ? day : nullptr; }
    const Image* controlPicture(ControlPicture p, int) override { return pictures[static_cast<int>(p)]; }
    const Image* frame(MechanismFrames a, int n) override
    {
        return a == MechanismFrames::Image_Vent1 && frames.count(n) ? frames[n] : nullptr;
    }
    ControlHost& controls() override { return host; }
};

// Sets every part of item 5 on screen 1, plus menu text 2 and the banner, so the first apply has
// something to write for each control.
ScreenView fullView()
{
    ScreenView v;
    v.screen = 1;
    ItemView& item = v.items[5];
    item.label = ValueLabelView{QStringLiteral("123.4567")};
    item.level = LevelBarView{false, 30};
    item.signalColor = 0x00FF00;
    item.textSignal = TextSignalView{QStringLiteral("Аварія насоса"), 12, true};
    item.control = ControlPictureView{ControlPicture::POWER_ON, 12};
    v.hideMenuText[2] = true;
    v.banner = {BannerView::Action::Show, QStringLiteral("Перегрів")};
    return v;
}

TEST(RefreshApplier, SetsEachControlThenWritesNothingWhileNothingChanges)
{
    TestWidgets w;
    const ScreenView v = fullView();
    EXPECT_GT(applyScreenView(v, w), 0);

    EXPECT_EQ(w.label->text(), "123.4567");
    EXPECT_EQ(w.label->size(), QSize(60, 20)); // no automatic sizing
    // LevelBarView{false, 30} sets the height to 30 and keeps left, top and width. The later
    // LevelBarView{true, 7} sets the width to 7 and keeps the height.
    EXPECT_EQ(w.front->geometry(), QRect(10, 40, 20, 30));
    EXPECT_EQ(w.sig->ForeColor(), 0x00FF00);
    EXPECT_EQ(w.text->text(), "Аварія насоса");
    EXPECT_EQ(w.text->font().pointSize(), 12);
    EXPECT_FALSE(w.text->isHidden());
    EXPECT_EQ(w.text->size(), w.text->sizeHint()); // a text signal sizes itself
    // An equal cacheKey means the control shows the POWER_ON picture itself.
    EXPECT_EQ(w.control->picture().cacheKey(), w.pictures[int(ControlPicture::POWER_ON)]->picture().cacheKey());
    EXPECT_TRUE(w.menu->isHidden());
    EXPECT_FALSE(w.varning->isHidden());
    EXPECT_EQ(w.varning->text(), "Перегрів");

    EXPECT_EQ(applyScreenView(v, w), 0);
}

TEST(RefreshApplier, WritesOnlyTheChangedParts)
{
    TestWidgets w;
    ScreenView v = fullView();
    applyScreenView(v, w);

    v.items[5].level = LevelBarView{true, 7};
    v.items[5].textSignal = TextSignalView{std::nullopt, std::nullopt, false}; // bit mode, other state
    v.banner = {BannerView::Action::Hide, {}};
    // Three parts differ from what is shown (level bar, text signal and banner), so three writes;
    // the unchanged label and signal colour count nothing.
    EXPECT_EQ(applyScreenView(v, w), 3);
    EXPECT_EQ(w.front->geometry(), QRect(10, 40, 7, 30));
    EXPECT_TRUE(w.text->isHidden());
    // With no caption in the view, the text keeps the last one it was given.
    EXPECT_EQ(w.text->text(), "Аварія насоса");
    EXPECT_TRUE(w.varning->isHidden());

    // A screen the controls do not belong to touches nothing of them.
    v.screen = 2;
    v.items[5].label = ValueLabelView{QStringLiteral("1")};
    // A default banner writes nothing, although banner() returns the widget whatever the screen.
    v.banner = {};
    EXPECT_EQ(applyScreenView(v, w), 0);
    EXPECT_EQ(w.label->text(), "123.4567");
}

TEST(RefreshApplier, OverlaysTakeTheirFrameAndMissingPicturesAreSkipped)
{
    TestWidgets w;
    // One optional frame choice per item. Item 5 has an overlay and gets frame 2; item 6 has none
    // and is skipped without a write.
    std::array<std::optional<FrameChoice>, 33> frames;
    frames[5] = FrameChoice{false, MechanismFrames::Image_Vent1, 2};
    frames[6] = FrameChoice{false, MechanismFrames::Image_Vent1, 1}; // no overlay
    EXPECT_EQ(applyMechanismFrames(1, frames, w), 1);
    EXPECT_EQ(w.fan->picture().cacheKey(), w.frames[2]->picture().cacheKey());
    EXPECT_EQ(applyMechanismFrames(1, frames, w), 0);

    frames[5] = FrameChoice{false, MechanismFrames::PictureSnek, 4}; // no such frame here
    EXPECT_EQ(applyMechanismFrames(1, frames, w), 0);
    EXPECT_EQ(w.fan->picture().cacheKey(), w.frames[2]->picture().cacheKey());
}

TEST(RefreshApplier, ClockWritesTimeAndDateOfItsRecordOnly)
{
    TestWidgets w;
    // Record 3 has neither a clock nor a date label, so nothing is written.
    EXPECT_EQ(applyClock(ClockView{3, QStringLiteral("09:07"), QStringLiteral("05.03.23")}, w), 0);
    EXPECT_EQ(applyClock(ClockView{2, QStringLiteral("09:07"), QStringLiteral("05.03.23")}, w), 2);
    EXPECT_EQ(w.time->text(), "09:07");
    EXPECT_EQ(w.day->text(), "05.03.23");
    w.withDate = false;
    // With no date label only the time is written: one write, and the date keeps its earlier text.
    EXPECT_EQ(applyClock(ClockView{2, QStringLiteral("09:08"), QStringLiteral("06.03.23")}, w), 1);
    EXPECT_EQ(w.time->text(), "09:08");
    EXPECT_EQ(w.day->text(), "05.03.23");
}

} // namespace
