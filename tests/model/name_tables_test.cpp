/*
 * Checks the Catalogue's output and input name tables as data. Each entry is expected to be a
 * twelve-character label, with five listed exceptions. Some entries are pinned to their exact
 * texts, and the first eight input names must match the first eight output names. forEachTable
 * hands every table, with its member name as text, to a callback, so one loop can count and
 * inspect all entries.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>

using namespace tolmar;

namespace {

const QString kBlank(12, QLatin1Char(' '));

// Every table with its name, for checks over all entries.
template <typename Fn>
void forEachTable(const NameTables& n, Fn fn)
{
// The macro turns each member into its name as a string literal and the table itself; the names it
// produces are the ones the expected sets below use.
#define TOLMAR_TABLE(t) fn(#t, n.t)
    TOLMAR_TABLE(OUT_Name); TOLMAR_TABLE(OUT_Name_RS4); TOLMAR_TABLE(OUT_Name_SUM);
    TOLMAR_TABLE(OUT_Name_AND); TOLMAR_TABLE(OUT_Name_OR); TOLMAR_TABLE(OUT_Name_MUX);
    TOLMAR_TABLE(OUT_Name_PID); TOLMAR_TABLE(OUT_Name_PAN); TOLMAR_TABLE(OUT_Name_MIN);
    TOLMAR_TABLE(OUT_Name_TIM); TOLMAR_TABLE(OUT_Name_OSC); TOLMAR_TABLE(OUT_Name_UNI);
    TOLMAR_TABLE(INP_Name); TOLMAR_TABLE(INP_Name_RS4); TOLMAR_TABLE(INP_Name_SUM);
    TOLMAR_TABLE(INP_Name_AND); TOLMAR_TABLE(INP_Name_OR); TOLMAR_TABLE(INP_Name_MUX);
    TOLMAR_TABLE(INP_Name_PID); TOLMAR_TABLE(INP_Name_PAN); TOLMAR_TABLE(INP_Name_TIM);
    TOLMAR_TABLE(INP_Name_OSC); TOLMAR_TABLE(INP_Name_UNI);
#undef TOLMAR_TABLE
}

} // namespace

// Positions 6 to 8 hold a Latin M followed by Cyrillic А and Х, so an all-Latin spelling that
// looks the same on screen would fail these checks.
TEST(NameTables, MixedLettersOfTheAnalogMaximumLabel)
{
    auto c = std::make_unique<Catalogue>();
    for (const QString& label : {c->OUT_Name(3), c->OUT_Name(7), c->INP_Name(3)}) {
        ASSERT_EQ(label.size(), 12);
        EXPECT_EQ(label.at(6).unicode(), 0x004D); // Latin M
        EXPECT_EQ(label.at(7).unicode(), 0x0410); // Cyrillic А
        EXPECT_EQ(label.at(8).unicode(), 0x0425); // Cyrillic Х
    }
}

TEST(NameTables, OnlyThreeTextsAreNotTwelveCharactersLong)
{
    auto c = std::make_unique<Catalogue>();
    std::set<std::pair<std::string, int>> odd;
    int total = 0;
    forEachTable(*c, [&](const char* name, const auto& table) {
        // The bounds are inclusive, so a table running from 0 to 383 gives 384 entries.
        for (long long i = table.lo; i <= table.hi; ++i) {
            ++total;
            if (table(i).size() != 12)
                odd.insert({name, static_cast<int>(i)});
        }
    });
    // The sum works out to 768 + 752 + 16 = 1536 entries over all the tables.
    EXPECT_EQ(total, 2 * 384 + 2 * (32 + 24 + 24 + 24 + 32 + 40 + 48 + 16 + 32 + 104) + 16);
    const std::set<std::pair<std::string, int>> expected = {
        {"OUT_Name_OR", 0}, {"OUT_Name_OR", 8}, {"OUT_Name_OR", 16}, {"INP_Name_UNI", 59}, {"INP_Name_UNI", 60}};
    EXPECT_EQ(odd, expected);
    // These three are the exceptions in the set above: 11, 11 and 13 characters long.
    EXPECT_EQ(c->OUT_Name_OR(8), QStringLiteral("Выход 1 OR1"));
    EXPECT_EQ(c->INP_Name_UNI(59), QStringLiteral("Вход SP_MAX"));
    EXPECT_EQ(c->INP_Name_UNI(60), QStringLiteral("Вход SP_MIN  "));
}

TEST(NameTables, EntriesAtTheirIndexes)
{
    auto c = std::make_unique<Catalogue>();
    struct Case { const QString& got; const char16_t* want; };
    const Case cases[] = {
        {c->OUT_Name(0), u"Выход 0-100%"},
        {c->OUT_Name(335), u"Сигнализация"},   // JUR output 7
        {c->OUT_Name(336), u"Кнопка 1 ст1"},   // SCA output 0
        {c->OUT_Name(383), u"            "},   // REP output 7
        {c->OUT_Name(8 * 25 + 4), u"Выход DN/MIN"},
        {c->OUT_Name_UNI(64), u"Output YEAR "},
        {c->OUT_Name_UNI(103), u"Output OUT8 "},
        {c->OUT_Name_MIN(8), u"Выход MAX   "},
        {c->OUT_Name_PID(36), u"            "},
        {c->INP_Name(7), u"Выход MАХ   "},
        {c->INP_Name(322), u"Вход 2 GRAF3"},
        {c->INP_Name(8 * 36 + 5), u"Вход SP&CNT "},
        {c->INP_Name(8 * 46 + 7), u"Вход 8      "},
        {c->INP_Name(383), u"            "},
        {c->INP_Name_PAN(24), u"Выход 1 RES1"},
        {c->INP_Name_OSC(16), u"Вход 1 STR 1"},
        {c->INP_Name_OSC(17), u"Вход 2 RES1 "},
        {c->INP_Name_UNI(49), u"Вход 2 RITGH"},
        {c->INP_Name_UNI(24), u"            "},
        {c->INP_Name_SUM(10), u"            "},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.got, QString::fromUtf16(k.want));
    // The input table begins with the same eight output labels; INP_Name(7) above is one of them.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(c->INP_Name(k), c->OUT_Name(k)) << k;
}
