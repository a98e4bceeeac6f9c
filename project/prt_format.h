#pragma once
#include <QString>

#include <cstdint>

namespace tolmar {

struct ProjectModel;

// What header line 1 of a project file decides.
struct FormatState {
    int16_t PRT_Class = 0;
    int16_t touCells = 0;        // Type_Cells(TOU)
    int16_t rs4Texts = 0;        // Type_Texts(RS4)
    bool versionMark = false;    // check mark of "&Версія 5.2 (01/01/23)"
    bool classSelected = false;  // the line named a class; otherwise the four above are kept
    int16_t Screens_Max = 8;
    int16_t ALG_Lines = 5248;
    int16_t PRT_Extra_Lines = 1408;
    int16_t PRT_Extra_Bytes = 128;

    // Classes 5 and 6 carry RS4 text records.
    bool rs4TextRecords() const { return PRT_Class == 5 || PRT_Class == 6; }
    // Classes 3, 5 and 6 end with the trailing lists.
    bool hasTrailer() const { return PRT_Class == 3 || PRT_Class == 5 || PRT_Class == 6; }
};

// The class entries as they stand in the tables (the check mark is the window's; it
// is only ever replaced, never read, so it is left off).
FormatState currentFormat(const ProjectModel& model);

// Applies header line 1 to the class entries of `previous`: 16 screens when the line
// contains "16", the class table by the unrounded leading number (0 or 1 -> 1, 2 -> 0,
// 3 or 4 -> 3, 5, 6; any other value keeps the class), and the sizes of class 6 or of
// every other case.
FormatState selectFormat(const QString& line1, const FormatState& previous);

} // namespace tolmar
