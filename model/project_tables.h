#pragma once
#include "checked_array.h"

#include <QString>
#include <cstdint>

namespace tolmar {

// Project-level variables of the open project and the lines of the project file kept
// for the netlist compiler, the report and the flowchart import.
struct ProjectTables {
    QString Project_Name;          // header line 2
    int16_t PRT_Class = 0;         // format class 0, 1, 3, 5 or 6
    int16_t Screens_Max = 0;       // N: 8 or 16 once a project is open
    int16_t ALG_Lines = 0;         // program lines of one ALG block: 5248, class 6 9184
    int16_t PRT_Extra_Lines = 0;   // upper index of the trailing string list: 1408, class 6 2464
    int16_t PRT_Extra_Bytes = 0;   // entries per row of the trailing byte table: 128, class 6 224

    // The ALG block's numeric project lines: column 0..1, line 0..129 (the compiler uses column 0).
    Array2<QString, 0, 1, 0, 129> ALG_PRT_Par{"ALG_PRT_Par"};
    // The ALG block's program lines: line 0..9184, column 0..1 (column 0 is used).
    Array2<QString, 0, 9184, 0, 1> ALG_PRT_Text{"ALG_PRT_Text"};
    // Step offset (column 0) and size (column 1) of the ALG program, by step index 0..500.
    Array2<int16_t, 0, 500, 0, 1> ALG_Step_Layout{"ALG_Step_Layout"};
    // Block_Text entry where the compiler put the last ALG block's program copy.
    int16_t ALG_Text_Start = 0;

    int16_t REPORT_Round = 0;                            // report rounding
    Array1<QString, 0, 16> REPORT_Names{"REPORT_Names"}; // 0 title, 1..16 parameter names
    int16_t REPORT_Signal = 0;   // text-signal item whose ON text requests a report; -1 none
    uint8_t REPORT_Request = 0;  // 1: a report from the controller is requested
    uint8_t REPORT_Archive = 0;  // 1: "&Архів" carries its check mark
};

} // namespace tolmar
