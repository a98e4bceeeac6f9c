/*
 * Tests the Input_Output_Block inspector window. Rig owns the block model and the run, scan and
 * algorithm states, a main widget, a recording reporter and a registry entry that builds the
 * window over them. show(b) asks the window through blockImageClick(b + 8) and shows it only when
 * the answer is ShowBlock. The tests check the layout for each block type, the text of cells,
 * slider mapping, entry by Enter, choosing a block from the list, and closing by button or key.
 */
#include "emulator/ui/input_output_block.h"
#include "platform/reporter.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace tolmar;

namespace {

struct Rig {
    std::unique_ptr<BlockModel> model = std::make_unique<BlockModel>();
    std::unique_ptr<Catalogue> cat = std::make_unique<Catalogue>();
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    std::unique_ptr<ScanState> scan = std::make_unique<ScanState>();
    std::unique_ptr<AlgState> alg = std::make_unique<AlgState>();
    QWidget main;
    RecordingReporter reporter;
    WindowRegistry registry;
    WindowOpener<Input_Output_Block> inspector;
    QLocale saved;

    Rig()
    {
        // The C locale holds for the rig's lifetime and the destructor restores the saved default.
        QLocale::setDefault(QLocale::c());
        inspector = registry.add<Input_Output_Block>([this] {
            return std::make_unique<Input_Output_Block>(*model, *cat, *run, *scan, *alg, nullptr, &main, reporter);
        });
    }
    ~Rig() { QLocale::setDefault(saved); }
    void block(int b, int t, int base)
    {
        model->Block_Type(b) = static_cast<int16_t>(t);
        model->Block_Base(b) = static_cast<int16_t>(base);
    }
    float& cell(int b, int k) { return model->cell(b, k); }
    Input_Output_Block& window() { return inspector.get(); }
    Input_Output_Block& show(int b)
    {
        Input_Output_Block& w = window();
        if (w.blockImageClick(b + 8) == IconAction::ShowBlock)
            inspector.show();
        return w;
    }
};

} // namespace

TEST(InputOutputBlockWindow, DesignAndLayoutFollowTheBlock)
{
    Rig r;
    r.block(1, ALG, 0);
    r.block(2, D_I, 300);
    // d_INP[i] mirrors cell 9 + i, so a value of 2 in cell 10 shows d_INP[1] partly checked.
    r.cell(2, 9 + 1) = 2;
    Input_Output_Block& w = r.show(1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Входи\\Виходи блоку"));
    EXPECT_EQ(w.Ok_IO->text(), QStringLiteral("Ок"));
    EXPECT_EQ(w.Ok_IO->text().at(0).unicode(), 0x041E);
    // The ALG block's layout is 800 wide with its SP column, and the D_I block's is 400 wide at
    // the same height.
    EXPECT_EQ(w.width(), 800);
    EXPECT_TRUE(w.SP_name[0]->isVisible());
    EXPECT_EQ(w.Output_Name[5]->geometry().topLeft(), QPoint(150, 18 * 5 + 10));
    EXPECT_EQ(w.Output_DATA[5]->x(), 220);
    EXPECT_EQ(w.Input_DATA[0]->x(), 70);
    EXPECT_EQ(w.SP_name[31]->text(), QStringLiteral("SP32"));
    EXPECT_EQ(w.Num_f_Block->currentIndex(), 1);

    const int height = w.height();
    r.show(2);
    EXPECT_EQ(w.width(), 400);
    EXPECT_EQ(w.height(), height);
    EXPECT_FALSE(w.SP_name[0]->isVisible());
    EXPECT_EQ(w.Output_DATA[5]->x(), 298);
    EXPECT_EQ(w.Input_DATA[0]->x(), 114);
    EXPECT_TRUE(w.dd_INP->isVisible());
    EXPECT_EQ(w.Output_Name[7]->text(), QStringLiteral("Выход 8 dIN "));
    EXPECT_FALSE(w.Output_Name[8]->isVisible());
    EXPECT_EQ(w.d_INP[1]->checkState(), Qt::PartiallyChecked);
    // The user's click stores the box's state.
    w.d_INP[3]->click();
    // Clicking d_INP[3] stores 1 into cell 12 and shows the box as checked.
    EXPECT_EQ(r.cell(2, 12), 1.0f);
    EXPECT_EQ(w.d_INP[3]->checkState(), Qt::Checked);
}

TEST(InputOutputBlockWindow, RefreshSlidersEnterAndClose)
{
    Rig r;
    r.block(3, A_I, 100);
    r.block(4, RS4, 200);
    r.cell(3, 1) = 14;
    r.cell(3, 5) = 4;
    r.cell(3, 9) = 20;
    r.cell(3, 33) = 12;
    r.main.setEnabled(false);
    Input_Output_Block& w = r.show(3);
    EXPECT_TRUE(w.a_INP1[0]->isVisible());
    // Cells 5 and 9 give the slider's range of 4 to 20, and cell 33 its value of 12.
    EXPECT_EQ(w.aINP[0]->minimum(), 4);
    EXPECT_EQ(w.aINP[0]->maximum(), 20);
    EXPECT_EQ(w.aINP[0]->value(), 12);
    EXPECT_TRUE(w.aINP[0]->invertedAppearance()); // minimum at the top
    EXPECT_EQ(r.cell(3, 33), 12.0f);

    r.cell(3, 31) = 2.5f;
    w.Input_Output_BLOCK_ind(3);
    EXPECT_EQ(w.Output_DATA[8]->text(), QStringLiteral("2.5"));
    // A refresh for another block number leaves the shown texts unchanged.
    w.Input_Output_BLOCK_ind(2); // another block: nothing
    EXPECT_EQ(w.Output_DATA[8]->text(), QStringLiteral("2.5"));

    w.aINP[0]->setValue(4); // the user drags the slider to the top
    // The inverted slider stores minimum + maximum − position: 4 + 20 − 4 = 20.
    EXPECT_EQ(r.cell(3, 33), 20.0f);
    EXPECT_EQ(w.aINP_Tablo[0]->text(), QStringLiteral("20"));

    // The list's choice: RS4 block 4; Enter in output box 2 stores into cell 5.
    w.Num_f_Block->setCurrentIndex(4);
    emit w.Num_f_Block->activated(4);
    EXPECT_EQ(r.run->IO_Block_Num, 4);
    w.Output_DATA[2]->setText(QStringLiteral("12,5"));
    QTest::keyClick(w.Output_DATA[2], Qt::Key_Return);
    // "12,5" is read as 12.5 and the box keeps the text as typed.
    EXPECT_EQ(r.cell(4, 5), 12.5f);
    EXPECT_EQ(w.Output_DATA[2]->text(), QStringLiteral("12,5"));

    // "No" is refused and the list returns to the shown block.
    RecordingReporter& rec = r.reporter.cleared();
    w.Num_f_Block->setCurrentIndex(0);
    emit w.Num_f_Block->activated(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, QStringLiteral("Блок не встановлено!"));
    // Index 0 gives one message, and the list goes back to block 4.
    EXPECT_EQ(w.Num_f_Block->currentIndex(), 4);

    QTest::mouseClick(w.Cancel_IO, Qt::LeftButton);
    EXPECT_EQ(r.inspector.find(), nullptr);
    // Cancel closes the window and re-enables the main widget that was disabled before showing.
    EXPECT_TRUE(r.main.isEnabled());

    // Escape closes it like Cancel; Enter in a value box that takes no Enter presses Ok.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        Input_Output_Block& again = r.show(4);
        QTest::keyClick(again.SP_data[0], key);
        EXPECT_EQ(r.inspector.find(), nullptr) << key;
        // Flushes deferred deletes before the next show.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
