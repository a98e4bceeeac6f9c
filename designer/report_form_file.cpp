/*
 * Reads and writes the report form file, a text file of headed sections. They hold parameters,
 * texts, lines, the graph with its trend record, pictures, the date stamp, tables, and a 26 by 18
 * grid of table data. Each section's field order is written once, as a template visiting
 * DesignerTables fields. FieldReader or FieldWriter is passed to it, so reading and writing follow
 * the same order. readReportForm works on a copy of the current tables and returns a ReportForm
 * only when no line failed. saveReportForm refuses a text holding the end mark on a later line,
 * and fills empty parameter values with eights before writing.
 */
#include "designer/report_form_file.h"

#include "model/number_text.h"
#include "platform/record_lines.h"

#include <QDir>

#include <charconv>
#include <cmath>

namespace tolmar {

namespace {

// A line holding just this ends a text's lines in the file.
const QString kEndMark = QStringLiteral("-/-");
const QString kFileKind = QStringLiteral("форми звіту");

QString heading(const char* words)
{
    return QStringLiteral("*********** Форма звіту ") + QString::fromUtf8(words) + QStringLiteral(" ************");
}

const QString kValuesHeading = QStringLiteral("------------------ Таблиця дані ------------------");

// The fields of each record in file order; `f` is called with each field. One list
// drives both the reader and the writer.
template <class D, class F>
void parameterRecord(D& d, int i, F&& f)
{
    f(d.Rep_Parametr_Used(i));
    f(d.Rep_Parametr_X(i));
    f(d.Rep_Parametr_Y(i));
    f(d.Rep_Parametr_ForeColor(i));
    f(d.Rep_Parametr_BackColor(i));
    f(d.Rep_Parametr_BorderStyle(i));
    f(d.Rep_Parametr_FontSize(i));
    f(d.Rep_Parametr_FontName(i));
    f(d.Rep_Parametr_Bold(i));
    f(d.Rep_Parametr_Italic(i));
    f(d.Rep_Parametr_Digits(i));
    f(d.Rep_Parametr_Block(i));
    f(d.Rep_Parametr_Out(i));
    f(d.Rep_Parametr_Alignment(i));
    f(d.Rep_Parametr_Width(i));
    f(d.Rep_Parametr_Height(i));
    f(d.Rep_Parametr_Value(i));
}

// A text record is its head, the text's lines with the end mark, then its tail.
template <class D, class F>
void textHead(D& d, int i, F&& f)
{
    f(d.Rep_Text_Used(i));
    f(d.Rep_Text_X(i));
    f(d.Rep_Text_Y(i));
    f(d.Rep_Text_Color(i));
}

template <class D, class F>
void textTail(D& d, int i, F&& f)
{
    f(d.Rep_Text_FontName(i));
    f(d.Rep_Text_Bold(i));
    f(d.Rep_Text_Italic(i));
    f(d.Rep_Text_Underline(i));
    f(d.Rep_Text_FontSize(i));
    f(d.Rep_Text_Line(i));
}

template <class D, class F>
void lineRecord(D& d, int i, F&& f)
{
    f(d.Rep_Line_Used(i));
    f(d.Rep_Line_X(i));
    f(d.Rep_Line_Y(i));
    f(d.Rep_Line_Width(i));
    f(d.Rep_Line_Height(i));
    f(d.Rep_Line_Color(i));
}

template <class D, class F>
void graphRecord(D& d, F&& f)
{
    f(d.Rep_Graf_Placed);
    f(d.Rep_Graf_X);
    f(d.Rep_Graf_Y);
    f(d.Rep_Graf_Spare1);
    f(d.Rep_Graf_Spare2);
    f(d.Rep_Graf_Group);
    f(d.Rep_Graf_Page);
}

template <class D, class F>
void pictureRecord(D& d, int i, F&& f)
{
    f(d.Rep_Image_Used(i));
    f(d.Rep_Image_X(i));
    f(d.Rep_Image_Y(i));
    f(d.Rep_Image_Spare1(i));
    f(d.Rep_Image_Spare2(i));
    f(d.Rep_Image_Name(i));
}

// The stamp's caption is not a slot field; it follows these.
template <class D, class F>
void stampRecord(D& d, F&& f)
{
    f(d.Rep_Time_Placed);
    f(d.Rep_Time_X);
    f(d.Rep_Time_Y);
}

template <class D, class F>
void tableRecord(D& d, int i, F&& f)
{
    f(d.Rep_Tab_Used(i));
    f(d.Rep_Tab_X(i));
    f(d.Rep_Tab_Y(i));
    f(d.Rep_Tab_Auto(i));
    f(d.Rep_Tab_Col_Width(i));
    f(d.Rep_Tab_Row_Height(i));
    f(d.Rep_Tab_Rows(i));
    f(d.Rep_Tab_Cols(i));
    f(d.Rep_Tab_First_Row(i));
    f(d.Rep_Tab_First_Col(i));
}

// Reads one field by its type: Byte, Integer, Long, a text, or a value taken as text.
struct FieldReader {
    RecordLines& lines;

    void operator()(uint8_t& v) { take(v, readRecordByte); }
    void operator()(int16_t& v) { take(v, readRecordInteger); }
    void operator()(int32_t& v) { take(v, readRecordLong); }
    void operator()(QString& v)
    {
        if (const auto line = lines.text())
            v = *line;
    }
    void operator()(ReportValue& v)
    {
        // A value always reads back as text, even one that numberLine wrote as a number.
        if (const auto line = lines.text())
            v = *line;
    }

    // lines.number is given the field's parser. When it yields nothing, the field keeps its
    // earlier value.
    template <class T>
    void take(T& v, std::optional<T> (*read)(const QString&))
    {
        if (const auto x = lines.number(read))
            v = *x;
    }
};

// A text that must stay on its line.
QString oneLine(const QString& s)
{
    // Line breaks become blanks so that a field never spans two lines, which would shift every
    // field after it.
    QString t = representable1251(s);
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// A value in the number form of the data files, in double precision.
QString numberLine(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    // -0.0 equals 0.0, so this stores a plain positive zero.
    if (v == 0.0)
        v = 0.0; // no "-0"
    char buf[40];
    // Uses 15 significant digits, so 1234.5 gives "1234.5" and -2.5e-20 gives "-2.5e-20" before
    // the fix-ups below.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buf, r.ptr - buf);
    text.replace(QStringLiteral("inf"), QStringLiteral("Inf"));
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    // A blank stands where a minus sign would be, and a blank follows: 3 gives " 3 " and -Inf
    // gives "-Inf ".
    return (v >= 0.0 ? QStringLiteral(" ") : QString()) + text + QStringLiteral(" ");
}

struct FieldWriter {
    TextFileWriter& out;

    void operator()(int32_t v) { out.writeLine(recordNumberText(v)); }
    void operator()(const QString& v) { out.writeLine(oneLine(v)); }
    void operator()(const ReportValue& v)
    {
        if (const auto* s = std::get_if<QString>(&v))
            out.writeLine(oneLine(*s));
        else if (const auto* n = std::get_if<double>(&v))
            out.writeLine(numberLine(*n));
        else
            out.writeLine(QString());
    }
};

// The lines a text is written as: split at its line breaks.
QStringList captionLines(const QString& caption)
{
    // Splits at LF and strips a trailing CR, so "a\r\nb" and "a\nb" both give "a" and "b".
    QStringList lines = caption.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

void readTextCaption(RecordLines& lines, QString& caption)
{
    // The first line is taken whatever it holds, even "-/-". Later lines are joined with CRLF
    // until the end mark.
    const auto first = lines.text();
    if (!first)
        return;
    QString text = *first;
    for (auto line = lines.text(); line; line = lines.text()) {
        if (*line == kEndMark) {
            // The caption is set only when the end mark is found. If input runs out first, it
            // keeps its earlier value.
            caption = text;
            return;
        }
        text += QStringLiteral("\r\n") + *line;
    }
}

} // namespace

QString reportPictureBaseName(const QString& name)
{
    // Cuts the same way as keptPictureName but keeps the extension. A name with no separator is
    // kept whole.
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    return name.mid(cut + 1);
}

QString reportPicturePath(const QString& name)
{
    const QString base = reportPictureBaseName(name);
    // Empty, "." and ".." are refused, so the result is always a file name inside the current
    // folder.
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return {};
    return QDir::current().filePath(base);
}

ReportFormRead readReportForm(TextLineReader& in, const DesignerTables& current, const BlockModel& blocks)
{
    // Starts from a copy of the current tables, so a field that fails to read keeps its current
    // value.
    auto form = std::make_unique<ReportForm>(ReportForm{current, {}, {}});
    DesignerTables& d = form->tables;
    RecordLines lines(in);
    FieldReader field{lines};

    // Each section heading is read and dropped without checking what it says.
    lines.text();
    for (int i = 0; i <= DesignerTables::kParameters; ++i)
        parameterRecord(d, i, field);
    lines.text();
    for (int i = 0; i <= DesignerTables::kTexts; ++i) {
        textHead(d, i, field);
        readTextCaption(lines, d.Rep_Text_Caption(i));
        textTail(d, i, field);
    }
    lines.text();
    for (int i = 0; i <= DesignerTables::kLines; ++i)
        lineRecord(d, i, field);
    lines.text();
    graphRecord(d, field);
    if (!lines.failed()) {
        // The trend record is read straight from the underlying reader, and only when nothing has
        // failed so far. Its own failed line is reported.
        const FileOutcome r = parseTrendRecord(in, blocks, form->trend);
        if (!r.ok)
            return {FileOutcome::badLine(kFileKind, r.failedLine), nullptr};
    }
    lines.text();
    for (int i = 0; i <= DesignerTables::kPictures; ++i) {
        pictureRecord(d, i, field);
        // Only the base name is kept: a stored path never leads out of the current folder.
        QString& name = d.Rep_Image_Name(i);
        if (!name.isEmpty())
            name = QStringLiteral("\\") + reportPictureBaseName(name);
    }
    lines.text();
    stampRecord(d, field);
    // The stamp's caption comes right after its three fields.
    field(form->stampCaption);
    lines.text();
    for (int i = 0; i <= DesignerTables::kTables; ++i)
        tableRecord(d, i, field);
    lines.text();
    // The table-data grid is 26 rows by 18 columns, read row by row.
    for (int r = 0; r <= 25; ++r)
        for (int c = 0; c <= 17; ++c)
            field(d.Tab_Data(r, c));

    // One failed line anywhere drops the whole form, and the caller's tables are left as they
    // were.
    if (lines.failed())
        return {FileOutcome::badLine(kFileKind, lines.failedLine()), nullptr};
    return {FileOutcome::done(), std::move(form)};
}

ReportFormRead loadReportForm(const QString& path, const DesignerTables& current, const BlockModel& blocks)
{
    TextLineReader in;
    if (!in.open(path))
        return {FileOutcome::notOpened(kFileKind), nullptr};
    return readReportForm(in, current, blocks);
}

int textWithEndMark(const DesignerTables& d)
{
    // The search starts at the second line, as in readTextCaption, since a first line "-/-" is
    // read back as text.
    for (int i = 0; i <= DesignerTables::kTexts; ++i)
        if (captionLines(d.Rep_Text_Caption(i)).indexOf(kEndMark, 1) > 0)
            return i;
    return -1;
}

void fillParameterPlaceholders(DesignerTables& d)
{
    for (int i = 0; i <= DesignerTables::kParameters; ++i) {
        ReportValue& v = d.Rep_Parametr_Value(i);
        const auto* s = std::get_if<QString>(&v);
        // Only unset or empty values are filled, with Digits + 1 eights: Digits 4 gives "88888".
        // This changes the caller's tables.
        if (std::holds_alternative<std::monostate>(v) || (s && s->isEmpty()))
            v = QString(d.Rep_Parametr_Digits(i) + 1, QLatin1Char('8'));
    }
}

void writeReportForm(const DesignerTables& d, const QString& stampCaption, const TrendTables& trends,
                     const BlockModel& blocks, TextFileWriter& out)
{
    FieldWriter field{out};
    out.writeLine(heading("ПАРАМЕТР"));
    for (int i = 0; i <= DesignerTables::kParameters; ++i)
        parameterRecord(d, i, field);
    out.writeLine(heading("ТЕКСТ"));
    for (int i = 0; i <= DesignerTables::kTexts; ++i) {
        textHead(d, i, field);
        for (const QString& line : captionLines(d.Rep_Text_Caption(i)))
            out.writeLine(representable1251(line));
        // The end mark is written after every text, even an empty one.
        out.writeLine(kEndMark);
        textTail(d, i, field);
    }
    out.writeLine(heading("ЛІНІЯ"));
    for (int i = 0; i <= DesignerTables::kLines; ++i)
        lineRecord(d, i, field);
    out.writeLine(heading("ГРАФІК"));
    graphRecord(d, field);
    // The trend record has no heading of its own. It sits between the graph fields and the picture
    // heading, where readReportForm reads it.
    writeTrendRecord(trends, blocks, out);
    out.writeLine(heading("КАРТИНКА"));
    for (int i = 0; i <= DesignerTables::kPictures; ++i)
        pictureRecord(d, i, field);
    out.writeLine(heading("ДАТА ЧАС"));
    stampRecord(d, field);
    field(stampCaption);
    out.writeLine(heading("ТАБЛИЦЯ"));
    for (int i = 0; i <= DesignerTables::kTables; ++i)
        tableRecord(d, i, field);
    out.writeLine(kValuesHeading);
    for (int r = 0; r <= 25; ++r)
        for (int c = 0; c <= 17; ++c)
            field(d.Tab_Data(r, c));
}

FileOutcome saveReportForm(const QString& path, DesignerTables& d, const QString& stampCaption,
                           const TrendTables& trends, const BlockModel& blocks)
{
    // The check runs before the placeholders are filled, so a refused save leaves the tables
    // unchanged.
    if (const int i = textWithEndMark(d); i >= 0)
        return FileOutcome::refused(QStringLiteral("Текст %1 має рядок \"-/-\": форму звіту не збережено!!!").arg(i));
    fillParameterPlaceholders(d);
    TextFileWriter out;
    writeReportForm(d, stampCaption, trends, blocks, out);
    // A failed save is reported as locked. The placeholders stay filled.
    if (!out.save(path))
        return FileOutcome::locked();
    return FileOutcome::done();
}

} // namespace tolmar
