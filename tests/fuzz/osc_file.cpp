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
        GoodFile f;
        FUZZ_CHECK(appendOscFileBytes(*m.g, *m.rec, m.background, f.bytes));
        // The bytes are the writer's lines, each with its line end.
        TextFileWriter out;
        writeOscFile(*m.g, *m.rec, m.background, out);
        FUZZ_CHECK(f.bytes == encode1251(out.lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        for (qsizetype at = 0; at < f.bytes.size(); at = f.bytes.indexOf('\n', at) + 1)
            f.starts.push_back(at);
        FUZZ_CHECK(f.starts.size() == kOscFileLines);
        return f;
    }();
    return good;
}

void check(const QByteArray& bytes)
{
    // Kept from input to input and marked afresh, readers and buffers too: new ones would
    // cost fresh pages each time.
    static const Marked before;
    static Marked o;
    static Marked again;
    static TextLineReader in;
    static TextLineReader back;
    static QByteArray written;
    before.copyTo(o);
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
    // Every sample, channel after channel.
    const auto read = o.rec->elements();
    for (const float v : read)
        FUZZ_CHECK(std::isfinite(v));

    // What was read writes a file that reads back the same, names that Windows-1251
    // cannot hold or that hold a line end aside.
    written.resize(0);
    const bool encoded = appendOscFileBytes(*o.g, *o.rec, o.background, written);
    FUZZ_CHECK(!encoded || written.count('\n') == kOscFileLines);
    for (int k = 0; k < kOscChannels; ++k) {
        const QString& name = o.g->IO_Graf_Name(k);
        QString missing;
        if (name.contains(QLatin1Char('\r')) || decode1251(encode1251(name, &missing)) != name || !missing.isEmpty())
            return;
    }
    FUZZ_CHECK(encoded);
    // The same bytes as were read read back the same: only a file written otherwise is read.
    if (written == bytes)
        return;
    before.copyTo(again);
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
    const auto readBack = again.rec->elements();
    for (std::size_t i = 0; i < read.size(); ++i)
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
    static TextLineReader in;
    static QString head;
    static QByteArray laid;
    in.setData(bytes);
    head.resize(0);
    qsizetype lines = 0;
    QStringView line;
    while (lines < count && in.readLine(line)) {
        if (lines++ > 0)
            head.append(QLatin1StringView("\r\n"));
        head.append(line);
    }
    QString missing;
    laid.resize(0);
    laid.append(encode1251(head, &missing));
    if (lines < count) {
        if (lines > 0)
            laid.append("\r\n", 2);
        laid.append(QByteArrayView(good.bytes).sliced(good.starts[static_cast<std::size_t>(lines)]));
    }
    if (missing.isEmpty())
        check(laid);
    return 0;
}
