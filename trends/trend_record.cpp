/*
 * Converts a trend page to and from its 1982-line text record and moves it between files and the
 * trend tables. Writing and parsing follow one order: group, page, count, zero line, time string,
 * title, 32 channel parameters, the group's four pen names, six colours, five min and max pairs,
 * then 481 points of each pen, one pen after another. Reading parses into a staged record and
 * stores only when every line passed, so a refused file leaves the tables and block texts as they
 * were.
 */
#include "trends/trend_record.h"

#include "model/number_text.h"
#include "platform/record_lines.h"
#include "trends/trend_page.h"

#include <memory>

namespace tolmar {

namespace {

const QString kTrendFileKind = QStringLiteral("графіка");

constexpr int kPoints = 481;
constexpr int kPens = 4;
constexpr int kChannels = 32;

} // namespace

void writeTrendRecord(const TrendTables& t, const BlockModel& blocks, TextFileWriter& out)
{
    const auto whole = [&out](int32_t v) { out.writeLine(recordNumberText(v)); };
    const auto single = [&out](float v) { out.writeLine(recordNumberText(v)); };

    whole(t.GRAFIK_Group);
    // A page on show as 200 is saved under the number the controller gave it, so the record
    // carries that number rather than 200.
    whole(t.GRAFIK_Page == kCurrentPage ? t.GRAFIK_Page_Tek : t.GRAFIK_Page);
    whole(t.GRAFIK_Count);
    whole(t.GRAFIK_Zero_Y);
    out.writeLine(t.GRAFIK_Time_Str);
    out.writeLine(trendTitle(blocks));
    for (int c = 0; c < kChannels; ++c)
        whole(t.GRAFIK_Param(c));
    for (int p = 0; p < kPens; ++p)
        out.writeLine(trendInputName(blocks, trendPenInput(t, p)));
    // Colour entries 0..5, with entry 0 holding the line width plus one and 1..4 the pen colours
    // as the page decoder sets them.
    for (int i = 0; i <= 5; ++i)
        whole(t.GRAFIK_Color(i));
    for (int i = 0; i <= 4; ++i) {
        single(t.GRAFIK_Min(i));
        single(t.GRAFIK_Max(i));
    }
    for (int p = 0; p < kPens; ++p)
        for (int n = 0; n < kPoints; ++n)
            single(t.GRAFIK_Data(n, p));
}

FileOutcome parseTrendRecord(TextLineReader& in, const BlockModel& blocks, TrendPageRecord& s)
{
    RecordLines lines(in);
    const auto failure = [&lines] { return FileOutcome::badLine(kTrendFileKind, lines.failedLine()); };

    // Group and page outside their ranges are refused: the group picks the channels of
    // the names below, and the page is shown and requested as it stands.
    if (const auto v = lines.number(readRecordByte)) {
        // Group 0..7 keeps s.group * 4 + p within the 32 parameters read below.
        if (*v <= 7)
            s.group = *v;
        else
            lines.fail();
    }
    if (const auto v = lines.number(readRecordInteger)) {
        if (*v >= 0 && *v <= 255)
            s.page = *v;
        else
            lines.fail();
    }
    if (const auto v = lines.number(readRecordInteger))
        s.count = *v;
    if (const auto v = lines.number(readRecordInteger))
        s.zeroY = *v;
    if (const auto v = lines.text())
        s.timeStr = *v;
    if (const auto v = lines.text()) {
        s.title = *v;
        // The title's text entry must exist, because storeTrendRecord writes there without
        // checking.
        if (!trendTextIndex(blocks, kTrendTitleText))
            lines.fail();
    }
    for (int c = 0; c < kChannels; ++c)
        if (const auto v = lines.number(readRecordInteger))
            s.param[c] = *v;
    for (int p = 0; p < kPens; ++p) {
        if (const auto v = lines.text()) {
            s.names[p] = *v;
            // A pen whose input lies in 0..31 needs the trend block's text input + 1 to exist, for
            // the same reason; inputs outside 0..31 have no text and pass.
            const int input = s.param[s.group * kPens + p];
            if (trendInputValid(input) && !trendTextIndex(blocks, input + 1))
                lines.fail();
        }
    }
    for (int32_t& colour : s.colour)
        if (const auto v = lines.number(readRecordLong))
            colour = *v;
    for (int i = 0; i <= 4; ++i) {
        if (const auto v = lines.number(readRecordSingle))
            s.min[i] = *v;
        if (const auto v = lines.number(readRecordSingle))
            s.max[i] = *v;
    }
    // The file holds each pen's 481 points in turn; they land in data[point][pen].
    for (int p = 0; p < kPens; ++p)
        for (int n = 0; n < kPoints; ++n)
            if (const auto v = lines.number(readRecordSingle))
                s.data[n][p] = *v;
    if (lines.failed())
        return failure();
    return FileOutcome::done();
}

void storeTrendRecord(const TrendPageRecord& s, TrendTables& t, BlockModel& blocks)
{
    t.GRAFIK_Group = s.group;
    t.GRAFIK_Page = s.page;
    t.GRAFIK_Count = s.count;
    t.GRAFIK_Zero_Y = s.zeroY;
    t.GRAFIK_Time_Str = s.timeStr;
    // The index is dereferenced unchecked: it is valid only when the same blocks passed
    // parseTrendRecord.
    blocks.Block_Text(*trendTextIndex(blocks, kTrendTitleText)) = s.title;
    for (int c = 0; c < kChannels; ++c)
        t.GRAFIK_Param(c) = s.param[c];
    for (int p = 0; p < kPens; ++p) {
        const int input = s.param[s.group * kPens + p];
        // Names of pens whose inputs lie outside 0..31 are dropped.
        if (trendInputValid(input))
            blocks.Block_Text(*trendTextIndex(blocks, input + 1)) = s.names[p];
    }
    for (int i = 0; i <= 5; ++i)
        t.GRAFIK_Color(i) = s.colour[i];
    for (int i = 0; i <= 4; ++i) {
        t.GRAFIK_Min(i) = s.min[i];
        t.GRAFIK_Max(i) = s.max[i];
    }
    for (int n = 0; n < kPoints; ++n)
        for (int p = 0; p < kPens; ++p)
            t.GRAFIK_Data(n, p) = s.data[n][p];
}

FileOutcome readTrendRecord(TextLineReader& in, TrendTables& t, BlockModel& blocks)
{
    // The staged record holds 1924 samples and is kept on the heap; the tables change only when
    // r.ok.
    auto staged = std::make_unique<TrendPageRecord>();
    FileOutcome r = parseTrendRecord(in, blocks, *staged);
    if (r.ok)
        storeTrendRecord(*staged, t, blocks);
    return r;
}

FileOutcome loadTrendRecord(const QString& path, TrendTables& trends, BlockModel& blocks)
{
    TextLineReader in;
    if (!in.open(path))
        return FileOutcome::notOpened(kTrendFileKind);
    return readTrendRecord(in, trends, blocks);
}

FileOutcome saveTrendRecord(const QString& path, const TrendTables& trends, const BlockModel& blocks)
{
    TextFileWriter out;
    writeTrendRecord(trends, blocks, out);
    // The whole record is built in the writer first; a save that fails is reported as a locked
    // file.
    if (!out.save(path))
        return FileOutcome::locked();
    return FileOutcome::done();
}

} // namespace tolmar
