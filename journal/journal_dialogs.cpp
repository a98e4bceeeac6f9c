/*
 * Builds the journal's two dialogs in code, places their widgets by twip coordinates scaled to
 * pixels, and passes the work to the journal model functions. The go-to dialog turns the typed
 * number into a page request, runs the window's callback and closes. The date search fills its
 * lists from the last search and starts a search on Ok. A half-second timer then steps a progress
 * bar until journalSearchBarTick ends it. Unloading stops the timer and clears the pending-search
 * flag.
 */
#include "journal/journal_dialogs.h"

#include "journal/journal_search.h"
#include "journal/journal_select.h"
#include "platform/dialog_keys.h"
#include "platform/window_frame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace tolmar {

namespace {

constexpr int kSearchTickMs = 500;

// Twips to pixels.
QRect at(int x, int y, int w, int h)
{
    // Integer division truncates: at(600, 360, 2745, 195) gives x 40, y 24, width 183, height 13.
    return {x / 15, y / 15, w / 15, h / 15};
}

QPushButton* button(QWidget* parent, const QString& text, QRect place)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(place);
    return b;
}

// Item i reads first + i, so an entry's index is its value minus first, the offset the search
// functions add back.
QComboBox* list(QWidget* parent, int first, int count, QRect place)
{
    auto* c = new QComboBox(parent);
    for (int i = 0; i < count; ++i)
        c->addItem(QString::number(first + i));
    c->setGeometry(place);
    return c;
}

void unloadOrClose(Form& form)
{
    if (!form.unload())
        form.close();
}

} // namespace


Go_Jurnal::Go_Jurnal(JournalTables& journal, std::function<void()> pageRequest)
    : Form(Name, QStringLiteral("Перехід")), pageRequest_(std::move(pageRequest)), journal_(journal)
{
    setTitleAndCloseFrame(*this);
    setFixedSize(304, 108);   // 4560 x 1620 twips
    Label1 = new QLabel(QStringLiteral("Введіть № сторінки (1-32)"), this);
    Label1->setGeometry(at(600, 360, 2745, 195));
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setGeometry(at(3000, 300, 645, 285));
    Ok = button(this, QStringLiteral("Ok"), at(780, 990, 1245, 345));
    Cancel = button(this, QStringLiteral("Відміна"), at(2310, 960, 1245, 345));
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    bindDialogKeys(*this, *Ok, *Cancel);
}

Go_Jurnal::~Go_Jurnal() = default;

void Go_Jurnal::formLoad()
{
    placeOnScreen();
}

void Go_Jurnal::Ok_Click()
{
    // A page outside the allowed range comes back as the text actually used and replaces the
    // entry. The request is made either way, before the callback runs.
    if (const std::optional<QString> shown = requestJournalPageByNumber(journal_, Text1->text()))
        Text1->setText(*shown);
    if (pageRequest_)
        pageRequest_();
    leave();
}

void Go_Jurnal::Cancel_Click()
{
    leave();
}

void Go_Jurnal::leave()
{
    unloadOrClose(*this);
}


Find_JURNAL_DATA::Find_JURNAL_DATA(JournalTables& journal)
    : Form(Name, QStringLiteral("Пошук події по даті")), Timer1(this, kSearchTickMs, false), journal_(journal)
{
    setTitleAndCloseFrame(*this);
    setFixedSize(304, 202);   // 4560 x 3030 twips
    // Each word on its own line, beside its list.
    Label1 = new QLabel(QStringLiteral("<div style=\"line-height: 26px\">Година<br>Число<br>Місяць<br>Рік</div>"),
                        this);
    Label1->setTextFormat(Qt::RichText);
    Label1->setGeometry(64, 17, 71, 115);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Hour = list(this, 0, kSearchHours, at(2040, 390, 1245, 315));
    Number = list(this, 1, kSearchDays, at(2040, 780, 1245, 315));
    Month = list(this, 1, kSearchMonths, at(2040, 1170, 1245, 315));
    Year = list(this, kSearchFirstYear, kSearchYears, at(2040, 1530, 1245, 315));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(at(2040, 1950, 1215, 285));
    ProgressBar1->setRange(0, kSearchBarMaximum);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    Ok = button(this, QStringLiteral("Ok"), at(870, 2460, 1245, 345));
    Cancel = button(this, QStringLiteral("Відміна"), at(2400, 2460, 1245, 345));
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    bindDialogKeys(*this, *Ok, *Cancel);
    Timer1.setHandler([this] { Timer1_Timer(); });
}

Find_JURNAL_DATA::~Find_JURNAL_DATA() = default;

void Find_JURNAL_DATA::formLoad()
{
    // Opening also clears JURNAL_Find, so a search left pending earlier no longer makes Ok refuse.
    const JournalSearchEntries e = openJournalDateSearch(journal_);
    Hour->setCurrentIndex(e.hour);
    Number->setCurrentIndex(e.day);
    Month->setCurrentIndex(e.month);
    Year->setCurrentIndex(e.year);
    placeOnScreen();
}

void Find_JURNAL_DATA::formUnload()
{
    // Clearing JURNAL_Find here keeps the search raised by this dialog from blocking later Ok
    // clicks.
    Timer1.setEnabled(false);
    journal_.JURNAL_Find = 0;
}

void Find_JURNAL_DATA::Ok_Click()
{
    const JournalSearchEntries e{Hour->currentIndex(), Number->currentIndex(), Month->currentIndex(),
                                 Year->currentIndex()};
    // Refused while JURNAL_Find is set or an index is out of range; then neither the bar nor the
    // timer starts.
    if (!startJournalDateSearch(journal_, e))
        return;
    ProgressBar1->show();
    ticks_ = 0;
    Timer1.setEnabled(true);
}

void Find_JURNAL_DATA::Timer1_Timer()
{
    // From ticks_ 0 the bar shows 1 to 11 on eleven ticks. On the twelfth, journalSearchBarTick
    // sees 11 and returns -1, so at 500 ms a tick the bar lasts six seconds.
    const int value = journalSearchBarTick(ticks_);
    if (value < 0) {
        ProgressBar1->hide();
        Timer1.setEnabled(false);
        return;
    }
    ticks_ = value;
    ProgressBar1->setValue(value);
}

void Find_JURNAL_DATA::Cancel_Click()
{
    unloadOrClose(*this);
}

} // namespace tolmar
