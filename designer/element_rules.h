#pragma once
#include "designer/report_slots.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

namespace tolmar {

// The slot that Ok of an element dialog fills for number box n: n itself when its slot is
// in use (an edit), else the lowest free slot 1..N, whose flag becomes 1 at once and, for
// a parameter, whose value becomes unset. -1 when that is not a slot 1..N (all taken).
int claimSlot(DesignerTables& d, ReportKind kind, int n);

// The message when claimSlot finds no slot: "Номер тексту більше 128!" and so on.
QString fullSlotsMessage(ReportKind kind);

// Delete of element n: its used flag, X and Y become 0 (a picture's name too); the other
// fields stay. A number outside the kind's slots changes nothing.
void clearSlot(DesignerTables& d, ReportKind kind, int n);

// The name a report picture keeps: "\" + the file's base name + ".gif", where the base
// name is what follows the last "\" or "/" without its last four characters.
QString keptPictureName(const QString& fileName);
// The kept name of the picture file `fileName` chosen in the picture dialog, or nothing
// when a saved form could not find that file by it beside the chosen one: a GIF under
// another name ("x.png", or "LOGO.GIF" on a case-sensitive file system) would be lost.
std::optional<QString> keptPictureNameFinding(const QString& fileName);

// Why a text cannot be stored, or nothing when it can: a line "-/-" after the first
// would end the text in the report form file, and the file holds Windows-1251 only.
std::optional<QString> textRefusal(const QString& caption);

// The line dialog's boxes applied to a line: moved to (x, y), and the thickness (1 to 100
// pixels) made its height when the line is wider than high, else its width. The refusal
// when a box does not hold a number in its range.
struct LineBoxes {
    QString x;
    QString y;
    QString thickness;
};
struct LineEntry {
    std::optional<QRect> line;
    QString refusal;
};
LineEntry lineFromBoxes(const QRect& line, const LineBoxes& boxes);
// The thickness the dialog shows for a line: its height when wider than high, else its width.
int lineThickness(const QRect& line);

// A number box read as an Integer: the typed number rounded half to even; nothing when
// it does not fit.
std::optional<int16_t> typedInteger(const QString& text);

} // namespace tolmar
