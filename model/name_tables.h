#pragma once
#include "checked_array.h"

#include <QString>

namespace tolmar {

// Labels of block inputs and outputs shown by the block inspector. Entry g * 8 + k is
// the label of input or output k (0..7) of group g: in OUT_Name and INP_Name the
// group is the type code minus one (types 1..48), in the variant tables the variant
// number. Built at start-up, constant afterwards. There is no input table for MIN.
struct NameTables {
    Array1<QString, 0, 383> OUT_Name{"OUT_Name"};
    Array1<QString, 0, 31> OUT_Name_RS4{"OUT_Name_RS4"};
    Array1<QString, 0, 23> OUT_Name_SUM{"OUT_Name_SUM"};
    Array1<QString, 0, 23> OUT_Name_AND{"OUT_Name_AND"};
    Array1<QString, 0, 23> OUT_Name_OR{"OUT_Name_OR"};
    Array1<QString, 0, 31> OUT_Name_MUX{"OUT_Name_MUX"};
    Array1<QString, 0, 39> OUT_Name_PID{"OUT_Name_PID"};
    Array1<QString, 0, 47> OUT_Name_PAN{"OUT_Name_PAN"};
    Array1<QString, 0, 15> OUT_Name_MIN{"OUT_Name_MIN"};
    Array1<QString, 0, 15> OUT_Name_TIM{"OUT_Name_TIM"};
    Array1<QString, 0, 31> OUT_Name_OSC{"OUT_Name_OSC"};
    Array1<QString, 0, 103> OUT_Name_UNI{"OUT_Name_UNI"};

    Array1<QString, 0, 383> INP_Name{"INP_Name"};
    Array1<QString, 0, 31> INP_Name_RS4{"INP_Name_RS4"};
    Array1<QString, 0, 23> INP_Name_SUM{"INP_Name_SUM"};
    Array1<QString, 0, 23> INP_Name_AND{"INP_Name_AND"};
    Array1<QString, 0, 23> INP_Name_OR{"INP_Name_OR"};
    Array1<QString, 0, 31> INP_Name_MUX{"INP_Name_MUX"};
    Array1<QString, 0, 39> INP_Name_PID{"INP_Name_PID"};
    Array1<QString, 0, 47> INP_Name_PAN{"INP_Name_PAN"};
    Array1<QString, 0, 15> INP_Name_TIM{"INP_Name_TIM"};
    Array1<QString, 0, 31> INP_Name_OSC{"INP_Name_OSC"};
    Array1<QString, 0, 103> INP_Name_UNI{"INP_Name_UNI"};
};

// Fills every table with its start-up labels (generated_name_tables.cpp).
void buildNameTables(NameTables& t);

} // namespace tolmar
