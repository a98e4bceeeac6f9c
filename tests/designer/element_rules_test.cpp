/*
 * Checks the rules the designer applies to report elements before storing them: the name a picture
 * is kept under, whether a text can go into a form file, which slot an element claims, how a slot
 * is cleared and how a typed integer is read. Each test walks a table of inputs and expected
 * results and tags a failing row with its input. The slot tests share one heap-allocated
 * DesignerTables per test, and their expectations depend on the order of the claims, because a
 * claim of a free slot marks it used at once.
 */
#include "designer/element_rules.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

// The expected names show the folder dropped whichever separator it uses, a backslash put in
// front, the extension written as lower-case .gif, and a name too short to hold an extension, such
// as ab, leaving only \.gif.
TEST(ElementRules, KeptPictureNameDropsTheFolderAndOneExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/x/y/logo.gif", "\\logo.gif"},
        {"C:\\p\\a.b.gif", "\\a.b.gif"},
        {"C:\\p/q\\r/pic.GIF", "\\pic.gif"},
        {"logo.gif", "\\logo.gif"},
        {"/x/ab", "\\.gif"},
    };
    for (const auto& [file, kept] : cases)
        EXPECT_EQ(keptPictureName(QString::fromUtf8(file)), QString::fromUtf8(kept)) << file;
}

// A kept name counts only when it leads back to the same file. logo.png is refused because
// \logo.gif finds the other file, plan.bmp because no plan.gif exists, and ab because \.gif names
// nothing.
TEST(ElementRules, APictureIsKeptOnlyUnderANameThatFindsItAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::pair<const char*, const char*> cases[] = {
        {"logo.gif", "\\logo.gif"},
        {"a.b.gif", "\\a.b.gif"},
        {"logo.png", nullptr}, // its kept name finds logo.gif beside it
        {"LOGO.GIF", nullptr}, // file names here tell case
        {"plan.bmp", nullptr},
        {"ab", nullptr},
    };
    for (const auto& [file, kept] : cases) {
        // Each QFile closes when the loop body ends, which leaves an empty file. The files must
        // all exist before any lookup, since every case is judged against the whole folder.
        QFile f(dir.filePath(QString::fromUtf8(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file;
    }
    for (const auto& [file, kept] : cases) {
        const std::optional<QString> want = kept ? std::optional(QString::fromUtf8(kept)) : std::nullopt;
        EXPECT_EQ(keptPictureNameFinding(dir.filePath(QString::fromUtf8(file))), want) << file;
    }
}

// A text is refused when a line after the first is exactly -/-, the mark that ends a text in the
// form file, or when it holds a character the file cannot store. In that case the message quotes
// the first such character, so in x😀✓ it is the emoji. Cyrillic letters, № and « » pass, and a
// line of -/- with a space is not the mark.
TEST(ElementRules, TextRefusedWhenTheFormFileCouldNotHoldIt)
{
    const QString endMark = QStringLiteral("Рядок -/- у тексті не допускається!");
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"A\r\n-/-", endMark},
        {"A\r\n-/-\r\nC", endMark},
        {"\r\n-/-", endMark},
        {"-/-\r\nB", std::nullopt}, // the first line is read whole
        {"A\r\n-/- \r\n -/-", std::nullopt},
        {"Тиск ЇїЄєІіҐґ №5 «x»", std::nullopt},
        {"", std::nullopt},
        {"A\r\nb✓c", QStringLiteral("Символ \"✓\" не можна зберегти у файлі форми звіту!")},
        {"x😀✓", QStringLiteral("Символ \"😀\" не можна зберегти у файлі форми звіту!")},
    };
    for (const auto& [text, refusal] : cases)
        EXPECT_EQ(textRefusal(QString::fromUtf8(text)), refusal) << text;
}

TEST(ElementRules, ClaimEditsInPlaceOrTakesTheLowestFreeSlot)
{
    auto d = std::make_unique<DesignerTables>();
    // Slots 1 and 3 are taken, so 2 is the lowest free one and 4 comes after it.
    d->Rep_Text_Used(1) = 1;
    d->Rep_Text_Used(3) = 1;
    EXPECT_EQ(claimSlot(*d, ReportKind::Text, 3), 3);   // an edit
    // Slot 0, an out-of-range number such as 500, or a negative one all make claimSlot take the
    // lowest free slot from 1 up. The claims therefore give 2, then 4, then 5, since each one
    // marks its slot used before the next.
    EXPECT_EQ(claimSlot(*d, ReportKind::Text, 0), 2);   // the template: a new slot, taken at once
    EXPECT_EQ(d->Rep_Text_Used(2), 1);
    EXPECT_EQ(claimSlot(*d, ReportKind::Text, 500), 4); // no such slot: a new one
    EXPECT_EQ(claimSlot(*d, ReportKind::Text, -1), 5);

    // With all eight picture slots used, a new claim returns -1, while an edit of slot 8 still
    // returns 8.
    for (int i = 1; i <= 8; ++i)
        d->Rep_Image_Used(i) = 1;
    EXPECT_EQ(claimSlot(*d, ReportKind::Picture, 0), -1);
    EXPECT_EQ(claimSlot(*d, ReportKind::Picture, 8), 8);
    // A template slot marked used (from a file) is no slot to fill.
    d->Rep_Line_Used(0) = 1;
    EXPECT_EQ(claimSlot(*d, ReportKind::Line, 0), -1);
    // The failed claim marked nothing, so slot 1 is still free.
    EXPECT_EQ(d->Rep_Line_Used(1), 0);

    // A parameter placed in a free slot has no value yet; an edit keeps its value.
    d->Rep_Parametr_Value(1) = QStringLiteral(" 12.5");
    d->Rep_Parametr_Value(2) = 3.0;
    d->Rep_Parametr_Used(2) = 1;
    // Slot 1 is the lowest free slot even though it carries a leftover string, and claiming it
    // empties that value.
    EXPECT_EQ(claimSlot(*d, ReportKind::Parameter, 0), 1);
    EXPECT_EQ(d->Rep_Parametr_Value(1), ReportValue{});
    EXPECT_EQ(claimSlot(*d, ReportKind::Parameter, 2), 2);
    EXPECT_EQ(d->Rep_Parametr_Value(2), ReportValue{3.0});

    // Each kind's message quotes its slot limit: 128 texts, 64 lines, 8 pictures, 32 parameters.
    EXPECT_EQ(fullSlotsMessage(ReportKind::Text), QStringLiteral("Номер тексту більше 128!"));
    EXPECT_EQ(fullSlotsMessage(ReportKind::Line), QStringLiteral("Номер лінії більше 64!"));
    EXPECT_EQ(fullSlotsMessage(ReportKind::Picture), QStringLiteral("Номер елемента більше 8!"));
    EXPECT_EQ(fullSlotsMessage(ReportKind::Parameter), QStringLiteral("Номер елемента більше 32!"));
}

// clearSlot resets the used flag, the position and, for pictures, the name. Fields such as Spare1
// and the line's width and colour stay as they were. Slot numbers out of range, 65 for lines and
// -1 for texts, must pass without failing.
TEST(ElementRules, ClearSlotZeroesFlagAndPlaceOnly)
{
    auto d = std::make_unique<DesignerTables>();
    d->Rep_Image_Used(2) = 1;
    d->Rep_Image_X(2) = 40;
    d->Rep_Image_Y(2) = 50;
    d->Rep_Image_Spare1(2) = 7;
    d->Rep_Image_Name(2) = QStringLiteral("\\logo.gif");
    clearSlot(*d, ReportKind::Picture, 2);
    EXPECT_EQ(d->Rep_Image_Used(2), 0);
    EXPECT_EQ(d->Rep_Image_X(2), 0);
    EXPECT_EQ(d->Rep_Image_Y(2), 0);
    EXPECT_EQ(d->Rep_Image_Name(2), QString());
    EXPECT_EQ(d->Rep_Image_Spare1(2), 7);

    d->Rep_Line_Used(1) = 1;
    d->Rep_Line_X(1) = 9;
    d->Rep_Line_Width(1) = 83;
    d->Rep_Line_Color(1) = 0xFF;
    clearSlot(*d, ReportKind::Line, 1);
    EXPECT_EQ(d->Rep_Line_Used(1), 0);
    EXPECT_EQ(d->Rep_Line_X(1), 0);
    EXPECT_EQ(d->Rep_Line_Width(1), 83);
    EXPECT_EQ(d->Rep_Line_Color(1), 0xFF);
    clearSlot(*d, ReportKind::Line, 65); // no such slot
    clearSlot(*d, ReportKind::Text, -1);
}

// typedInteger rounds half to even (12.5 gives 12, 13.5 gives 14) and accepts a comma as the
// decimal point. It reads the leading number of 12abc and gives 0 for text with no number. When
// the rounded value leaves -32768..32767 it returns nothing, so 32767.4 fits while 32767.5 rounds
// to 32768 and is refused.
TEST(ElementRules, TypedIntegerRoundsHalfToEvenWithinTheIntegerRange)
{
    const std::pair<const char*, std::optional<int16_t>> cases[] = {
        {"12.5", 12}, {"13,5", 14}, {"-32768", -32768}, {"32767.4", 32767}, {"12abc", 12},
        {"abc", 0},   {"32767.5", std::nullopt},       {"40000", std::nullopt}, {"-1e9", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(typedInteger(QString::fromUtf8(text)), value) << text;
}

} // namespace
} // namespace tolmar
