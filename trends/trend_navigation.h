#pragma once
#include "model/trend_tables.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace tolmar {

// Fills the trend palette: entries 0..16 with the pen colours a downloaded page names by
// index, 17..20 black.
void fillTrendPalette(TrendTables& trends);

// The trend window's page and group buttons: the page each asks for, counted from the
// page on show.
enum class TrendStep { Current, PageBack, PageOn, GroupBack, GroupOn };
TrendRequest stepTrendPage(const TrendTables& trends, TrendStep step);

// The go-to dialog's entries: the group box (1..8) and the page box (1..102), each read by
// its leading number. A group outside (0, 8] is refused; otherwise the page asked for
// (the controller's own current page as 200).
std::optional<TrendRequest> goToTrendPage(const TrendTables& trends, const QString& groupText,
                                          const QString& pageText);
// "Невірний номер групи!!!"
QString badTrendGroupMessage();

// Places in the go-to dialog, in twips: the heading of group g (0..7) and the name of
// its pen p (0..3).
QPoint goGroupHeadingPos(int group);
QPoint goPenNamePos(int group, int pen);

// The name a saved trend page is proposed under: "Графік " + title + the date and first
// stamp of the time string, with "/" and "\" made "_".
QString proposedTrendFileName(const QString& title, const QString& timeStr);

} // namespace tolmar
