/*
 * Sizes the second label of each identical pair with one LabelFit kept across all cases and
 * compares the result with the first label, sized by its own adjustSize.
 */
#include "mimic/ui/label_fit.h"

#include <QFont>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tolmar;

// Labels sized through one LabelFit, many sharing text and font, each get the size its own
// adjustSize gives: whatever differs (text, font, frame, margin, word wrap, rich text) is
// never taken from another label's entry.
TEST(LabelFit, EveryLabelGetsTheSizeOfItsOwnText)
{
    struct Case {
        const char* text;
        qreal points;
        bool bold;
        int frame;
        int margin;
        bool wrap;
    };
    // Some cases repeat exactly, so a fit can follow an equal label; others differ from their
    // neighbour in one property only, so reusing an earlier entry would give the wrong size.
    const Case cases[] = {
        {"0", 14.25, true, QFrame::NoFrame, 0, false},
        {"0", 14.25, true, QFrame::NoFrame, 0, false},
        {"0", 14.25, false, QFrame::NoFrame, 0, false},
        {"0", 10, true, QFrame::NoFrame, 0, false},
        {"0", 14.25, true, QFrame::Box | QFrame::Plain, 0, false},
        {"0", 14.25, true, QFrame::NoFrame, 3, false},
        {"0.00", 14.25, true, QFrame::NoFrame, 0, false},
        {"Сигнализация", 9.75, true, QFrame::Box | QFrame::Plain, 0, false},
        {"Сигнализация", 9.75, true, QFrame::Box | QFrame::Plain, 0, false},
        {"Сигнализация", 9.75, true, QFrame::Box | QFrame::Plain, 0, true},
        {"<b>0</b>", 14.25, true, QFrame::NoFrame, 0, false},
        {"", 14.25, true, QFrame::NoFrame, 0, false},
    };
    QWidget box;
    LabelFit fit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both labels of a pair get this font; if Consolas is not installed, both get the same
        // substitute, so the comparison still holds.
        QFont f(QStringLiteral("Consolas"));
        f.setPointSizeF(c.points);
        f.setBold(c.bold);
        QLabel* labels[2] = {new QLabel(&box), new QLabel(&box)};
        for (QLabel* l : labels) {
            l->setText(QString::fromUtf8(c.text));
            l->setFont(f);
            l->setFrameStyle(c.frame);
            l->setMargin(c.margin);
            l->setWordWrap(c.wrap);
            // Both labels start at 1 x 1 so neither result can be left over from a default size.
            l->resize(1, 1);
        }
        labels[0]->adjustSize();
        fit.fit(*labels[1]);
        EXPECT_EQ(labels[1]->size(), labels[0]->size());
    }
}
