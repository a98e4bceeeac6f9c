/*
 * Fills the block-type catalogue from the constant kTypes rows. All tables are first zeroed and
 * every code is named "NO_". Each listed type then writes its name, its input and output limits,
 * its cell and text counts, and its eight output cells. The derived tables and name tables are
 * built last. typeCodeOf searches the names from code 1 upward.
 */
#include "catalogue.h"

namespace tolmar {

namespace {

// One listed type; outCell[k] is copied to Type_OUT_Cell(k, code).
struct TypeRow {
    int code;
    const char* name;
    int maxInp;
    int maxOut;
    int cells;
    int texts;
    int outCell[8];
};

// Start-up values of every type that exists; the other codes are "NO_" with all zeros.
// ALG texts are set from the project format when a project is opened.
constexpr TypeRow kTypes[] = {
    {1, "A_I", 0, 15, 45, 0, {29, 33, 37, 41, 30, 34, 38, 42}},
    {2, "A_O", 3, 0, 9, 0, {5, 6, 7, 8, 0, 0, 0, 0}},
    {3, "D_I", 0, 7, 17, 0, {9, 10, 11, 12, 13, 14, 15, 16}},
    {4, "D_O", 7, 0, 17, 0, {8, 0, 0, 0, 0, 0, 0, 0}},
    {5, "RS4", 7, 7, 20, 48, {3, 4, 5, 6, 7, 8, 9, 10}},
    {6, "SYS", 0, 0, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    {9, "MUL", 7, 3, 8, 0, {4, 5, 6, 7, 0, 0, 0, 0}},
    {10, "SUM", 7, 3, 14, 0, {10, 11, 12, 13, 0, 0, 0, 0}},
    {11, "DIV", 7, 3, 8, 0, {4, 5, 6, 7, 0, 0, 0, 0}},
    {12, "SQR", 3, 3, 8, 0, {4, 5, 6, 7, 0, 0, 0, 0}},
    {13, "ABS", 3, 3, 4, 0, {0, 1, 2, 3, 0, 0, 0, 0}},
    {17, "AND", 7, 3, 5, 0, {1, 2, 3, 4, 0, 0, 0, 0}},
    {18, "OR_", 7, 3, 5, 0, {1, 2, 3, 4, 0, 0, 0, 0}},
    {19, "XOR", 7, 3, 4, 0, {0, 1, 2, 3, 0, 0, 0, 0}},
    {20, "TRI", 7, 3, 4, 0, {0, 1, 2, 3, 0, 0, 0, 0}},
    {21, "REG", 7, 3, 12, 0, {1, 4, 7, 10, 0, 0, 0, 0}},
    {25, "S_P", 0, 7, 9, 9, {8, 1, 2, 3, 4, 5, 6, 7}},
    {26, "PID", 7, 4, 29, 0, {5, 6, 15, 27, 28, 0, 0, 0}},
    {27, "MUX", 7, 7, 9, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
    {28, "PRO", 3, 3, 137, 0, {1, 2, 3, 133, 0, 0, 0, 0}},
    {29, "PAN", 7, 7, 22, 5, {2, 3, 4, 5, 6, 7, 8, 9}},
    {30, "RTC", 6, 0, 8, 0, {6, 0, 0, 0, 0, 0, 0, 0}},
    {31, "COD", 4, 3, 100, 0, {1, 2, 3, 0, 0, 0, 0, 0}},
    {33, "MIN", 7, 1, 11, 0, {9, 10, 0, 0, 0, 0, 0, 0}},
    {34, "LIM", 1, 5, 10, 0, {4, 6, 8, 5, 7, 9, 0, 0}},
    {35, "CMP", 3, 5, 12, 0, {6, 7, 8, 9, 10, 11, 0, 0}},
    {36, "TIM", 7, 7, 13, 0, {5, 9, 6, 10, 7, 11, 8, 12}},
    {37, "COU", 7, 2, 8, 0, {3, 4, 5, 0, 0, 0, 0, 0}},
    {38, "OSC", 7, 7, 29, 0, {21, 25, 22, 26, 23, 27, 24, 28}},
    {41, "GRA", 31, 0, 231, 34, {0, 0, 0, 0, 0, 0, 0, 0}},
    {42, "JUR", 31, 7, 84, 33, {42, 43, 44, 45, 46, 47, 48, 49}},
    {43, "SCA", 0, 0, 1, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
    {44, "LOG", 7, 5, 18, 0, {9, 10, 11, 12, 13, 14, 0, 0}},
    {45, "ALG", 31, 31, 161, 0, {33, 34, 35, 36, 37, 38, 39, 40}},
    {46, "UNI", 7, 7, 29, 0, {21, 22, 23, 24, 25, 26, 27, 28}},
    {47, "MON", 7, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    {48, "REP", 31, 0, 1, 16, {0, 0, 0, 0, 0, 0, 0, 0}},
    {49, "INV", 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    {50, "TOU", 0, 7, 255, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
};

} // namespace

Catalogue::Catalogue()
{
    buildCatalogue(*this);
}

void buildCatalogue(Catalogue& cat)
{
    // Zeroing first makes codes missing from kTypes read as zero in every table, and a repeated
    // build starts from the same state.
    cat.Type_Max_INP.fill(0);
    cat.Type_Max_OUT.fill(0);
    cat.Type_Cells.fill(0);
    cat.Type_Texts.fill(0);
    cat.Type_OUT_Cell.fill(0);
    for (int t = 1; t <= TYPE_COUNT; ++t)
        cat.Type_Name(t) = QStringLiteral("NO_");

    for (const TypeRow& r : kTypes) {
        cat.Type_Name(r.code) = QString::fromLatin1(r.name);
        // Only these two tables use code minus one as the index; for example, TOU (code 50) lands
        // in slot 49.
        cat.Type_Max_INP(r.code - 1) = static_cast<int16_t>(r.maxInp);
        cat.Type_Max_OUT(r.code - 1) = static_cast<int16_t>(r.maxOut);
        cat.Type_Cells(r.code) = static_cast<int16_t>(r.cells);
        cat.Type_Texts(r.code) = static_cast<int16_t>(r.texts);
        for (int k = 0; k < 8; ++k)
            cat.Type_OUT_Cell(k, r.code) = static_cast<uint8_t>(r.outCell[k]);
    }
    // Code 0 has no kTypes row, so without this line it would count zero cells; it is given one.
    cat.Type_Cells(0) = 1;
    cat.Type_Max_OUT(50) = 7; // never read

    // These run last, once names, limits, sizes and output cells hold their start-up values.
    buildCatalogueTables(cat);
    buildNameTables(cat);
}

std::optional<int> Catalogue::typeCodeOf(const QString& mnemonic) const
{
    // The lowest matching code wins. Because every unlisted code is named "NO_", asking for "NO_"
    // returns 7, the first code with no row.
    for (int t = 1; t <= TYPE_COUNT; ++t)
        if (Type_Name(t) == mnemonic)
            return t;
    return std::nullopt;
}

} // namespace tolmar
