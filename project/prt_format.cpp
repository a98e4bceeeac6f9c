#include "project/prt_format.h"

#include "model/catalogue.h"
#include "model/project_tables.h"
#include "project/project_model.h"
#include "project/prt_reading.h"

namespace tolmar {

FormatState currentFormat(const ProjectModel& model)
{
    FormatState f;
    f.PRT_Class = model.project.PRT_Class;
    f.touCells = model.catalogue.Type_Cells(TOU);
    f.rs4Texts = model.catalogue.Type_Texts(RS4);
    return f;
}

FormatState selectFormat(const QString& line1, const FormatState& previous)
{
    FormatState f = previous;
    // The class-independent sizes are set before the branch, so a previous class-6 state read with
    // a line of "5" goes back to 1408, 5248 and 128.
    f.PRT_Extra_Lines = 1408;
    f.ALG_Lines = 5248;
    f.PRT_Extra_Bytes = 128;
    // The match is a plain substring test: "6 16" and "160" both give 16 screens.
    f.Screens_Max = line1.contains(QStringLiteral("16")) ? 16 : 8;
    f.classSelected = true;

    // The comparisons are exact on the unrounded value, so a leading 3.5 matches no case and falls
    // to the last branch.
    const double n = leadingNumber(line1);
    if (n == 0 || n == 1) {
        f.PRT_Class = 1; f.touCells = 0; f.rs4Texts = 0; f.versionMark = false;
    } else if (n == 2) {
        f.PRT_Class = 0; f.touCells = 0; f.rs4Texts = 0; f.versionMark = false;
    } else if (n == 3 || n == 4) {
        f.PRT_Class = 3; f.touCells = 1; f.rs4Texts = 0; f.versionMark = false;
    } else if (n == 5) {
        f.PRT_Class = 5; f.touCells = 1; f.rs4Texts = 48; f.versionMark = false;
    } else if (n == 6) {
        f.PRT_Class = 6; f.touCells = 255; f.rs4Texts = 48; f.versionMark = true;
        f.PRT_Extra_Lines = 2464;
        f.ALG_Lines = 9184;
        f.PRT_Extra_Bytes = 224;
    } else {
        f.classSelected = false;
    }
    return f;
}

} // namespace tolmar
