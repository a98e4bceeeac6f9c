/*
 * Pins the link's CRC-16, the request frames built by buildZAPYT and the answer check done by
 * checkVIDPOVID, together with what each leaves in CrcWork. A frame is the controller number, the
 * function code and the payload, followed by the CRC with its high byte first. An answer must
 * first have the exact length; then the CRC over its first N bytes is compared with the bytes at
 * two 1-based positions. ControllerLink also keeps the TCP send count, which a TCP answer of the
 * expected length resets.
 */
#include "link/controller_link.h"
#include "link/crc.h"
#include "link/frame.h"

#include <gtest/gtest.h>

using namespace tolmar;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

TEST(Crc16, KnownValues)
{
    EXPECT_EQ(crc16("123456789"), 0x4B37);
    // An empty input gives the start value 0xFFFF, so no final inversion is applied.
    EXPECT_EQ(crc16(QByteArrayView()), 0xFFFF);
    EXPECT_EQ(crc16(hex("00")), 0x40BF);
}

TEST(Crc16, WorkingVariablesCoverOnlyWhatIsPresent)
{
    CrcWork w;
    w.Instring_CRC = "123456789";
    w.CRC_VIDPOVID = 77;

    // Len_CRC sets how many leading bytes of Instring_CRC are covered. A length past the string
    // clamps to all 9 bytes, zero or less covers none, and neither input field is changed.
    w.Len_CRC = 9;
    w.CRC_16();
    EXPECT_EQ(w.CRC_Value, 0x4B37);

    w.Len_CRC = 1000; // beyond the bytes present: the whole string, nothing past it
    w.CRC_16();
    EXPECT_EQ(w.CRC_Value, 0x4B37);

    w.Len_CRC = 1;
    w.CRC_16();
    EXPECT_EQ(w.CRC_Value, crc16("1"));

    for (int16_t len : {int16_t(0), int16_t(-5)}) {
        w.Len_CRC = len;
        w.CRC_16();
        EXPECT_EQ(w.CRC_Value, 0xFFFF);
    }
    EXPECT_EQ(w.Instring_CRC, QByteArray("123456789"));
    EXPECT_EQ(w.CRC_VIDPOVID, 77);
}

TEST(Zapyt, FramesAreByteExactHighCrcByteFirst)
{
    struct Case { int net; uint8_t func; const char* payload; const char* frame; };
    // In the first case, 01 4C 0A050317 is controller 1, function 76 and the payload, and 2343 is
    // the CRC of those six bytes, high byte first.
    const Case cases[] = {
        {1, 76, "0A050317", "014C0A0503172343"},
        {1, 70, "016200C8", "0146016200C8B129"},
        {1, 76, "00010113", "014C000101139901"},
    };
    for (const Case& c : cases) {
        CrcWork w;
        const auto frame = buildZAPYT(w, c.net, c.func, hex(c.payload));
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(frame->toHex(), hex(c.frame).toHex()) << c.frame;
        // Len_CRC is the 2 header bytes plus the 4 payload bytes, and CRC_Value equals the last
        // two frame bytes read high byte first.
        EXPECT_EQ(w.Len_CRC, 6);
        EXPECT_EQ(w.Instring_CRC, frame->first(6));
        EXPECT_EQ(w.CRC_Value, static_cast<uint8_t>((*frame)[6]) * 256 + static_cast<uint8_t>((*frame)[7]));
    }
}

TEST(Zapyt, ControllerNumberMustFitInAByte)
{
    CrcWork w;
    // An out-of-range number is refused rather than cut down to a byte. An empty payload gives a
    // 4-byte frame.
    EXPECT_FALSE(buildZAPYT(w, -1, 70, hex("01")).has_value());
    EXPECT_FALSE(buildZAPYT(w, 256, 70, hex("01")).has_value());
    EXPECT_FALSE(buildZAPYT(w, 257, 70, hex("01")).has_value()); // would be controller 1 as a byte
    ASSERT_TRUE(buildZAPYT(w, 0, 70, {}).has_value());
    const auto top = buildZAPYT(w, 255, 70, {});
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(static_cast<uint8_t>(top->at(0)), 255);
    EXPECT_EQ(top->size(), 4);
}

TEST(Zapyt, OutOfRangeControllerIsNotSentAndCountsNothing)
{
    ControllerLink link;
    // Num_COM 9 selects TCP, where sends are counted; controller 300 is refused before the count
    // changes.
    link.settings.Num_COM = 9;
    link.settings.Num_Net = 300;
    link.settings.TCP_Send_Count = 100;
    EXPECT_EQ(link.sendZAPYT(70, hex("01620000")), SendResult::Failed);
    EXPECT_EQ(link.settings.TCP_Send_Count, 100);
}

// A 251-byte answer, CRC over the first 246 bytes at positions 249 and 250.
const AnswerLayout trendLayout{251, 246, 249, 250};

// Writes the CRC of the first 246 bytes at 0-based indices 248 and 249, which are layout positions
// 249 and 250.
QByteArray goodTrendAnswer()
{
    QByteArray a(251, '\0');
    for (int i = 0; i < a.size(); ++i)
        a[i] = static_cast<char>(i * 13 + 5);
    const uint16_t crc = crc16(QByteArrayView(a).first(246));
    a[248] = static_cast<char>(crc >> 8);
    a[249] = static_cast<char>(crc & 0xFF);
    return a;
}

QByteArray flipped(QByteArray a, int position)
{
    a[position - 1] = static_cast<char>(a[position - 1] ^ 0xFF);
    return a;
}

TEST(Answer, CrcCoversFirstNBytesOnly)
{
    struct Case { const char* what; QByteArray answer; AnswerCheck expected; };
    const QByteArray good = goodTrendAnswer();
    // Bytes 247, 248 and 251 lie outside both the covered range and the CRC positions, so changing
    // them still passes.
    const Case cases[] = {
        {"correct", good, AnswerCheck::Good},
        {"byte 247 changed", flipped(good, 247), AnswerCheck::Good},
        {"byte 248 changed", flipped(good, 248), AnswerCheck::Good},
        {"byte 251 changed", flipped(good, 251), AnswerCheck::Good},
        {"byte 1 changed", flipped(good, 1), AnswerCheck::BadCrc},
        {"byte 100 changed", flipped(good, 100), AnswerCheck::BadCrc},
        {"byte 246 changed", flipped(good, 246), AnswerCheck::BadCrc},
        {"CRC high changed", flipped(good, 249), AnswerCheck::BadCrc},
        {"CRC low changed", flipped(good, 250), AnswerCheck::BadCrc},
    };
    for (const Case& c : cases) {
        CrcWork w;
        EXPECT_EQ(checkVIDPOVID(w, c.answer, trendLayout), c.expected) << c.what;
        // A right-length answer, passing or not, leaves Len_CRC at N and CRC_VIDPOVID holding the
        // received CRC read high byte first.
        EXPECT_EQ(w.Len_CRC, 246) << c.what;
        EXPECT_EQ(w.CRC_VIDPOVID, static_cast<uint8_t>(c.answer[248]) * 256 + static_cast<uint8_t>(c.answer[249]))
            << c.what;
    }
}

TEST(Answer, WrongLengthIsRefusedBeforeTheCrc)
{
    const QByteArray good = goodTrendAnswer();
    // The CRC of these would still match: byte 251 is covered by nothing.
    for (const QByteArray& answer : {good.first(250), good + '\x01', QByteArray()}) {
        CrcWork w;
        w.CRC_Value = 1234;
        w.CRC_VIDPOVID = 4321;
        w.Len_CRC = 6;
        EXPECT_EQ(checkVIDPOVID(w, answer, trendLayout), AnswerCheck::WrongLength) << answer.size();
        EXPECT_EQ(w.CRC_Value, 1234);
        EXPECT_EQ(w.CRC_VIDPOVID, 4321);
        EXPECT_EQ(w.Len_CRC, 6);
    }
}

TEST(Answer, CrcPlacesOutsideTheAnswerNeverPass)
{
    CrcWork w;
    const QByteArray a = goodTrendAnswer();
    // A CRC position of 0 or past the end cannot be read, so correct bytes still fail.
    EXPECT_EQ(checkVIDPOVID(w, a, {251, 246, 0, 250}), AnswerCheck::BadCrc);
    EXPECT_EQ(checkVIDPOVID(w, a, {251, 246, 249, 252}), AnswerCheck::BadCrc);
    // N beyond the answer: the CRC runs over what is present.
    QByteArray small = hex("0102030000");
    const uint16_t crc = crc16(small.first(3));
    small[3] = static_cast<char>(crc >> 8);
    small[4] = static_cast<char>(crc & 0xFF);
    // A five-byte answer carrying the CRC of its first three bytes at positions 4 and 5 passes.
    EXPECT_EQ(checkVIDPOVID(w, small, {5, 3, 4, 5}), AnswerCheck::Good);
}

TEST(Answer, OnlyTcpAnswersOfTheExpectedLengthResetTheSendCount)
{
    struct Case { int16_t numCom; int length; int16_t countAfter; };
    const QByteArray good = goodTrendAnswer();
    const Case cases[] = {
        {9, 251, 0}, {10, 251, 0}, {9, 250, 57}, {9, 252, 57}, {3, 251, 57},
    };
    for (const Case& c : cases) {
        ControllerLink link;
        link.settings.Num_COM = c.numCom;
        link.settings.TCP_Send_Count = 57;
        QByteArray answer = good;
        answer.resize(c.length, '\0');
        link.checkAnswer(answer, trendLayout);
        EXPECT_EQ(link.settings.TCP_Send_Count, c.countAfter) << c.numCom << " " << c.length;
    }
    // A bad CRC of the right length still counts as an answer of the expected length.
    ControllerLink link;
    link.settings.Num_COM = 9;
    link.settings.TCP_Send_Count = 57;
    EXPECT_EQ(link.checkAnswer(flipped(good, 100), trendLayout), AnswerCheck::BadCrc);
    EXPECT_EQ(link.settings.TCP_Send_Count, 0);
}

TEST(Settings, StartValues)
{
    ControllerLink link;
    // A fresh link uses serial COM 1 and controller 1 with no sends counted; 9 is the lowest
    // Num_COM that uses TCP.
    EXPECT_EQ(link.settings.Num_COM, 1);
    EXPECT_EQ(link.settings.Num_Net, 1);
    EXPECT_EQ(link.settings.TCP_Send_Count, 0);
    EXPECT_FALSE(link.usesTcp());
    link.settings.Num_COM = 8;
    EXPECT_FALSE(link.usesTcp());
    link.settings.Num_COM = 9;
    EXPECT_TRUE(link.usesTcp());
}

} // namespace
