#pragma once
#include "checked_array.h"

#include <QString>

#include <cstdint>
#include <variant>

namespace tolmar {

// A report value: unset, a number or a text.
using ReportValue = std::variant<std::monostate, double, QString>;

// The report-form designer's element slots and settings. Slot 0 of each kind belongs to
// the kind's hidden template; slot i >= 1 describes placed element i. Everything here
// outlives the designer window.
struct DesignerTables {
    // Element 0: drag grid step in pixels; element 1 is kept but not used.
    Array1<int16_t, 0, 1> Setka_Step{"Setka_Step"};
    int16_t Setka_Step2 = 0; // second grid value, kept but not used
    // Pointer inside the element or handle at the last mouse-down: 0 = x, 1 = y.
    Array1<int16_t, 0, 1> Mouse_Down_XY{"Mouse_Down_XY"};

    // Parameters.
    static constexpr int kParameters = 32;
    Array1<int16_t, 0, kParameters> Rep_Parametr_Used{"Rep_Parametr_Used"};
    Array1<int16_t, 0, kParameters> Rep_Parametr_X{"Rep_Parametr_X"};
    Array1<int16_t, 0, kParameters> Rep_Parametr_Y{"Rep_Parametr_Y"};
    Array1<int32_t, 0, kParameters> Rep_Parametr_ForeColor{"Rep_Parametr_ForeColor"};
    Array1<int32_t, 0, kParameters> Rep_Parametr_BackColor{"Rep_Parametr_BackColor"};
    Array1<uint8_t, 0, kParameters> Rep_Parametr_BorderStyle{"Rep_Parametr_BorderStyle"};
    Array1<uint8_t, 0, kParameters> Rep_Parametr_FontSize{"Rep_Parametr_FontSize"};
    Array1<QString, 0, kParameters> Rep_Parametr_FontName{"Rep_Parametr_FontName"};
    Array1<uint8_t, 0, kParameters> Rep_Parametr_Bold{"Rep_Parametr_Bold"};
    Array1<uint8_t, 0, kParameters> Rep_Parametr_Italic{"Rep_Parametr_Italic"};
    Array1<uint8_t, 0, kParameters> Rep_Parametr_Digits{"Rep_Parametr_Digits"};
    Array1<uint8_t, 0, kParameters> Rep_Parametr_Block{"Rep_Parametr_Block"};
    Array1<uint8_t, 0, kParameters> Rep_Parametr_Out{"Rep_Parametr_Out"}; // bit 7: a set-point number
    Array1<uint8_t, 0, kParameters> Rep_Parametr_Alignment{"Rep_Parametr_Alignment"}; // 0 left, 1 right, 2 centre
    Array1<uint8_t, 0, kParameters> Rep_Parametr_Width{"Rep_Parametr_Width"};
    Array1<uint8_t, 0, kParameters> Rep_Parametr_Height{"Rep_Parametr_Height"};
    Array1<ReportValue, 0, kParameters> Rep_Parametr_Value{"Rep_Parametr_Value"};

    // Texts.
    static constexpr int kTexts = 128;
    Array1<uint8_t, 0, kTexts> Rep_Text_Used{"Rep_Text_Used"};
    Array1<int16_t, 0, kTexts> Rep_Text_X{"Rep_Text_X"};
    Array1<int16_t, 0, kTexts> Rep_Text_Y{"Rep_Text_Y"};
    Array1<int32_t, 0, kTexts> Rep_Text_Color{"Rep_Text_Color"};
    Array1<QString, 0, kTexts> Rep_Text_Caption{"Rep_Text_Caption"}; // lines joined by CR LF
    Array1<QString, 0, kTexts> Rep_Text_FontName{"Rep_Text_FontName"};
    Array1<int16_t, 0, kTexts> Rep_Text_Bold{"Rep_Text_Bold"};
    Array1<int16_t, 0, kTexts> Rep_Text_Italic{"Rep_Text_Italic"};
    Array1<int16_t, 0, kTexts> Rep_Text_Underline{"Rep_Text_Underline"};
    Array1<uint8_t, 0, kTexts> Rep_Text_FontSize{"Rep_Text_FontSize"};
    // Work lines of text printing; kept in the report form file.
    Array1<QString, 0, kTexts> Rep_Text_Line{"Rep_Text_Line"};

    // Lines.
    static constexpr int kLines = 64;
    Array1<int16_t, 0, kLines> Rep_Line_Used{"Rep_Line_Used"};
    Array1<int16_t, 0, kLines> Rep_Line_X{"Rep_Line_X"};
    Array1<int16_t, 0, kLines> Rep_Line_Y{"Rep_Line_Y"};
    Array1<int16_t, 0, kLines> Rep_Line_Width{"Rep_Line_Width"};
    Array1<int16_t, 0, kLines> Rep_Line_Height{"Rep_Line_Height"};
    Array1<int32_t, 0, kLines> Rep_Line_Color{"Rep_Line_Color"};
    int16_t Rep_Line_Selected = 0; // the line the resize handle works on

    // The trend graph.
    int16_t Rep_Graf_Placed = 0;
    int16_t Rep_Graf_X = 0;
    int16_t Rep_Graf_Y = 0;
    int16_t Rep_Graf_Spare1 = 0;
    int16_t Rep_Graf_Spare2 = 0;
    int16_t Rep_Graf_Group = 0; // trend group 0..7
    int16_t Rep_Graf_Page = 0;  // 0 the controller's current page, else 1..99

    // Pictures.
    static constexpr int kPictures = 8;
    Array1<int16_t, 0, kPictures> Rep_Image_Used{"Rep_Image_Used"};
    Array1<int16_t, 0, kPictures> Rep_Image_X{"Rep_Image_X"};
    Array1<int16_t, 0, kPictures> Rep_Image_Y{"Rep_Image_Y"};
    Array1<int16_t, 0, kPictures> Rep_Image_Spare1{"Rep_Image_Spare1"};
    Array1<int16_t, 0, kPictures> Rep_Image_Spare2{"Rep_Image_Spare2"};
    Array1<QString, 0, kPictures> Rep_Image_Name{"Rep_Image_Name"}; // "\" + base name + ".gif"

    // The date/time stamp.
    int32_t Rep_Time_Placed = 0;
    int32_t Rep_Time_X = 0;
    int32_t Rep_Time_Y = 0;

    // Tables.
    static constexpr int kTables = 4;
    Array1<int16_t, 0, kTables> Rep_Tab_Used{"Rep_Tab_Used"};
    Array1<int16_t, 0, kTables> Rep_Tab_X{"Rep_Tab_X"};
    Array1<int16_t, 0, kTables> Rep_Tab_Y{"Rep_Tab_Y"};
    Array1<int16_t, 0, kTables> Rep_Tab_Auto{"Rep_Tab_Auto"};
    Array1<int16_t, 0, kTables> Rep_Tab_Col_Width{"Rep_Tab_Col_Width"};
    Array1<int16_t, 0, kTables> Rep_Tab_Row_Height{"Rep_Tab_Row_Height"};
    Array1<int16_t, 0, kTables> Rep_Tab_Rows{"Rep_Tab_Rows"};
    Array1<int16_t, 0, kTables> Rep_Tab_Cols{"Rep_Tab_Cols"};
    Array1<int16_t, 0, kTables> Rep_Tab_First_Row{"Rep_Tab_First_Row"};
    Array1<int16_t, 0, kTables> Rep_Tab_First_Col{"Rep_Tab_First_Col"};

    // Report records shown by the tables: records 0..25; columns 0 and 1 the time stamp,
    // column c = 2..17 report parameter c - 1.
    Array2<ReportValue, 0, 25, 0, 17> Tab_Data{"Tab_Data"};

    // Output numbers the parameter dialog lists: entry (type code, list position), 0 = none.
    Array2<uint8_t, 0, 51, 0, 32> Out_Num_Table{"Out_Num_Table"};

    // What the designer's resize handle does: 1 a line, 2 a picture, 3 the graph. Not the
    // mimic screen's handle mode.
    uint8_t Zoom_Mode = 0;

    // Load from the controller: set at each request, 1 = no parameter / no table placed.
    uint8_t Rep_Load_Par_Done = 0;
    uint8_t Rep_Load_No_Tab = 0;
};

} // namespace tolmar
