#pragma once
#include "catalogue_tables.h"
#include "checked_array.h"
#include "name_tables.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tolmar {

// Block type codes (position of the mnemonic in Type_Name).
enum Type_Code : int16_t {
    A_I = 1, A_O = 2, D_I = 3, D_O = 4, RS4 = 5, SYS = 6,
    MUL = 9, SUM = 10, DIV = 11, SQR = 12, ABS = 13,
    AND = 17, OR_ = 18, XOR = 19, TRI = 20, REG = 21,
    S_P = 25, PID = 26, MUX = 27, PRO = 28, PAN = 29, RTC = 30, COD = 31,
    MIN = 33, LIM = 34, CMP = 35, TIM = 36, COU = 37, OSC = 38,
    GRA = 41, JUR = 42, SCA = 43, LOG = 44, ALG = 45, UNI = 46, MON = 47, REP = 48, INV = 49, TOU = 50,
};
constexpr int TYPE_COUNT = 50;

// The block-type catalogue, built at start-up. Type_Max_INP and Type_Max_OUT are
// indexed by type code minus one; all other tables by the type code. The tables of
// the reader, compiler, emulator, screens and designer come from CatalogueTables, the
// block inspector's labels from NameTables.
struct Catalogue : CatalogueTables, NameTables {
    Catalogue();

    Array1<QString, 1, 50> Type_Name{"Type_Name"};
    Array1<int16_t, 0, 50> Type_Max_INP{"Type_Max_INP"};
    Array1<int16_t, 0, 50> Type_Max_OUT{"Type_Max_OUT"};
    Array1<int16_t, 0, 50> Type_Cells{"Type_Cells"};
    Array1<int16_t, 0, 50> Type_Texts{"Type_Texts"};
    Array2<uint8_t, 0, 8, 0, 51> Type_OUT_Cell{"Type_OUT_Cell"};

    // First code whose mnemonic equals the given one, or none.
    std::optional<int> typeCodeOf(const QString& mnemonic) const;
};

// Fills the catalogue, CatalogueTables and NameTables included, with its start-up values.
void buildCatalogue(Catalogue& cat);

} // namespace tolmar
