#pragma once
#include <cstdint>

namespace tolmar {

// Sections of a project file in file order.
enum class PrtSection : int {
    Header = 1,
    PictureNames,      // 2
    ScreenFlags,       // 3
    Grid,              // 4
    ElementsI,         // 5: value label, signal, text signal, level bar, go-to label, shape
    Equipment,         // 6: classes 0, 3, 5, 6
    TextLabels,        // 7
    BackColours,       // 8
    TrendPictures,     // 9
    Clocks,            // 10
    OperatorControls,  // 11
    MenuButtons,       // 12
    StepLayout,        // 13: class 6
    BlockList,         // 14
    BlockParameters,   // 15
    ReportNames,       // 16
    Separator,         // 17
    BlockTexts,        // 18
    Trailer,           // 19: classes 3, 5, 6
};

constexpr int kHeaderLines = 7;
constexpr int kBlockListLines = 99;
constexpr int kReportRecordLines = 18;
constexpr int kStepLayoutRows = 501;

// Lines of a section whose length follows from the format class and the screen count N
// alone (sections 1 to 13); 0 for a section the class does not have. The block
// sections 14 to 19 depend on the block list and are not counted here.
long long fixedSectionLines(PrtSection section, int prtClass, int screens);

// Lines of the trailer of classes 3, 5 and 6 for the given list sizes.
long long trailerLines(int extraLines, int extraBytes);

// Lines before the block list (sections 1 to 13).
long long linesBeforeBlockList(int prtClass, int screens);

} // namespace tolmar
