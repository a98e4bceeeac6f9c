/*
 * Builds the date-search dialog and wires it to TrendSearch, which holds the logic, with the
 * dialog acting as its TrendSearchWindow. formLoad selects the positions that load returns, Ok
 * passes the four list indices to ok, each Timer1 tick calls tick, and unloading calls leave.
 * exchange_ wraps the controller link for the search and is declared before search_, so it exists
 * when the search is made and outlives it.
 */
#include "trends/find_grafik_data.h"

#include "platform/dialog_keys.h"
#include "platform/window_frame.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tolmar {

namespace {

// Fills the list with first..first + count − 1, so an item's index is its value minus first: a
// list starting at 1 puts 1 at index 0. Every item shows without scrolling.
QComboBox* dateList(QWidget* parent, int first, int count, const QRect& place)
{
    auto* box = new QComboBox(parent);
    for (int v = first; v < first + count; ++v)
        box->addItem(QString::number(v));
    box->setGeometry(place);
    box->setMaxVisibleItems(count);
    return box;
}

} // namespace

Find_GRAFIK_DATA::Find_GRAFIK_DATA(TrendTables& trends, ControllerLink& link, Reporter& reporter,
                                   QWidget* trendWindow, std::function<void()> downloadRequest)
    : Form(Name, QStringLiteral("Пошук графіка по даті")), trendWindow_(trendWindow),
      downloadRequest_(std::move(downloadRequest)), exchange_(link)
{
    setTitleAndCloseFrame(*this);
    setFixedSize(304, 202); // 4560 x 3030 twips
    // Only indices, not values, go to TrendSearch, so each list's first value fixes how positions
    // map to dates.
    Hour = dateList(this, 0, TrendSearch::kHours, {130, 26, 83, 21});
    Number = dateList(this, 1, TrendSearch::kDays, {130, 52, 83, 21});
    Month = dateList(this, 1, TrendSearch::kMonths, {130, 78, 83, 21});
    Year = dateList(this, TrendSearch::kFirstYear, TrendSearch::kYears, {130, 102, 83, 21});
    // The caption's four words, each level with its list.
    Label1 = new QLabel(this);
    Label1->setGeometry(58, 28, 71, 93);
    const char* const words[] = {"Година", "Число", "Місяць", "Рік"};
    const QComboBox* lists[] = {Hour, Number, Month, Year};
    for (int i = 0; i < 4; ++i) {
        auto* word = new QLabel(QString::fromUtf8(words[i]), Label1);
        // Each word covers the part of its list's height that falls inside Label1, in Label1's
        // coordinates. Hour spans 26..46 and Label1 starts at 28, so its word runs from 0 to 46 +
        // 1 − 28 = 19. Year (102..122) is cut at Label1's height, 93.
        const int top = std::max(0, lists[i]->y() - Label1->y());
        const int bottom = std::min(Label1->height(), lists[i]->geometry().bottom() + 1 - Label1->y());
        word->setGeometry(0, top, Label1->width(), bottom - top);
        word->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Ok->setGeometry(52, 164, 83, 23);
    Cancel = new QPushButton(QStringLiteral("Відміна"), this);
    Cancel->setGeometry(154, 164, 83, 23);
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    bindDialogKeys(*this, *Ok, *Cancel);

    Timer1.setParent(this);
    Timer1.setHandler([this] { Timer1_Timer(); });
    // Made last, once exchange_ and the widgets exist; inside the class the cast may reach the
    // private base.
    search_ = std::make_unique<TrendSearch>(trends, exchange_, static_cast<TrendSearchWindow&>(*this), reporter);
}

Find_GRAFIK_DATA::~Find_GRAFIK_DATA() = default;

void Find_GRAFIK_DATA::formLoad()
{
    const TrendDatePositions p = search_->load();
    Hour->setCurrentIndex(p.hour);
    Number->setCurrentIndex(p.day);
    Month->setCurrentIndex(p.month);
    Year->setCurrentIndex(p.year);
    placeOnScreen();
}

// Leaving drops a search that has not been handed over yet, whichever way the dialog closes.
void Find_GRAFIK_DATA::formUnload()
{
    search_->leave();
}

void Find_GRAFIK_DATA::Ok_Click()
{
    search_->ok({Hour->currentIndex(), Number->currentIndex(), Month->currentIndex(), Year->currentIndex()});
}

void Find_GRAFIK_DATA::Cancel_Click()
{
    closeDialog();
}

void Find_GRAFIK_DATA::Timer1_Timer()
{
    search_->tick();
}

void Find_GRAFIK_DATA::enableTrendWindow()
{
    // trendWindow_ is a QPointer, so a trend window destroyed in the meantime is simply skipped.
    if (trendWindow_)
        trendWindow_->setEnabled(true);
}

bool Find_GRAFIK_DATA::startDownload()
{
    // Refusing when either is missing tells the search that no download will follow, so it does
    // not keep waiting.
    if (!trendWindow_ || !downloadRequest_)
        return false;
    downloadRequest_();
    return true;
}

void Find_GRAFIK_DATA::closeDialog()
{
    // The timer stops first so no tick arrives while the dialog goes; when unload reports failure
    // the window is closed directly.
    Timer1.setEnabled(false);
    if (!unload())
        close();
}

} // namespace tolmar
