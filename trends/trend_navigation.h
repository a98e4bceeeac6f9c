#pragma once
#include "model/trend_tables.h"

#include <QPoint>
#include <QString>

namespace tolmar {

// Fills the trend palette: entries 0..16 with the pen colours a downloaded page names by
// index, 17..20 black.
void fillTrendPalette(TrendTables& trends);

// The trend window's page and group buttons. Each leaves the date search idle and
// changes the page and group; the caller then makes the page request.
enum class TrendStep { Current, PageBack, PageOn, GroupBack, GroupOn };
void stepTrendPage(TrendTables& trends, TrendStep step);

// The go-to dialog's entries: the group box (1..8) and the page box (1..102), each read by
// its leading number. A group outside (0, 8] is refused and nothing changes; otherwise
// the group and page are set (the controller's own current page becomes 200).
bool goToTrendPage(TrendTables& trends, const QString& groupText, const QString& pageText);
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
