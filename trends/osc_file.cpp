#include "trends/osc_file.h"

#include "model/number_text.h"
#include "model/numeric.h"
#include "platform/record_lines.h"

#include <cmath>
#include <limits>
#include <memory>

namespace tolmar {

namespace {

constexpr std::int32_t kMaxColour = 0xFFFFFF;

const QString kFileKind = QStringLiteral("осцилографа");

// A colour line: its leading number rounded, halves to even, within 0..&HFFFFFF.
std::optional<std::int32_t> readColour(const QString& line)
{
    const std::optional<double> v = readTypedDouble(line);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    const double r = roundHalfEven(*v);
    if (r < 0 || r > kMaxColour)
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// A sample line: the whole line a number, rounded to one decimal, halves to even.
std::optional<float> readSample(QStringView line)
{
    const std::optional<double> v = readRecordNumber(line);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    const double r = roundHalfEven(*v * 10.0) / 10.0;
    if (!std::isfinite(r) || std::fabs(r) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(r);
}

struct Staging {
    IoGrafTables g;
    IoRecord record;
};

} // namespace

void writeOscFile(const IoGrafTables& g, const IoRecord& record, std::uint32_t background, TextFileWriter& out)
{
    out.reserve(out.lines().size() + kOscFileLines);
    out.writeLine(recordNumberText(std::int32_t{g.IO_Graf_State}));
    out.writeLine(recordNumberText(std::int32_t{g.IO_Graf_Port}));
    out.writeLine(recordNumberText(static_cast<std::int32_t>(background & 0xFFFFFFu)));
    for (int k = 0; k < kIoChannels; ++k) {
        out.writeLine(recordNumberText(g.IO_Graf_Color(k)));
        out.writeLine(recordNumberText(g.IO_Graf_Max(k)));
        out.writeLine(recordNumberText(g.IO_Graf_Min(k)));
        out.writeLine(g.IO_Graf_Name(k));
    }
    for (int c = 0; c < kIoChannels; ++c)
        for (int n = 0; n <= kIoLastSample; ++n)
            out.writeLine(recordNumberText(record(c, n)));
}

FileOutcome saveOscFile(const QString& path, const IoGrafTables& g, const IoRecord& record,
                          std::uint32_t background)
{
    TextFileWriter out;
    writeOscFile(g, record, background, out);
    if (!out.save(path))
        return FileOutcome::refused(kOscWriteError);
    return FileOutcome::done();
}

FileOutcome readOscFile(TextLineReader& in, IoGrafTables& g, IoRecord& record, std::uint32_t& background)
{
    auto s = std::make_unique<Staging>();
    RecordLines lines(in);
    // The next line through `read`; none at the end of the file or when it does not read.
    auto take = [&](auto read) { return lines.parsed(read); };
    const auto whole = [](QStringView text) { return std::optional<QString>(text.toString()); };
    const auto byte = [](QStringView text) { return readRecordByte(text.toString()); };
    const auto typed = [](QStringView text) { return readTypedNumber(text.toString()); };
    const auto colourLine = [](QStringView text) { return readColour(text.toString()); };
    const auto backColour = [](QStringView text) {
        const std::optional<std::int32_t> v = readRecordLong(text.toString());
        return v && *v >= 0 && *v <= kMaxColour ? v : std::nullopt;
    };

    const std::optional<std::uint8_t> state = take(byte);
    if (!state)
        return FileOutcome::badLine(kFileKind, lines.failedLine());
    const std::optional<std::uint8_t> port = take(byte);
    if (!port)
        return FileOutcome::badLine(kFileKind, lines.failedLine());
    const std::optional<std::int32_t> back = take(backColour);
    if (!back)
        return FileOutcome::badLine(kFileKind, lines.failedLine());
    for (int k = 0; k < kIoChannels; ++k) {
        const std::optional<std::int32_t> colour = take(colourLine);
        if (!colour)
            return FileOutcome::badLine(kFileKind, lines.failedLine());
        const std::optional<float> max = take(typed);
        if (!max)
            return FileOutcome::badLine(kFileKind, lines.failedLine());
        const std::optional<float> min = take(typed);
        if (!min)
            return FileOutcome::badLine(kFileKind, lines.failedLine());
        const std::optional<QString> name = take(whole);
        if (!name)
            return FileOutcome::badLine(kFileKind, lines.failedLine());
        s->g.IO_Graf_Color(k) = *colour;
        s->g.IO_Graf_Max(k) = *max;
        s->g.IO_Graf_Min(k) = *min;
        s->g.IO_Graf_Name(k) = *name;
    }
    for (int c = 0; c < kIoChannels; ++c)
        for (int n = 0; n <= kIoLastSample; ++n) {
            const std::optional<float> v = take(readSample);
            if (!v)
                return FileOutcome::badLine(kFileKind, lines.failedLine());
            s->record(c, n) = *v;
        }

    g.IO_Graf_State = *state;
    g.IO_Graf_Port = *port;
    g.IO_Graf_Color = s->g.IO_Graf_Color;
    g.IO_Graf_Max = s->g.IO_Graf_Max;
    g.IO_Graf_Min = s->g.IO_Graf_Min;
    g.IO_Graf_Name = s->g.IO_Graf_Name;
    record = s->record;
    background = static_cast<std::uint32_t>(*back);
    return FileOutcome::done();
}

FileOutcome loadOscFile(const QString& path, IoGrafTables& g, IoRecord& record, std::uint32_t& background)
{
    TextLineReader in;
    if (!in.open(path))
        return FileOutcome::notOpened(kFileKind);
    return readOscFile(in, g, record, background);
}

} // namespace tolmar
