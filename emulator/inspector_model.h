#pragma once
#include "model/alg_state.h"
#include "model/block_model.h"
#include "model/catalogue.h"
#include "model/run_state.h"
#include "model/scan_state.h"
#include "platform/reporter.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolmar {

constexpr int INSPECTOR_ROWS = 32;
constexpr int INSPECTOR_WIDTH_ALG = 800;   // pixels
constexpr int INSPECTOR_WIDTH_OTHER = 400; // pixels

// State of a check box (d_INP, Flag_DATA).
enum class CheckState : uint8_t { Clear = 0, Set = 1, Greyed = 2 };

// A channel slider's settings; its minimum is at the top.
struct SliderSetup {
    int minimum = 0;
    int maximum = 10;
    int tickSpacing = 1;
    int position = 0;
    bool operator==(const SliderSetup&) const = default;
};

// One row of the window; texts as designed until a block fills them.
struct InspectorRow {
    QString inputName = QStringLiteral("Inp");
    QString inputData = QStringLiteral("0");
    bool inputVisible = true;
    QString outputName = QStringLiteral("Out");
    QString outputData = QStringLiteral("0");
    bool outputVisible = true;
    QString spName = QStringLiteral("SP");
    QString spData = QStringLiteral("0");
    QString timerName = QStringLiteral("Timer");
    QString timerData = QStringLiteral("0");
    QString flagName = QStringLiteral("FLAG");
    CheckState flag = CheckState::Clear;
};

// Frame a_INP1(c) with its slider aINP(c) and label aINP_Tablo(c).
struct InspectorChannel {
    bool visible = false;
    SliderSetup slider;
    QString label = QStringLiteral("0");
};

// Everything the window Input_Output_Block shows; the window mirrors it.
struct InspectorView {
    // ALGORITM layout: rows at the ALGORITM lefts, set-point, timer and flag columns shown.
    bool algLayout = false;
    int width = 787;  // pixels; the height stays as designed
    int image = 0;    // picture t of the block-type image list, 0 = none
    int listItem = 0; // Num_f_Block: item n is block n, 0 = "No"
    int scroll = 0;   // VScroll_nSP, the first set-point shown (0..96)
    std::array<InspectorRow, INSPECTOR_ROWS> rows;
    bool ddVisible = false; // frame dd_INP
    std::array<CheckState, 8> dInp{};
    std::array<InspectorChannel, 4> channels;
};

// A field of the view that an operation changed; index is the row, box or channel.
enum class InspectorField : uint8_t {
    Layout, Width, Image, ListItem, Scroll,
    InputName, InputData, InputVisible,
    OutputName, OutputData, OutputVisible,
    SpName, SpData, TimerName, TimerData, FlagName, FlagData,
    DdVisible, DInp,
    ChannelVisible, ChannelSlider, ChannelLabel,
};

struct InspectorChange {
    InspectorField field;
    int index = 0;
    bool operator==(const InspectorChange&) const = default;
};
using InspectorChanges = std::vector<InspectorChange>;

// What a block-map click asks of the main window besides the inspector's changes.
enum class IconAction : uint8_t {
    None,         // indexes 4..8, a TOU block, a block without a type
    ShowScreens,  // icon 1: the "&SCADA" command
    TrendRequest, // icon 2: the trend button's current-page request
    Journal,      // icon 3: the journal command
    ShowBlock,    // the inspector shows a block: show the window (load it if needed)
};

struct InspectorUpdate {
    IconAction action = IconAction::None;
    InspectorChanges changes;
};

// Channel slider set-up from the sensor code, the simulated value v and the scale.
// std::nullopt: the slider and its label stay as they are (a code outside the three
// slider groups, or a scale that gives no range).
struct ChannelSetup {
    SliderSetup slider;
    QString label;
};
std::optional<ChannelSetup> channelSliderSetup(float code, float v, float lo, float hi);

// Check-box state of a cell value rounded to a whole number: 0 clear, 1 set, any
// other value (2, out of range, not a number) greyed.
CheckState checkStateOf(float v);

// Index k + 8 * v (rounded, halves to even) into a name table of `size` entries, or
// std::nullopt when the table has no such entry.
std::optional<int> variantNameIndex(int k, float v, int size);

// The block inspector's logic: which block it shows, the captions and values of its
// rows, and the live refresh. The window Input_Output_Block applies the changes each
// operation returns (reading the new values from view()); it holds no state of its own.
class InspectorModel {
public:
    InspectorModel(BlockModel& model, const Catalogue& cat, RunState& run, const ScanState& scan,
                   const AlgState& alg, Reporter& reporter);

    const InspectorView& view() const { return view_; }
    bool isOpen() const { return open_; }
    // The block whose rows the window shows; 0 = none.
    int shownBlock() const { return shownBlock_; }

    // Block_IMAGE_Click(Index): a click on icon Index of the block map.
    InspectorUpdate blockImageClick(int index);
    // Click of Num_f_Block with item n chosen (0 = "No").
    InspectorUpdate chooseBlock(int item);
    // Input_Output_BLOCK_ind(n): called by the scan after block n. Reports only the
    // fields whose text or state changed; nothing unless the window is open and shows
    // block n, n = IO_Block_Num and block n has a type.
    InspectorChanges refresh(int n);
    // Position of VScroll_nSP changed: renumbers the set-point labels.
    InspectorChanges setScroll(int s);
    // The user typed into a text box: keeps the view equal to what the box holds.
    void noteUserText(InspectorField field, int row, const QString& text);
    // Ok, Cancel or the close box: the window unloads; a new show starts as designed.
    void close();

    // Edits. Each writes Block_Value at once, and only while IO_Block_Num is the shown
    // block; otherwise it writes nothing.
    // The user moved slider aINP(c) to position p.
    InspectorChanges sliderMoved(int c, int p);
    // The user clicked check box d_INP(k), leaving it set or clear.
    InspectorChanges dInpClicked(int k, bool set);
    // Enter in Output_DATA(k) holding text: RS4 outputs and S_P set-points take the number.
    void outputEnter(int k, const QString& text);
    // Mouse move over the background: the list's block becomes IO_Block_Num.
    void backgroundMouseMove();

private:
    void showBlock(int b, InspectorChanges& ch);
    void clear(InspectorChanges& ch);
    void setScrollInto(int s, InspectorChanges& ch);
    std::optional<float> cellOf(int b, long long n) const;
    bool editable() const;
    bool writeCell(long long n, float v);
    QString* rowText(InspectorField field, int row);
    void setRowText(InspectorField field, int row, const QString& text, InspectorChanges& ch);
    void setRowValue(InspectorField field, int row, std::optional<float> v, InspectorChanges& ch);
    template <typename T>
    void set(T& slot, const T& value, InspectorField field, int index, InspectorChanges& ch);

    BlockModel& model_;
    const Catalogue& cat_;
    RunState& run_;
    const ScanState& scan_;
    const AlgState& alg_;
    Reporter& reporter_;
    InspectorView view_;
    bool open_ = false;
    int shownBlock_ = 0;
};

} // namespace tolmar
