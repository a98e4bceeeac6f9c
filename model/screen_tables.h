#pragma once
#include "checked_array.h"

#include <QString>
#include <cstdint>

namespace tolmar {

// Tables of the mimic screens' elements. Two-dimensional tables are indexed (screen, item):
// screen 0..16, item 0..32 (text labels and shapes 0..64, menu buttons 0..8). Trend pictures
// and clocks are indexed by record 0..16, record r belonging to screen r - 1. A project load
// fills rows 0..Screens_Max. Positions and sizes are pixels of the screen's picture box;
// colours are &H00BBGGRR values.
//
// The project file lists the records screen by screen, item by item. Every access goes through
// the index pair (s, j); nothing addresses these tables by a flat entry number, so their
// memory order is free.
struct ScreenTables {
    template <typename T> using PerItem = Array2<T, 0, 16, 0, 32>;
    template <typename T> using PerItem64 = Array2<T, 0, 16, 0, 64>;
    template <typename T> using PerButton = Array2<T, 0, 16, 0, 8>;
    template <typename T> using PerScreen = Array1<T, 0, 16>;
    template <typename T> using PerRecord = Array1<T, 0, 16>;

    // Screens of the open project: 16 when the file's first line holds "16", else 8;
    // 0 before the first project.
    int16_t Screens_Max = 0;

    // Screen pictures and tabs.
    Array1<QString, 0, 32> Screen_Picture_Name{"Screen_Picture_Name"};          // background picture per screen
    PerScreen<uint8_t> Screen_Used{"Screen_Used"};                              // 1 = apply the screen's picture

    // Value labels.
    PerItem<int16_t> Parametr_Exist{"Parametr_Exist"};                          // 1 = exists
    PerItem<int16_t> Parametr_X{"Parametr_X"};                                  // left
    PerItem<int16_t> Parametr_Y{"Parametr_Y"};                                  // top
    PerItem<int32_t> Parametr_ForeColor{"Parametr_ForeColor"};                  // text colour
    PerItem<int32_t> Parametr_BackColor{"Parametr_BackColor"};                  // background colour
    PerItem<uint8_t> Parametr_Border{"Parametr_Border"};                        // 0 none, 1 single line
    Array2<uint8_t, 0, 16, 0, 32> Parametr_FontSize{"Parametr_FontSize"};       // value-label font size
    PerItem<uint8_t> Parametr_Digits{"Parametr_Digits"};                        // placeholder width code 0..4
    PerItem<uint8_t> Parametr_Block{"Parametr_Block"};                          // source block
    PerItem<uint8_t> Parametr_Out{"Parametr_Out"};                              // output; bit 7: set-point/cell mode

    // Signal indicators.
    PerItem<int16_t> Signal_Exist{"Signal_Exist"};                              // 1 = exists
    PerItem<int16_t> Signal_X{"Signal_X"};                                      // left
    PerItem<int16_t> Signal_Y{"Signal_Y"};                                      // top = Y & 511
    PerItem<int16_t> Signal_W{"Signal_W"};                                      // width = W & 63; W / 64 symbol low part
    PerItem<int16_t> Signal_H{"Signal_H"};                                      // height = H & 63; H / 64 symbol high part
    PerItem<int32_t> Signal_Color_OFF{"Signal_Color_OFF"};                      // colour for 0, and at load
    PerItem<int32_t> Signal_Color_ON{"Signal_Color_ON"};                        // colour for any other value
    PerItem<uint8_t> Signal_Border{"Signal_Border"};                            // the control's Border_Style
    PerItem<uint8_t> Signal_Block{"Signal_Block"};                              // source block
    PerItem<uint8_t> Signal_Out{"Signal_Out"};                                  // source output

    // Text signals.
    PerItem<int16_t> Text_Signal_Exist{"Text_Signal_Exist"};                    // 1 = exists
    PerItem<int16_t> Text_Signal_X{"Text_Signal_X"};                            // left
    PerItem<int16_t> Text_Signal_Y{"Text_Signal_Y"};                            // top = Y & 511; 512 up: code mode
    Array2<uint8_t, 0, 16, 0, 32> Text_Signal_FontSize{"Text_Signal_FontSize"}; // text-signal font size
    PerItem<int32_t> Text_Signal_ForeColor{"Text_Signal_ForeColor"};            // text colour
    PerItem<int32_t> Text_Signal_BackColor{"Text_Signal_BackColor"};            // background colour
    PerItem<QString> Text_Signal_OFF{"Text_Signal_OFF"};                        // caption for 0 (code mode: even)
    PerItem<QString> Text_Signal_ON{"Text_Signal_ON"};                          // caption otherwise (code mode: odd)
    PerItem<uint8_t> Text_Signal_Border{"Text_Signal_Border"};                  // 0 none, 1 single line
    PerItem<uint8_t> Text_Signal_Block{"Text_Signal_Block"};                    // source block
    PerItem<uint8_t> Text_Signal_Out{"Text_Signal_Out"};                        // output; bit 7: show as a number

    // Level bars.
    PerItem<int16_t> Level_Exist{"Level_Exist"};                                // 1 = exists
    PerItem<int16_t> Level_X{"Level_X"};                                        // left
    PerItem<int16_t> Level_Y{"Level_Y"};                                        // top
    PerItem<int16_t> Level_W{"Level_W"};                                        // full width
    PerItem<int16_t> Level_H{"Level_H"};                                        // full height
    PerItem<int32_t> Level_Scale{"Level_Scale"};                                // value that fills the bar
    PerItem<int32_t> Level_Color_A{"Level_Color_A"};                            // filled part
    PerItem<int32_t> Level_Color_B{"Level_Color_B"};                            // empty part
    PerItem<uint8_t> Level_Mode{"Level_Mode"};                                  // bit 0 border; 2 up horizontal
    PerItem<uint8_t> Level_Block{"Level_Block"};                                // source block
    PerItem<uint8_t> Level_Out{"Level_Out"};                                    // source output

    // Go-to labels.
    PerItem<int16_t> Go_Exist{"Go_Exist"};                                      // 1 narrow, above 1 wide, else none
    PerItem<int16_t> Go_X{"Go_X"};                                              // reference x; left = X - 10
    PerItem<int16_t> Go_Y{"Go_Y"};                                              // reference y; top = Y - 15
    PerItem<int16_t> Go_Target{"Go_Target"};                                    // 200 up: screen; 101..199: block + 100
    PerItem<int16_t> Go_SP{"Go_SP"};                                            // set-point number for a block target

    // Shape elements (declared with items 0..64; items 0..32 are used).
    PerItem64<int16_t> Contora_Exist{"Contora_Exist"};                          // 1 = exists
    PerItem64<int16_t> Contora_X{"Contora_X"};                                  // left
    PerItem64<int16_t> Contora_Y{"Contora_Y"};                                  // top
    PerItem64<int16_t> Contora_W{"Contora_W"};                                  // width
    PerItem64<int16_t> Contora_H{"Contora_H"};                                  // height
    PerItem64<int32_t> Contora_BorderColor{"Contora_BorderColor"};              // outline colour
    PerItem64<int16_t> Contora_Shape{"Contora_Shape"};                          // the control's Shape
    PerItem64<int16_t> Contora_BorderWidth{"Contora_BorderWidth"};              // outline width

    // Mechanisms.
    PerItem<int16_t> Vent_Exist{"Vent_Exist"};                                  // 1 = exists
    PerItem<int16_t> Vent_X{"Vent_X"};                                          // left
    PerItem<int16_t> Vent_Y{"Vent_Y"};                                          // top
    PerItem<int16_t> Vent_W{"Vent_W"};                                          // width before the picture
    PerItem<int16_t> Vent_H{"Vent_H"};                                          // height before the picture
    PerItem<int32_t> Vent_Kind{"Vent_Kind"};                                    // kind 0..21
    PerItem<uint8_t> Vent_Block{"Vent_Block"};                                  // source block of the run state
    PerItem<uint8_t> Vent_Out{"Vent_Out"};                                      // source output
    PerItem<int16_t> Vent_State{"Vent_State"};                                  // run state: <= 0 still, 1 / 2 up ways
    // Per screen: word 0 bit j - 1 for items 1..16, word 1 bit j - 17 for items 17..32.
    Array2<int32_t, 0, 16, 0, 1> Vent_Mask{"Vent_Mask"};
    PerScreen<int16_t> Num_Net_Screen{"Num_Net_Screen"};                        // controller per screen, 0-based

    // Warning line (the main window's Varning_Text).
    int16_t Varning_Screen = 0;                                                 // 1-based screen, 0 none
    int16_t Varning_X = 0;                                                      // left = X + 2
    int16_t Varning_Y = 0;                                                      // top = Y + 82
    int32_t Varning_ForeColor = 0;                                              // text colour
    int32_t Varning_BackColor = 0;                                              // background colour
    int16_t Varning_Block = 0;                                                  // source block
    int16_t Varning_Out = 0;                                                    // source output

    // Text labels.
    PerItem64<int16_t> Text_Label_Exist{"Text_Label_Exist"};                    // 1 = exists
    PerItem64<int16_t> Text_Label_X{"Text_Label_X"};                            // left
    PerItem64<int16_t> Text_Label_Y{"Text_Label_Y"};                            // top
    PerItem64<int32_t> Text_Label_ForeColor{"Text_Label_ForeColor"};            // text colour
    PerItem64<QString> Text_Label_Caption{"Text_Label_Caption"};                // text shown
    PerItem64<QString> Text_Label_FontName{"Text_Label_FontName"};              // font name
    PerItem64<int16_t> Text_Label_Bold{"Text_Label_Bold"};                      // not 0 = bold
    PerItem64<int16_t> Text_Label_Italic{"Text_Label_Italic"};                  // not 0 = italic
    PerItem64<uint8_t> Text_Label_FontSize{"Text_Label_FontSize"};              // points

    // Trend pictures, by record (record r is screen r - 1's).
    PerRecord<int16_t> Grafik_Image_Exist{"Grafik_Image_Exist"};                // 1 = exists
    PerRecord<int16_t> Grafik_Image_X{"Grafik_Image_X"};                        // left
    PerRecord<int16_t> Grafik_Image_Y{"Grafik_Image_Y"};                        // top
    PerRecord<int16_t> Grafik_Image_W{"Grafik_Image_W"};                        // width
    PerRecord<int16_t> Grafik_Image_H{"Grafik_Image_H"};                        // height

    // Clocks, by record (record r is screen r - 1's).
    PerRecord<int16_t> Clock_Exist{"Clock_Exist"};                              // 1 = exists
    PerRecord<int16_t> Clock_X{"Clock_X"};                                      // left of time and date
    PerRecord<int16_t> Clock_Y{"Clock_Y"};                                      // top of the time; date at Y + 22

    // Operator controls.
    PerItem<int16_t> Control_Exist{"Control_Exist"};                            // 1 = exists
    PerItem<int16_t> Control_X{"Control_X"};                                    // left
    PerItem<int16_t> Control_Y{"Control_Y"};                                    // top
    PerItem<uint8_t> Control_Block{"Control_Block"};                            // block acted on
    PerItem<uint8_t> Control_Out{"Control_Out"};                                // output or key number
    PerItem<int16_t> Control_W{"Control_W"};                                    // width
    PerItem<int16_t> Control_H{"Control_H"};                                    // height
    PerItem<uint8_t> Control_Kind{"Control_Kind"};                              // kind = STOP_Image index

    // Menu buttons.
    PerButton<int16_t> Menu_Exist{"Menu_Exist"};                                // 1 = exists
    PerButton<int16_t> Menu_X{"Menu_X"};                                        // text left; picture X - 7
    PerButton<int16_t> Menu_Y{"Menu_Y"};                                        // text top; picture Y - 13
    PerButton<QString> Menu_Caption{"Menu_Caption"};                            // caption; empty hides the text
    PerButton<uint8_t> Menu_Target{"Menu_Target"};                              // tab selected; above 15 nothing
};

} // namespace tolmar
