// Fuzz target: the report settings file reader, then the writer on what it read.
// Input: the bytes of a report settings file ("*.rep").
#include "platform/text_file.h"
#include "report/report_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/report/report_fixture.h"

#include <cstdint>
#include <memory>

using namespace tolmar;

namespace {

// Values no input gives, to see whether a refused file touched anything.
struct Marked {
    std::unique_ptr<ProjectTables> project = std::make_unique<ProjectTables>();
    LinkSettings link;

    Marked()
    {
        link.Num_COM = 1234;
        link.Num_Net = 77;
        project->REPORT_Round = 9;
        project->REPORT_Signal = 99;
        for (int k = 0; k <= 16; ++k)
            project->REPORT_Names(k) = QStringLiteral("name %1").arg(k);
    }

    bool same(const Marked& o) const { return test::sameReportValues(*project, link, *o.project, o.link); }

    // Back to the marked values: everything the reader may write.
    void reset(const Marked& from)
    {
        link = from.link;
        project->REPORT_Round = from.project->REPORT_Round;
        project->REPORT_Signal = from.project->REPORT_Signal;
        for (int k = 0; k <= 16; ++k)
            project->REPORT_Names(k) = from.project->REPORT_Names(k);
    }
};

const QString kPath = QStringLiteral("C:\\Z7\\Night shift.rep");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Made once; each input starts from the marked values.
    static const Marked before;
    static Marked m, again;
    m.reset(before);

    TextLineReader in;
    in.setData(bytes);
    const FileOutcome r = readReportFile(in, kPath, *m.project, m.link);
    if (!r.ok) {
        FUZZ_CHECK(r.failedLine >= 1 && r.failedLine <= kReportFileLines);
        FUZZ_CHECK(m.same(before));
        return 0;
    }
    FUZZ_CHECK(m.project->REPORT_Round >= 0 && m.project->REPORT_Round <= 3);
    FUZZ_CHECK(m.project->REPORT_Signal >= -1 && m.project->REPORT_Signal <= 32);
    FUZZ_CHECK(m.project->REPORT_Names(0) == QStringLiteral("Night shift"));
    FUZZ_CHECK(m.link.Num_Net == 77);
    for (int k = 1; k <= 16; ++k)
        FUZZ_CHECK(m.project->REPORT_Names(k) == before.project->REPORT_Names(k));

    // What was read writes a file that reads back the same.
    TextFileWriter out;
    writeReportFile(*m.project, m.link, out);
    FUZZ_CHECK(out.lines().size() == kReportFileLines);
    again.reset(before);
    TextLineReader back;
    back.setData(encode1251(out.lines().join(QStringLiteral("\r\n"))));
    FUZZ_CHECK(readReportFile(back, kPath, *again.project, again.link).ok);
    again.link.Num_Net = m.link.Num_Net;
    FUZZ_CHECK(again.same(m));
    return 0;
}
