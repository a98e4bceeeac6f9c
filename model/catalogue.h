#pragma once
#include "catalogue_tables.h"
#include "checked_array.h"
#include "name_tables.h"
#include "type_codes.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tolmar {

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
