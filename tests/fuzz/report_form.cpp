// Fuzz target: the report form file reader, then the writer on what it read.
// Input: the bytes of a report form file ("*.ref").
#include "designer/report_form_file.h"
#include "platform/text_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <memory>

using namespace tolmar;

namespace {

struct FormState {
    std::unique_ptr<DesignerTables> designer = std::make_unique<DesignerTables>();
    std::unique_ptr<TrendTables> trends = std::make_unique<TrendTables>();
    std::unique_ptr<BlockModel> blocks = std::make_unique<BlockModel>();

    FormState() { blocks->Block_Text_Base(BLOCK_GRA) = 300; }

    // The form's own lines; the trend page is always this state's, so only what the
    // form reader produced differs.
    QStringList lines(const ReportForm& form) const
    {
        TextFileWriter out;
        writeReportForm(form.tables, form.stampCaption, *trends, *blocks, out);
        return out.lines();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Made once: the reader takes the state as it is and changes none of it.
    static const FormState state = [] {
        FormState s;
        s.designer->Out_Num_Table(1, 0) = 1;
        return s;
    }();

    TextLineReader in;
    in.setData(bytes);
    const ReportFormRead r = readReportForm(in, *state.designer, *state.blocks);
    if (!r.form) {
        FUZZ_CHECK(r.message.startsWith(QStringLiteral("Помилка файлу форми звіту!!! Рядок ")));
        return 0;
    }
    const DesignerTables& d = r.form->tables;
    FUZZ_CHECK(d.Out_Num_Table(1, 0) == 1); // not carried by the file, kept
    for (int i = 0; i <= DesignerTables::kPictures; ++i) {
        const QString& name = d.Rep_Image_Name(i);
        FUZZ_CHECK(name.isEmpty() || (name.startsWith(QLatin1Char('\\')) && name.count(QLatin1Char('\\')) == 1 &&
                                      !name.contains(QLatin1Char('/'))));
    }
    if (textWithEndMark(d) >= 0)
        return 0; // the writer refuses it

    // What was read is written once more the same after a second read.
    const QStringList first = state.lines(*r.form);
    TextLineReader back;
    back.setData(encode1251(first.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    const ReportFormRead again = readReportForm(back, *state.designer, *state.blocks);
    FUZZ_CHECK(again.form);
    FUZZ_CHECK(state.lines(*again.form) == first);
    return 0;
}
