/*
 * Keeps slot bookkeeping and input checks for report elements edited in the designer. claimSlot
 * and clearSlot take and release numbered slots in DesignerTables through their used flags. When
 * no slot is free, fullSlotsMessage gives the text to show. textRefusal and keptPictureNameFinding
 * decide whether a text or a picture name can go into the report form file. lineFromBoxes,
 * lineThickness and typedInteger turn dialog boxes into coordinates and thicknesses, or a refusal.
 */
#include "designer/element_rules.h"

#include "model/number_text.h"
#include "model/numeric.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <limits>

namespace tolmar {

namespace {

bool isSlot(ReportKind kind, int n)
{
    // Slot 0 passes this test, though claimSlot never hands it out as a new slot.
    return n >= 0 && n <= lastSlot(kind);
}

} // namespace

int claimSlot(DesignerTables& d, ReportKind kind, int n)
{
    // An edit keeps its own number. A used slot 0 still gives -1, since 0 is not one of the slots
    // 1..N.
    if (isSlot(kind, n) && usedFlag(d, kind, n) != 0)
        return n >= 1 ? n : -1;
    // A result below 1 means no slot is free. It is passed back unchanged, and no flag is touched.
    const int k = lowestFreeSlot(d, kind);
    if (k >= 1) {
        // The flag is set before the dialog stores anything else in slot k.
        setUsedFlag(d, kind, k, 1);
        // A new element starts with no value: what the slot held before is not its own.
        if (kind == ReportKind::Parameter)
            d.Rep_Parametr_Value(k) = ReportValue{};
    }
    return k;
}

QString fullSlotsMessage(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Text:
        return QStringLiteral("Номер тексту більше 128!");
    case ReportKind::Line:
        return QStringLiteral("Номер лінії більше 64!");
    case ReportKind::Parameter:
        return QStringLiteral("Номер елемента більше 32!");
    // Every kind not named above shares this message.
    default:
        return QStringLiteral("Номер елемента більше 8!");
    }
}

void clearSlot(DesignerTables& d, ReportKind kind, int n)
{
    // A number outside the kind's slots returns at once, so there is no out-of-range write.
    if (!isSlot(kind, n))
        return;
    setUsedFlag(d, kind, n, 0);
    switch (kind) {
    case ReportKind::Parameter:
        // Only the position is cleared. The other fields remain for whoever claims the slot next,
        // and claimSlot resets only a parameter's value.
        d.Rep_Parametr_X(n) = d.Rep_Parametr_Y(n) = 0;
        break;
    case ReportKind::Text:
        d.Rep_Text_X(n) = d.Rep_Text_Y(n) = 0;
        break;
    case ReportKind::Line:
        d.Rep_Line_X(n) = d.Rep_Line_Y(n) = 0;
        break;
    case ReportKind::Table:
        d.Rep_Tab_X(n) = d.Rep_Tab_Y(n) = 0;
        break;
    case ReportKind::Picture:
        d.Rep_Image_X(n) = d.Rep_Image_Y(n) = 0;
        d.Rep_Image_Name(n).clear();
        break;
    }
}

QString keptPictureName(const QString& fileName)
{
    // Either separator counts. With neither present lastIndexOf gives -1, and mid(0) keeps the
    // whole name.
    const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('\\')), fileName.lastIndexOf(QLatin1Char('/')));
    QString base = fileName.mid(slash + 1);
    // Four characters are cut whatever they are: "C:\img\logo.png" gives "\logo.gif".
    base.chop(4);
    return QLatin1Char('\\') + base + QStringLiteral(".gif");
}

std::optional<QString> keptPictureNameFinding(const QString& fileName)
{
    const QString kept = keptPictureName(fileName);
    const QFileInfo chosen(fileName);
    // mid(1) drops the leading backslash so the kept name can be joined to the chosen file's
    // folder. It is then compared as a file with the chosen one.
    if (QFileInfo(chosen.dir().filePath(kept.mid(1))) != chosen)
        return std::nullopt;
    return kept;
}

std::optional<QString> textRefusal(const QString& caption)
{
    const QStringList lines = caption.split(QStringLiteral("\r\n"));
    // The search starts at the second line because readTextCaption takes the first line before it
    // looks for the end mark. Only a later "-/-" would cut the text short.
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i] == QLatin1String("-/-"))
            return QStringLiteral("Рядок -/- у тексті не допускається!");
    QString missing;
    // encode1251 collects in missing the characters it cannot encode.
    encode1251(caption, &missing);
    if (!missing.isEmpty()) {
        // A surrogate pair is one character on screen, so both halves are quoted.
        const qsizetype one = missing.at(0).isHighSurrogate() && missing.size() > 1 ? 2 : 1;
        return QStringLiteral("Символ \"%1\" не можна зберегти у файлі форми звіту!").arg(missing.left(one));
    }
    return std::nullopt;
}

namespace {

// A box that holds a whole number lo..hi and nothing else (a "," for the point, blanks
// around it allowed); halves round to even.
std::optional<int> wholeBox(const QString& text, int lo, int hi)
{
    // This uses the record-number reader, not the typed-number reader used by typedInteger.
    const std::optional<double> v = readRecordNumber(text);
    if (!v)
        return std::nullopt;
    const double r = roundHalfEven(*v);
    if (r < lo || r > hi)
        return std::nullopt;
    return static_cast<int>(r);
}

} // namespace

int lineThickness(const QRect& line)
{
    return line.width() > line.height() ? line.height() : line.width();
}

LineEntry lineFromBoxes(const QRect& line, const LineBoxes& boxes)
{
    LineEntry e;
    const std::optional<int> x = wholeBox(boxes.x, std::numeric_limits<int16_t>::min(),
                                          std::numeric_limits<int16_t>::max());
    const std::optional<int> y = wholeBox(boxes.y, std::numeric_limits<int16_t>::min(),
                                          std::numeric_limits<int16_t>::max());
    if (!x || !y) {
        e.refusal = QStringLiteral("Координата має бути від -32768 до 32767!");
        return e;
    }
    const std::optional<int> thickness = wholeBox(boxes.thickness, 1, 100);
    if (!thickness) {
        e.refusal = QStringLiteral("Товщина лінії має бути від 1 до 100!");
        return e;
    }
    // Keeps the line's length and direction; only its thin side takes the thickness. A 100x2 line
    // given thickness 5 becomes 100x5 at (x, y).
    QRect r(*x, *y, line.width(), line.height());
    // A square line counts as vertical here, so its width takes the thickness.
    if (line.width() > line.height())
        r.setHeight(*thickness);
    else
        r.setWidth(*thickness);
    e.line = r;
    return e;
}

std::optional<int16_t> typedInteger(const QString& text)
{
    const std::optional<double> v = readTypedDouble(text);
    if (!v)
        return std::nullopt;
    const double r = roundHalfEven(*v);
    // The negated test rejects NaN. Unlike gridStepFromText, 0 is accepted here.
    if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    return static_cast<int16_t>(r);
}

} // namespace tolmar
