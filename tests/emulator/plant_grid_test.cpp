/*
 * Tests the plant table grid helpers: header text per column, each cell's background, weight and
 * text, row deletion and insertion with their captions, and storing an edited cell's text.
 * numbered() gives every cell a distinct value, so a moved row can be identified by its contents.
 */
#include "emulator/plant_grid.h"
#include "platform/reporter.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <memory>

using namespace tolmar;

namespace {

// Row r holds r*100 + c in column c and the caption "R<r>".
std::unique_ptr<PlantTables> numbered()
{
    auto p = std::make_unique<PlantTables>();
    // Both bounds are inclusive, so row 0 and row SIM_ROWS are filled too. The delete and insert
    // checks read known values from both.
    for (int r = 0; r <= SIM_ROWS; ++r) {
        for (int c = 0; c <= SIM_COLUMNS; ++c)
            p->SIM_Table(r, c) = static_cast<float>(r * 100 + c);
        p->SIM_Row_Name(r) = QStringLiteral("R%1").arg(r);
    }
    return p;
}

} // namespace

TEST(PlantGrid, HeadersAndCellLooks)
{
    EXPECT_EQ(plantGridHeader(1), QString::fromUtf8("№aБлок"));
    // Columns 1 and 11 carry a Latin 'a' at position 1, while columns 2 and 12 carry Cyrillic
    // U+0430. The code points are checked because the two letters look alike.
    EXPECT_EQ(plantGridHeader(1).at(1), QChar('a'));
    EXPECT_EQ(plantGridHeader(11).at(1), QChar('a'));
    EXPECT_EQ(plantGridHeader(2).at(1), QChar(0x0430));
    EXPECT_EQ(plantGridHeader(12).at(1), QChar(0x0430));
    EXPECT_EQ(plantGridHeader(18), QStringLiteral("CMP OFF2"));
    EXPECT_EQ(plantGridHeader(19), QString());

    QLocale saved;
    // The C locale fixes the number format for "99.5"; the saved default is restored at the end.
    QLocale::setDefault(QLocale::c());
    auto p = std::make_unique<PlantTables>();
    p->SIM_Table(3, 4) = 99;
    p->SIM_Table(1, 4) = 99.5f;
    const PlantGridCell c99 = plantGridCell(*p, 3, 4);
    EXPECT_EQ(c99.background, 0xFF8080u);
    const PlantGridCell odd = plantGridCell(*p, 1, 4);
    EXPECT_EQ(odd.background, 0xC0FFC0u);
    EXPECT_TRUE(odd.bold);
    EXPECT_EQ(odd.text, QStringLiteral("99.5"));
    const PlantGridCell even = plantGridCell(*p, 2, 4);
    EXPECT_EQ(even.background, 0xFFFFFFu);
    EXPECT_FALSE(even.bold);
    EXPECT_EQ(even.text, QStringLiteral("0"));
    QLocale::setDefault(saved);
}

TEST(PlantGrid, DeleteAndInsertMoveRowsWithTheirCaptions)
{
    auto p = numbered();
    // Deleting row 5 shifts rows 6..32 up with their captions, clears row 32 and its caption, and
    // leaves rows 0..4 as they were.
    ASSERT_TRUE(plantDeleteRow(*p, 5));
    for (int r = 5; r <= 31; ++r) {
        EXPECT_EQ(p->SIM_Table(r, 3), static_cast<float>((r + 1) * 100 + 3)) << r;
        EXPECT_EQ(p->SIM_Row_Name(r), QStringLiteral("R%1").arg(r + 1));
    }
    EXPECT_EQ(p->SIM_Table(32, 0), 0.0f);
    EXPECT_EQ(p->SIM_Table(32, 18), 0.0f);
    EXPECT_TRUE(p->SIM_Row_Name(32).isEmpty());
    EXPECT_EQ(p->SIM_Table(4, 3), 403.0f);
    EXPECT_EQ(p->SIM_Table(0, 3), 3.0f);

    p = numbered();
    // Inserting at 5 clears row 5 and shifts later rows down. The old last row's contents are
    // dropped.
    ASSERT_TRUE(plantInsertRow(*p, 5));
    for (int c = 0; c <= SIM_COLUMNS; ++c)
        EXPECT_EQ(p->SIM_Table(5, c), 0.0f);
    EXPECT_TRUE(p->SIM_Row_Name(5).isEmpty());
    for (int r = 6; r <= 32; ++r) {
        EXPECT_EQ(p->SIM_Table(r, 7), static_cast<float>((r - 1) * 100 + 7)) << r;
        EXPECT_EQ(p->SIM_Row_Name(r), QStringLiteral("R%1").arg(r - 1));
    }
    p = numbered();
    ASSERT_TRUE(plantInsertRow(*p, 32));
    EXPECT_EQ(p->SIM_Table(32, 1), 0.0f);
    EXPECT_EQ(p->SIM_Table(31, 1), 3101.0f);

    // No row selected (the header, none yet, out of range): nothing moves.
    for (int r : {-1, 0, 33}) {
        auto q = numbered();
        EXPECT_FALSE(plantDeleteRow(*q, r));
        EXPECT_FALSE(plantInsertRow(*q, r));
        EXPECT_EQ(q->SIM_Table(0, 1), 1.0f);
        EXPECT_EQ(q->SIM_Table(32, 1), 3201.0f);
    }
}

TEST(PlantGrid, StoringEdits)
{
    RecordingReporter rec;
    QLocale saved;
    QLocale::setDefault(QLocale::c());
    struct Case {
        int row, column;
        const char* text;
        bool stored;
        float value;
    };
    const Case cases[] = {
        {3, 7, "12,5", true, 12.5f}, {3, 7, "12.5", true, 12.5f}, {3, 7, "abc", true, 0.0f},
        {3, 7, "", true, 0.0f},      {3, 7, "1e39", false, 0.0f}, {0, 7, "5", false, 0.0f},
        {33, 7, "5", false, 0.0f},   {3, 19, "5", false, 0.0f},
    };
    for (const Case& c : cases) {
        auto p = std::make_unique<PlantTables>();
        // Only existing cells get 7, so a rejected edit can be seen to leave the cell as it was.
        if (c.row >= 0 && c.row <= 32 && c.column <= 18)
            p->SIM_Table(c.row, c.column) = 7.0f;
        const auto shown = plantStoreEdit(*p, c.row, c.column, QString::fromLatin1(c.text), rec);
        EXPECT_EQ(shown.has_value(), c.stored) << c.text;
        if (c.stored) {
            EXPECT_EQ(p->SIM_Table(c.row, c.column), c.value) << c.text;
        } else if (c.row >= 0 && c.row <= 32 && c.column <= 18) {
            EXPECT_EQ(p->SIM_Table(c.row, c.column), 7.0f) << c.text;
        }
    }
    // Both comma and point decimals are accepted, and unreadable or empty text stores 0. "1e39" is
    // beyond float range: it is rejected, the cell is kept, and it produces the one reported
    // message.
    EXPECT_EQ(rec.messages.size(), 1u); // the number beyond single precision
    auto p = std::make_unique<PlantTables>();
    // Column 0 stores the text as the row's caption and returns it unchanged.
    EXPECT_EQ(plantStoreEdit(*p, 4, 0, QStringLiteral("Насос 1"), rec), QStringLiteral("Насос 1"));
    EXPECT_EQ(p->SIM_Row_Name(4), QStringLiteral("Насос 1"));
    QLocale::setDefault(saved);
}
