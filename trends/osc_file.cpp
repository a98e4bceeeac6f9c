/*
 * Saves and loads the oscilloscope file, which is text with one value per line: state, port and
 * background colour, then colour, maximum, minimum and name for each channel, then every sample,
 * channel after channel. Writing runs the single template oscLines into either a TextFileWriter or
 * a byte buffer, so both sinks emit the same lines in the same order. Reading parses every line
 * into a heap Staging copy first. Only after that does it copy into the caller's tables, record
 * and background, so a file that fails at any line leaves them untouched and reports the failing
 * line.
 */
#include "trends/osc_file.h"

#include "model/number_text.h"
#include "model/numeric.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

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
    // For example, 2.5 reads as 2 and 3.5 as 4; a result outside the range makes the line fail
    // instead of being clamped.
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
    // Ten times the value is rounded, so 1.25 becomes 12.5, then 12, then 1.2.
    const double r = roundHalfEven(*v * 10.0) / 10.0;
    // Values beyond float range are refused so the narrowing cast cannot overflow.
    if (!std::isfinite(r) || std::fabs(r) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(r);
}

// One slot per channel per sample, from sample 0 through kIoLastSample inclusive.
constexpr int kSamples = kIoChannels * (kIoLastSample + 1);

struct Staging {
    IoGrafTables g;
    // Channel after channel, as the record keeps them; each written before it is used.
    using Samples = std::array<float, kSamples>;
    std::unique_ptr<Samples> samples = std::make_unique_for_overwrite<Samples>();
};

// The file's lines in order, each as a number or a text line of `out`.
template <typename Out>
void oscLines(const IoGrafTables& g, const IoRecord& record, std::uint32_t background, Out& out)
{
    out.number(std::int32_t{g.IO_Graf_State});
    out.number(std::int32_t{g.IO_Graf_Port});
    // The background is masked to 24 bits, the range the reader accepts.
    out.number(static_cast<std::int32_t>(background & 0xFFFFFFu));
    for (int k = 0; k < kIoChannels; ++k) {
        out.number(g.IO_Graf_Color(k));
        out.number(g.IO_Graf_Max(k));
        out.number(g.IO_Graf_Min(k));
        out.text(g.IO_Graf_Name(k));
    }
    // Channel after channel: the record's own order.
    for (const float sample : record.elements())
        out.number(sample);
}

struct LinesOut {
    TextFileWriter& out;
    template <typename T>
    void number(T v) { out.writeLine(recordNumberText(v)); }
    void text(const QString& line) { out.writeLine(line); }
};

struct BytesOut {
    QByteArray& out;
    bool encoded = true;
    template <typename T>
    void number(T v) { appendRecordLine(out, v); }
    void text(const QString& line)
    {
        // Plain ASCII goes out as Latin-1 bytes; other text is encoded in Windows-1251, and a
        // single character with no form there clears `encoded`.
        if (isAsciiText(line)) {
            out.append(line.toLatin1());
        } else {
            QString missing;
            out.append(encode1251(line, &missing));
            encoded = encoded && missing.isEmpty();
        }
        out.append("\r\n", 2);
    }
};

} // namespace

void writeOscFile(const IoGrafTables& g, const IoRecord& record, std::uint32_t background, TextFileWriter& out)
{
    // Room for the whole file is reserved once, on top of the lines already held.
    out.reserve(out.lines().size() + kOscFileLines);
    LinesOut lines{out};
    oscLines(g, record, background, lines);
}

bool appendOscFileBytes(const IoGrafTables& g, const IoRecord& record, std::uint32_t background, QByteArray& out)
{
    const qsizetype from = out.size();
    out.reserve(from + qsizetype{kOscFileLines} * 5); // most samples are " 0 " and a line end
    BytesOut bytes{out};
    oscLines(g, record, background, bytes);
    // If a name would not encode, everything appended is dropped and `out` is left as it was
    // before the call.
    if (!bytes.encoded)
        out.truncate(from);
    return bytes.encoded;
}

FileOutcome saveOscFile(const QString& path, const IoGrafTables& g, const IoRecord& record,
                          std::uint32_t background)
{
    QByteArray bytes;
    // Short-circuit: when encoding fails the file is never written, and either failure gives the
    // same refusal.
    if (!appendOscFileBytes(g, record, background, bytes) || !saveFileBytes(path, bytes))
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
    // The background must be a whole number within 0..0xFFFFFF; unlike the channel colours it is
    // not rounded.
    const auto backColour = [](QStringView text) {
        const std::optional<std::int32_t> v = readRecordLong(text.toString());
        return v && *v >= 0 && *v <= kMaxColour ? v : std::nullopt;
    };

    // Fields are taken in file order, and the first line that is missing or does not read ends the
    // load with that line's report.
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
        // A name is the line as it stands, so only the end of the file can make it fail.
        const std::optional<QString> name = take(whole);
        if (!name)
            return FileOutcome::badLine(kFileKind, lines.failedLine());
        s->g.IO_Graf_Color(k) = *colour;
        s->g.IO_Graf_Max(k) = *max;
        s->g.IO_Graf_Min(k) = *min;
        s->g.IO_Graf_Name(k) = *name;
    }
    const auto sample = [](QStringView text) { return readSample(text); }; // a direct call, not through a pointer
    for (float& staged : *s->samples) {
        const std::optional<float> v = take(sample);
        if (!v)
            return FileOutcome::badLine(kFileKind, lines.failedLine());
        staged = *v;
    }

    // Commit, reached only when every line has read; fields of g that the file does not hold stay
    // as they were.
    g.IO_Graf_State = *state;
    g.IO_Graf_Port = *port;
    g.IO_Graf_Color = s->g.IO_Graf_Color;
    g.IO_Graf_Max = s->g.IO_Graf_Max;
    g.IO_Graf_Min = s->g.IO_Graf_Min;
    g.IO_Graf_Name = s->g.IO_Graf_Name;
    const std::span<float, kSamples> samples = record.elements();
    // Samples go back into the record in the same channel-after-channel order in which they were
    // written.
    std::ranges::copy(*s->samples, samples.begin());
    background = static_cast<std::uint32_t>(*back);
    return FileOutcome::done();
}

FileOutcome loadOscFile(const QString& path, IoGrafTables& g, IoRecord& record, std::uint32_t& background)
{
    TextLineReader in;
    // A file that will not open is reported by its kind, not by a line.
    if (!in.open(path))
        return FileOutcome::notOpened(kFileKind);
    return readOscFile(in, g, record, background);
}

} // namespace tolmar
