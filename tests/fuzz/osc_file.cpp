// Fuzz target: the oscilloscope file reader, then the writer on what it read.
// Input: the bytes of an oscilloscope file ("*.grf"). A full file is 230,233 lines, so the
// input is read twice: as it is, and laid over the start of a good file (its lines take
// the place of the first ones), which reaches the checks of every header line and the
// first samples.
#include "model/block_model.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/table_compare.h"
#include "trends/osc_drawing.h"
#include "trends/osc_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using namespace tolmar;

namespace {

// Samples in a record, all channels.
constexpr std::size_t kSamples = static_cast<std::size_t>(kOscChannels) * (kOscLastSample + 1);

// Values no input produces by chance, to see whether a failed read touched anything.
struct Marked {
    std::unique_ptr<IoGrafTables> g = std::make_unique<IoGrafTables>();
    std::unique_ptr<IoRecord> rec = std::make_unique<IoRecord>();
    std::uint32_t background = 0xABCDEF;

    Marked()
    {
        g->IO_Graf_State = 17;
        g->IO_Graf_Port = 71;
        for (int c = 0; c < kOscChannels; ++c) {
            g->IO_Graf_Color(c) = 0x0F0F0F + c;
            g->IO_Graf_Max(c) = 0.125f + c;
            g->IO_Graf_Min(c) = -0.375f - c;
            g->IO_Graf_Name(c) = QStringLiteral("marked %1").arg(c);
            for (int n = 0; n <= kOscLastSample; n += 13)
                (*rec)(c, n) = 0.0625f * (n + c);
        }
    }

    void copyTo(Marked& o) const
    {
        *o.g = *g;
        *o.rec = *rec;
        o.background = background;
    }

    bool same(const Marked& o) const
    {
        return background == o.background && fuzz::sameOscChannels(*g, *o.g) && fuzz::same(*rec, *o.rec);
    }
};

// A good file's bytes and where each of its lines starts in them.
struct GoodFile {
    QByteArray bytes;
    std::vector<qsizetype> starts;
};

const GoodFile& goodFile()
{
    static const GoodFile good = [] {
        Marked m;
        TextFileWriter out;
        writeOscFile(*m.g, *m.rec, m.background, out);
        GoodFile f;
        f.bytes = encode1251(out.lines().join(QStringLiteral("\r\n")));
        qsizetype at = 0;
        for (const QString& line : out.lines()) {
            f.starts.push_back(at);
            at += line.size() + 2; // every character one byte, then CR LF
        }
        return f;
    }();
    return good;
}

// Lines as the writer saves them; all-ASCII ones (most files) need no code page.
QByteArray fileBytes(const QStringList& lines)
{
    const QString text = lines.join(QStringLiteral("\r\n"));
    return QtPrivate::isAscii(QStringView(text)) ? text.toLatin1() : encode1251(text);
}

void check(const QByteArray& bytes)
{
    // Kept from input to input and marked afresh: new ones would cost fresh pages each time.
    static const Marked before;
    static Marked o;
    static Marked again;
    before.copyTo(o);
    TextLineReader in;
    in.setData(bytes);
    const FileOutcome r = readOscFile(in, *o.g, *o.rec, o.background);
    if (!r.ok) {
        // A refused file names a line of it and leaves everything as it was.
        FUZZ_CHECK(r.failedLine >= 1 && r.failedLine <= kOscFileLines);
        FUZZ_CHECK(r.message == QStringLiteral("Помилка файлу осцилографа!!! Рядок %1").arg(r.failedLine));
        FUZZ_CHECK(o.same(before));
        return;
    }
    FUZZ_CHECK(o.background <= 0xFFFFFFu);
    for (int c = 0; c < kOscChannels; ++c) {
        FUZZ_CHECK(o.g->IO_Graf_Color(c) >= 0 && o.g->IO_Graf_Color(c) <= 0xFFFFFF);
        FUZZ_CHECK(std::isfinite(o.g->IO_Graf_Max(c)) && std::isfinite(o.g->IO_Graf_Min(c)));
    }
    // Every sample, channel after channel (unchecked: the record's whole block).
    const float* read = o.rec->data();
    for (std::size_t i = 0; i < kSamples; ++i)
        FUZZ_CHECK(std::isfinite(read[i]));

    // What was read writes a file that reads back the same, names that Windows-1251
    // cannot hold or that hold a line end aside.
    TextFileWriter out;
    writeOscFile(*o.g, *o.rec, o.background, out);
    FUZZ_CHECK(out.lines().size() == kOscFileLines);
    for (int k = 0; k < kOscChannels; ++k) {
        const QString& name = o.g->IO_Graf_Name(k);
        QString missing;
        if (name.contains(QLatin1Char('\r')) || decode1251(encode1251(name, &missing)) != name || !missing.isEmpty())
            return;
    }
    // The same bytes as were read read back the same: only a file written otherwise is read.
    const QByteArray written = fileBytes(out.lines());
    if (written == bytes)
        return;
    before.copyTo(again);
    TextLineReader back;
    back.setData(written);
    FUZZ_CHECK(readOscFile(back, *again.g, *again.rec, again.background).ok);
    // Scales keep seven digits; the rest comes back exactly.
    for (int c = 0; c < kOscChannels; ++c) {
        const float max = o.g->IO_Graf_Max(c);
        const float min = o.g->IO_Graf_Min(c);
        FUZZ_CHECK(std::fabs(again.g->IO_Graf_Max(c) - max) <= 1e-6f * std::fabs(max));
        FUZZ_CHECK(std::fabs(again.g->IO_Graf_Min(c) - min) <= 1e-6f * std::fabs(min));
        again.g->IO_Graf_Max(c) = max;
        again.g->IO_Graf_Min(c) = min;
    }
    FUZZ_CHECK(fuzz::sameOscChannels(*again.g, *o.g) && again.background == o.background);
    // Samples were rounded to one decimal; a second rounding keeps them within a digit.
    const float* readBack = again.rec->data();
    for (std::size_t i = 0; i < kSamples; ++i)
        FUZZ_CHECK(std::fabs(readBack[i] - read[i]) <= 1e-6f * std::fabs(read[i]) + 0.05f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(bytes);

    // The input's lines in the place of a good file's first ones.
    const GoodFile& good = goodFile();
    const qsizetype count = static_cast<qsizetype>(good.starts.size());
    TextLineReader in;
    in.setData(bytes);
    QStringList head;
    QString line;
    while (head.size() < count && in.readLine(line))
        head.append(line);
    QString missing;
    QByteArray laid = encode1251(head.join(QStringLiteral("\r\n")), &missing);
    if (head.size() < count) {
        if (!head.isEmpty())
            laid += "\r\n";
        laid += QByteArrayView(good.bytes).sliced(good.starts[static_cast<std::size_t>(head.size())]);
    }
    if (missing.isEmpty())
        check(laid);
    return 0;
}
