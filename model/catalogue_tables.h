#pragma once
#include "checked_array.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tolmar {

constexpr int JURNAL_LINES = 330;

// Catalogue tables of the project reader, the netlist compiler, the emulator, the
// screens, the journal and the designer. Built at start-up with the rest of the
// catalogue; every entry not listed there is 0. Type_First_OUT_Pin and
// Type_End_OUT_Pin are indexed by type code minus one, the other per-type tables by
// the type code.
struct CatalogueTables {
    // Last parameter line of a type's record in the project file's block section.
    Array1<int16_t, 0, 51> Type_PRT_Lines{"Type_PRT_Lines"};
    // (type, attribute position) -> offset of the cell / text entry receiving it.
    // The compiler writes the PAN, OSC and UNI rows of Type_Attr_Cell.
    Array2<uint8_t, 0, 50, 0, 132> Type_Attr_Cell{"Type_Attr_Cell"};
    Array2<uint8_t, 0, 50, 0, 132> Type_Attr_Text{"Type_Attr_Text"};
    // First output pin of the type's symbol (100: no output pins) and the pin from
    // which output numbers are counted down; index t - 1.
    Array1<uint8_t, 0, 49> Type_First_OUT_Pin{"Type_First_OUT_Pin"};
    Array1<int16_t, 0, 49> Type_End_OUT_Pin{"Type_End_OUT_Pin"};
    // Pin of SCA output k (k = 0..7); 8..15 are 0.
    Array1<int16_t, 0, 15> SCA_Pin{"SCA_Pin"};
    // Names of the A_I sensor codes; entry 15 is empty.
    Array1<QString, 0, 15> Sensor_Name{"Sensor_Name"};
    // Fields of the ALGORITM step action selected by flag bit b.
    Array1<int16_t, 0, 8> ALG_Action_Len{"ALG_Action_Len"};

    // Cell of set-point 0 of a type-t block, for ALGORITM operands.
    Array1<uint8_t, 0, 51> Type_SP_Cell{"Type_SP_Cell"};
    // Highest set-point index the report parameter dialog offers, by type code.
    Array1<int16_t, 0, 50> Type_Max_SP{"Type_Max_SP"};
    // Cell of A_I output n (0..15).
    Array1<uint8_t, 0, 16> ALG_AI_Cell{"ALG_AI_Cell"};
    // Fields of the THEN action data, by action flags mod 16.
    Array1<uint8_t, 0, 16> ALG_Then_Size{"ALG_Then_Size"};
    // Dividers of the D_O computation (nothing reads them).
    Array1<uint8_t, 0, 4> DO_Step_Div{"DO_Step_Div"};
    // Cell of PID set-point n at entry n + 1.
    Array1<uint8_t, 0, 12> PID_SP_Cell{"PID_SP_Cell"};
    // Key kind 0..3 by operator-control kind (Control_Kind 0..22).
    Array1<uint8_t, 0, 22> Panel_Key_Kind{"Panel_Key_Kind"};
    // Journal page file data line i holds JURNAL_Byte(JURNAL_Order(i)); names bytes 1..330.
    Array1<int16_t, 0, JURNAL_LINES - 1> JURNAL_Order{"JURNAL_Order"};
};

// Fills the tables with their start-up values.
void buildCatalogueTables(CatalogueTables& c);

// Net compilation pin rules for a node at pin p of a block of type t (0 = no block).
// Types other than 0 and SCA: p >= Type_First_OUT_Pin(t - 1). Type 0 and SCA: p is one
// of the two SCA pins of its 34-pin section. A type outside 0..50, or a pin whose
// section lies outside SCA_Pin, raises Fault(Index).
bool isDrivingPin(const CatalogueTables& c, int t, int p);
// Output number a driving pin carries; std::nullopt when p does not drive.
std::optional<int> outputOfPin(const CatalogueTables& c, int t, int p);
// The link pass's conversion of the pin of a net's first node, driving or not:
// p - 1 for A_I, A_O, D_I, TOU and type 0; for SCA the k with SCA_Pin(k) = p
// (k = 0..7), else p - 1; for every other type Type_End_OUT_Pin(t - 1) - p - 1.
int linkOutputOfPin(const CatalogueTables& c, int t, int p);

// Sensor code of an attribute text: the first of Sensor_Name(0..14) whose first
// Len(x) characters equal x (exact case). "" gives 0; no match gives std::nullopt.
std::optional<int> sensorCode(const CatalogueTables& c, const QString& x);

// ALGORITM step layout for action flags 0..255 (else Fault(Index)): fields of the
// whole step (11 plus the action data) and the field where the ELSE data start.
int algStepFieldCount(const CatalogueTables& c, int flags);
int algElseDataStart(const CatalogueTables& c, int flags);

namespace detail {
// Generated from the catalogue lists (generated_catalogue_lists.cpp).
void fillCatalogueLists(CatalogueTables& c);
} // namespace detail

} // namespace tolmar
