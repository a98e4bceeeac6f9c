/*
 * Lays out the block inspector window and keeps it in step with InspectorModel. The user's edits,
 * clicks, slider moves, block choices and scrolling go to the model. The model answers with a list
 * of changes, and apply() copies each one from the model's view into the matching widget. The
 * applying_ flag marks these programmatic updates, so the slider and scroll-bar signals they raise
 * are not sent back as user actions. The scan calls Input_Output_BLOCK_ind after each block, and
 * it refreshes only while the window is visible. Ok and Cancel unload the form, which closes the
 * model and enables the main window again.
 */
#include "emulator/ui/input_output_block.h"

#include "platform/dialog_keys.h"
#include "platform/window_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tolmar {

namespace {

// Converts twips to pixels at 15 twips per pixel and truncates: 9180 twips gives 612.
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Top pixel of row k. Rows step 18 pixels from 10, so row 0 sits at 10 and row 3 at 64, which
// leaves a one-pixel gap under each 17-pixel row.
int rowTop(int k) { return 18 * k + 10; }

constexpr int kRowHeight = 17;
constexpr int kLabelWidth = 98;
constexpr int kBoxWidth = 70;

// Any value other than Clear or Set shows as Qt's greyed, partially checked state.
Qt::CheckState qtState(CheckState s)
{
    switch (s) {
    case CheckState::Clear: return Qt::Unchecked;
    case CheckState::Set: return Qt::Checked;
    default: return Qt::PartiallyChecked;
    }
}

} // namespace

Input_Output_Block::Input_Output_Block(BlockModel& model, const Catalogue& cat, RunState& run, const ScanState& scan,
                                       const AlgState& alg, const PictureList* images, QWidget* mainWindow,
                                       Reporter& reporter)
    : Form(Name, QStringLiteral("Входи\\Виходи блоку")),
      model_(model, cat, run, scan, alg, reporter), images_(images), main_(mainWindow)
{
    setTitleAndCloseFrame(*this);
    // The width comes from the model's view and changes later through a Width change; only the
    // height is fixed.
    setFixedSize(model_.view().width, FormHeight);
    move(3, 25); // 45, 375 twips
    // Tracking delivers moves with no button held, and mouseMoveEvent passes them to the model.
    setMouseTracking(true);

    // Names follow the pattern base_k, for example Input_DATA_2, so each row's widgets can be told
    // apart by name.
    auto name = [](QWidget* w, const char* n, int k) { w->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(n)).arg(k)); };
    for (int k = 0; k < INSPECTOR_ROWS; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Input_name[i] = new QLabel(QStringLiteral("Inp"), this);
        name(Input_name[i], "Input_name", k);
        Input_DATA[i] = new QLineEdit(QStringLiteral("0"), this);
        name(Input_DATA[i], "Input_DATA", k);
        Output_Name[i] = new QLabel(QStringLiteral("Out"), this);
        name(Output_Name[i], "Output_Name", k);
        Output_DATA[i] = new QLineEdit(QStringLiteral("0"), this);
        name(Output_DATA[i], "Output_DATA", k);
        // Only the output boxes get this filter, so Enter is caught there and nowhere else (see
        // eventFilter).
        Output_DATA[i]->installEventFilter(this);
        SP_name[i] = new QLabel(QStringLiteral("SP"), this);
        name(SP_name[i], "SP_name", k);
        SP_data[i] = new QLineEdit(QStringLiteral("0"), this);
        name(SP_data[i], "SP_data", k);
        Timer_Name[i] = new QLabel(QStringLiteral("Timer"), this);
        name(Timer_Name[i], "Timer_Name", k);
        Timer_DATA[i] = new QLineEdit(QStringLiteral("0"), this);
        name(Timer_DATA[i], "Timer_DATA", k);
        Timer_DATA[i]->setStyleSheet(QStringLiteral("background-color: white"));
        Name_FLAG[i] = new QLabel(QStringLiteral("FLAG"), this);
        name(Name_FLAG[i], "Name_FLAG", k);
        Flag_DATA[i] = new QCheckBox(this);
        name(Flag_DATA[i], "Flag_DATA", k);
        // Tristate, so the model can show a third, greyed state.
        Flag_DATA[i]->setTristate(true);

        // textEdited fires only when the user types, not on setText from apply(), so these
        // connections need no applying_ guard.
        connect(Input_DATA[i], &QLineEdit::textEdited, this,
                [this, k](const QString& t) { model_.noteUserText(InspectorField::InputData, k, t); });
        connect(Output_DATA[i], &QLineEdit::textEdited, this,
                [this, k](const QString& t) { model_.noteUserText(InspectorField::OutputData, k, t); });
        connect(SP_data[i], &QLineEdit::textEdited, this,
                [this, k](const QString& t) { model_.noteUserText(InspectorField::SpData, k, t); });
        connect(Timer_DATA[i], &QLineEdit::textEdited, this,
                [this, k](const QString& t) { model_.noteUserText(InspectorField::TimerData, k, t); });
    }

    Image_Block = new QLabel(this);
    Image_Block->setObjectName(QStringLiteral("Image_Block"));
    Image_Block->setGeometry(twips(420, 9000, 915, 525));
    Num_f_Block = new QComboBox(this);
    Num_f_Block->setObjectName(QStringLiteral("Num_f_Block"));
    // Item 0 is "No", and items 1..MAX_BLOCK carry the block numbers, so an item's index equals
    // its block number.
    Num_f_Block->addItem(QStringLiteral("No"));
    for (int b = 1; b <= MAX_BLOCK; ++b)
        Num_f_Block->addItem(QString::number(b));
    Num_f_Block->setGeometry(twips(1290, 9180, 915, 315));
    Ok_IO = new QPushButton(QStringLiteral("Ок"), this);
    Ok_IO->setObjectName(QStringLiteral("Ok_IO"));
    Ok_IO->setGeometry(twips(2550, 9180, 1245, 345));
    Cancel_IO = new QPushButton(QStringLiteral("Відміна"), this);
    Cancel_IO->setObjectName(QStringLiteral("Cancel_IO"));
    Cancel_IO->setGeometry(twips(4200, 9180, 1245, 345));
    VScroll_nSP = new QScrollBar(Qt::Vertical, this);
    VScroll_nSP->setObjectName(QStringLiteral("VScroll_nSP"));
    // Each value goes to the model's setScroll, and the model's Scroll change sets the bar back
    // from the view.
    VScroll_nSP->setRange(0, 96);
    VScroll_nSP->setSingleStep(1);
    VScroll_nSP->setPageStep(10);
    VScroll_nSP->setGeometry(twips(6510, 120, 195, 8685));

    dd_INP = new QGroupBox(QStringLiteral("DINP"), this);
    dd_INP->setObjectName(QStringLiteral("dd_INP"));
    dd_INP->setGeometry(twips(1230, 3840, 3525, 795));
    // Stays hidden until a DdVisible change shows it.
    dd_INP->hide();
    auto* label2 = new QLabel(QStringLiteral("1       2       3       4       5       6       7       8"), dd_INP);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->move(270 / 15, 210 / 15);
    // Left edges in twips that place the eight boxes under the digits 1..8 of Label2. For example,
    // 630/15 puts box 1 at x = 42.
    constexpr int kBoxLefts[8] = {210, 630, 1050, 1470, 1860, 2280, 2670, 3090};
    for (int k = 0; k < 8; ++k) {
        auto* box = new QCheckBox(dd_INP);
        box->setObjectName(QStringLiteral("d_INP_%1").arg(k));
        box->setTristate(true);
        box->move(kBoxLefts[k] / 15, 480 / 15);
        d_INP[static_cast<std::size_t>(k)] = box;
        connect(box, &QCheckBox::clicked, this, [this, k, box] {
            // Changes that the model makes are never treated as a click.
            if (applying_)
                return;
            // A click leaves the box set or clear; the greyed state is never the user's.
            const bool on = box->checkState() != Qt::Unchecked;
            // The model decides what the click means and returns the changes to show.
            apply(model_.dInpClicked(k, on));
            // Signals stay blocked while the box is reset to the model's state for that input,
            // which can differ from the state the click left.
            const QSignalBlocker block(box);
            box->setCheckState(qtState(model_.view().dInp[static_cast<std::size_t>(k)]));
        });
    }
    for (int c = 0; c < 4; ++c) {
        const auto i = static_cast<std::size_t>(c);
        a_INP1[i] = new QGroupBox(QStringLiteral("AINP%1").arg(c + 1), this);
        a_INP1[i]->setObjectName(QStringLiteral("a_INP1_%1").arg(c));
        // Each channel's group sits 900 twips (60 pixels) right of the one before: channel 0 at
        // 1230 twips (82 px), channel 3 at 3930 twips (262 px).
        a_INP1[i]->setGeometry(twips(1230 + 900 * c, 4890, 825, 2250));
        a_INP1[i]->hide();
        aINP[i] = new QSlider(Qt::Vertical, a_INP1[i]);
        aINP[i]->setObjectName(QStringLiteral("aINP_%1").arg(c));
        aINP[i]->setInvertedAppearance(true); // minimum at the top
        aINP[i]->setGeometry(twips(210, 600, 405, 1500));
        aINP_Tablo[i] = new QLabel(QStringLiteral("0"), a_INP1[i]);
        aINP_Tablo[i]->setObjectName(QStringLiteral("aINP_Tablo_%1").arg(c));
        aINP_Tablo[i]->setAlignment(Qt::AlignCenter);
        aINP_Tablo[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        QFont f = aINP_Tablo[i]->font();
        f.setBold(true);
        aINP_Tablo[i]->setFont(f);
        aINP_Tablo[i]->setGeometry(twips(60, 330, 645, 315));
        // valueChanged also fires on setValue, so the guard stops the model's own slider updates
        // from coming back as moves.
        connect(aINP[i], &QSlider::valueChanged, this, [this, c](int p) {
            if (!applying_)
                apply(model_.sliderMoved(c, p));
        });
    }

    // activated fires only on a user choice. Only the changes part of chooseBlock's result is used
    // here.
    connect(Num_f_Block, qOverload<int>(&QComboBox::activated), this, [this](int item) {
        if (!applying_)
            apply(model_.chooseBlock(item).changes);
    });
    connect(VScroll_nSP, &QScrollBar::valueChanged, this, [this](int s) {
        if (!applying_)
            apply(model_.setScroll(s));
    });
    // Ok and Cancel take the same close path; nothing here treats them differently.
    connect(Ok_IO, &QPushButton::clicked, this, &Input_Output_Block::closeWindow);
    connect(Cancel_IO, &QPushButton::clicked, this, &Input_Output_Block::closeWindow);
    bindDialogKeys(*this, *Ok_IO, *Cancel_IO);

    // The first placement follows the model's layout as it stands at construction.
    placeRows();
}

// Places each row for the model's current layout. The ALG layout narrows and shifts the input and
// output columns and shows the SP, Timer and Flag columns; otherwise those columns stay hidden. It
// runs at construction and on each Layout change.
void Input_Output_Block::placeRows()
{
    const bool alg = model_.view().algLayout;
    for (int k = 0; k < INSPECTOR_ROWS; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int top = rowTop(k);
        // For example, row 0's name label is 50 pixels wide in the ALG layout and 96 otherwise.
        Input_name[i]->setGeometry(18, top, alg ? 50 : kLabelWidth - 2, kRowHeight);
        Input_DATA[i]->setGeometry(alg ? 70 : 114, top, kBoxWidth, kRowHeight);
        Output_Name[i]->setGeometry(alg ? 150 : 188, top, kLabelWidth, kRowHeight);
        Output_DATA[i]->setGeometry(alg ? 220 : 298, top, kBoxWidth, kRowHeight);
        SP_name[i]->setGeometry(320, top, 48, kRowHeight);
        SP_data[i]->setGeometry(370, top, kBoxWidth, kRowHeight);
        Timer_Name[i]->setGeometry(480, top, 58, kRowHeight);
        Timer_DATA[i]->setGeometry(540, top, kBoxWidth, kRowHeight);
        Name_FLAG[i]->setGeometry(630, top, 48, kRowHeight);
        Flag_DATA[i]->setGeometry(680, top, 20, kRowHeight);
        for (QWidget* w : {static_cast<QWidget*>(SP_name[i]), static_cast<QWidget*>(SP_data[i]),
                           static_cast<QWidget*>(Timer_Name[i]), static_cast<QWidget*>(Timer_DATA[i]),
                           static_cast<QWidget*>(Name_FLAG[i]), static_cast<QWidget*>(Flag_DATA[i])})
            w->setVisible(alg);
    }
}

// Applies the model's changes at once and hands the icon action back to the caller.
IconAction Input_Output_Block::blockImageClick(int index)
{
    const InspectorUpdate u = model_.blockImageClick(index);
    apply(u.changes);
    return u.action;
}

// While the window is hidden, the model is not asked to refresh after each block.
void Input_Output_Block::Input_Output_BLOCK_ind(int n)
{
    if (!isVisible())
        return;
    apply(model_.refresh(n));
}

void Input_Output_Block::apply(const InspectorChanges& changes)
{
    // Restoring the earlier value, rather than clearing it, keeps the flag right if apply() is
    // entered while already applying.
    const bool was = applying_;
    applying_ = true;
    for (const InspectorChange& c : changes)
        applyOne(c);
    applying_ = was;
}

void Input_Output_Block::applyOne(const InspectorChange& c)
{
    const InspectorView& v = model_.view();
    // The index is clamped to the row range, so -1 addresses row 0. Channel changes clamp it
    // further to 0..3, so index 5 addresses channel 3.
    const auto i = static_cast<std::size_t>(std::clamp(c.index, 0, INSPECTOR_ROWS - 1));
    const InspectorRow& r = v.rows[i];
    const auto ch = std::min<std::size_t>(i, 3);
    switch (c.field) {
    // Each case reads its value from the model's view; the change only says which field and row to
    // copy.
    case InspectorField::Layout: placeRows(); break;
    case InspectorField::Width: setFixedSize(v.width, FormHeight); break;
    case InspectorField::Image:
        // Picture numbers count from 1. A number outside 1..count, or no picture list at all,
        // clears the image.
        if (images_ && v.image >= 1 && v.image <= images_->count())
            Image_Block->setPixmap(images_->listImage(v.image));
        else
            Image_Block->clear();
        break;
    case InspectorField::ListItem: Num_f_Block->setCurrentIndex(v.listItem); break;
    case InspectorField::Scroll: VScroll_nSP->setValue(v.scroll); break;
    case InspectorField::InputName: Input_name[i]->setText(r.inputName); break;
    case InspectorField::InputData: Input_DATA[i]->setText(r.inputData); break;
    case InspectorField::InputVisible:
        Input_name[i]->setVisible(r.inputVisible);
        Input_DATA[i]->setVisible(r.inputVisible);
        break;
    case InspectorField::OutputName: Output_Name[i]->setText(r.outputName); break;
    case InspectorField::OutputData: Output_DATA[i]->setText(r.outputData); break;
    case InspectorField::OutputVisible:
        Output_Name[i]->setVisible(r.outputVisible);
        Output_DATA[i]->setVisible(r.outputVisible);
        break;
    case InspectorField::SpName: SP_name[i]->setText(r.spName); break;
    case InspectorField::SpData: SP_data[i]->setText(r.spData); break;
    case InspectorField::TimerName: Timer_Name[i]->setText(r.timerName); break;
    case InspectorField::TimerData: Timer_DATA[i]->setText(r.timerData); break;
    case InspectorField::FlagName: Name_FLAG[i]->setText(r.flagName); break;
    case InspectorField::FlagData: Flag_DATA[i]->setCheckState(qtState(r.flag)); break;
    case InspectorField::DdVisible: dd_INP->setVisible(v.ddVisible); break;
    case InspectorField::DInp:
        // Only eight digital input boxes exist, so indexes 8 and above are ignored.
        if (i < 8)
            d_INP[i]->setCheckState(qtState(v.dInp[i]));
        break;
    case InspectorField::ChannelVisible: a_INP1[ch]->setVisible(v.channels[ch].visible); break;
    case InspectorField::ChannelSlider: {
        const SliderSetup& s = v.channels[ch].slider;
        // The range is set before the value, so the new position is not clamped to the old range.
        aINP[ch]->setRange(s.minimum, s.maximum);
        aINP[ch]->setTickInterval(s.tickSpacing);
        aINP[ch]->setValue(s.position);
        break;
    }
    case InspectorField::ChannelLabel: aINP_Tablo[ch]->setText(v.channels[ch].label); break;
    }
}

// Return or Enter in an output box sends that row's text to the model and is consumed. Every other
// key or event goes on to the normal handling.
bool Input_Output_Block::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Finds which row's output box raised the key.
            for (int k = 0; k < INSPECTOR_ROWS; ++k)
                if (watched == Output_DATA[static_cast<std::size_t>(k)]) {
                    model_.outputEnter(k, Output_DATA[static_cast<std::size_t>(k)]->text());
                    return true;
                }
        }
    }
    return Form::eventFilter(watched, event);
}

void Input_Output_Block::mouseMoveEvent(QMouseEvent* event)
{
    // Each move reaches the model before the normal handling.
    model_.backgroundMouseMove();
    Form::mouseMoveEvent(event);
}

void Input_Output_Block::closeWindow()
{
    if (!unload())
        close();
}

void Input_Output_Block::formUnload()
{
    model_.close();
    // The QPointer is null once the main window has been destroyed, and then nothing is enabled.
    if (main_)
        main_->setEnabled(true);
}

} // namespace tolmar
