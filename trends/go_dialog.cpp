/*
 * Builds the go-to dialog. Eight group headings and 32 pen-name labels, four per group, are
 * created once, then placed and filled on each formLoad from the trend tables and block names. Ok
 * hands the typed group and page texts to goToTrendPage. A valid request goes to pageRequest_ and
 * the dialog leaves; an invalid one only shows the bad-group message.
 */
#include "trends/go_dialog.h"

#include "platform/dialog_keys.h"
#include "platform/reporter.h"
#include "platform/painter_target.h"
#include "platform/window_frame.h"
#include "trends/trend_navigation.h"
#include "trends/trend_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolmar {

namespace {

// Positions come in twips, fifteen to the pixel.
constexpr int kTwips = 15;

QPoint pixels(const QPoint& twips)
{
    // QPoint division rounds each coordinate, so (1200, 305) twips give (80, 20) pixels.
    return twips / kTwips;
}

const char* const kHeadings[8] = {"Група 1", "Група 2", "Група 3", "Группа 4",
                                  "Група 5", "Група 6", "Група 7", "Група 8"};

} // namespace

GO::GO(const TrendTables& trends, const BlockModel& blocks, Reporter& reporter,
       std::function<void(const TrendRequest&)> pageRequest)
    : Form(Name, QStringLiteral("Перехід")), pageRequest_(std::move(pageRequest)), trends_(trends), blocks_(blocks),
      reporter_(reporter)
{
    setTitleAndCloseFrame(*this);
    setFixedSize(366, 290);
    // Labels are only sized here; formLoad moves them to the places goGroupHeadingPos and
    // goPenNamePos give.
    for (int g = 0; g < 8; ++g) {
        Grup_Gr[g] = new QLabel(QString::fromUtf8(kHeadings[g]), this);
        Grup_Gr[g]->resize(53, 13);
    }
    for (int k = 0; k < 32; ++k) {
        Name_grup[k] = new QLabel(QStringLiteral("Label4"), this);
        Name_grup[k]->resize(83, 13);
    }
    auto* label2 = new QLabel(QStringLiteral("Введіть № групи (1-8)"), this);
    label2->setGeometry(72, 208, 183, 13);
    Text2 = new QLineEdit(QStringLiteral("1"), this);
    Text2->setGeometry(232, 206, 43, 19);
    auto* label1 = new QLabel(QStringLiteral("Введіть № сторінки (1-102)"), this);
    label1->setGeometry(72, 230, 183, 13);
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setGeometry(232, 227, 43, 19);
    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Ok->setGeometry(84, 258, 83, 23);
    Cancel = new QPushButton(QStringLiteral("Відміна"), this);
    Cancel->setGeometry(186, 258, 83, 23);
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    bindDialogKeys(*this, *Ok, *Cancel);
}

GO::~GO() = default;

void GO::formLoad()
{
    for (int g = 0; g < 8; ++g) {
        Grup_Gr[g]->move(pixels(goGroupHeadingPos(g)));
        for (int p = 0; p < 4; ++p) {
            // Group g's pens are labels 4g..4g + 3 and read GRAFIK_Param(4g + p), so the third pen
            // (p = 2) of group 2 is label 10.
            QLabel* name = Name_grup[4 * g + p];
            QPalette pal = name->palette();
            // The colour follows the pen through GRAFIK_Color(1..4), so a pen has the same colour
            // in every group.
            pal.setColor(QPalette::WindowText, colourFromBgr(static_cast<std::uint32_t>(trends_.GRAFIK_Color(p + 1))));
            name->setPalette(pal);
            name->move(pixels(goPenNamePos(g, p)));
            const QString text = trendInputName(blocks_, trends_.GRAFIK_Param(4 * g + p));
            name->setText(text);
            // The tooltip repeats the name, so a name wider than its 83-pixel label can still be
            // read.
            name->setToolTip(text);
        }
    }
    // The page box is emptied on every opening, while the group box keeps its last text.
    Text1->clear();
    placeOnScreen();
}

void GO::Ok_Click()
{
    const std::optional<TrendRequest> page = goToTrendPage(trends_, Text2->text(), Text1->text());
    // Nothing is requested and the dialog stays open, so the entry can be corrected.
    if (!page) {
        reporter_.showMessage(badTrendGroupMessage());
        return;
    }
    // Without a callback the choice is dropped and the dialog still leaves.
    if (pageRequest_)
        pageRequest_(*page);
    leave();
}

void GO::Cancel_Click()
{
    leave();
}

void GO::leave()
{
    // unload is tried first; when it reports failure the window is closed directly.
    if (!unload())
        close();
}

} // namespace tolmar
