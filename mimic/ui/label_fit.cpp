#include "mimic/ui/label_fit.h"

#include <QLabel>

namespace tolmar {

void LabelFit::fit(QLabel& label)
{
    // Only a plain one-line text is taken from the cache: anything else sizes as usual.
    if (label.wordWrap() || !label.pixmap().isNull() || label.textFormat() == Qt::RichText
        || label.textFormat() == Qt::MarkdownText || label.layout() || label.isWindow()
        || label.text().contains(QLatin1Char('<'))) {
        label.adjustSize();
        return;
    }
    // Polishing follows the label's class and state, so labels of one key polish alike: one
    // found here is left to be polished when it is first shown, as any hidden widget is.
    const Key key{label.metaObject(), label.text(), label.font(), label.frameStyle(), label.lineWidth(),
                  label.midLineWidth(), label.margin(), label.indent(), int(label.alignment()),
                  int(label.textFormat()), label.contentsMargins()};
    for (const Entry& e : entries_) {
        if (e.key == key) {
            label.resize(e.size);
            return;
        }
    }
    label.adjustSize();
    const QSize hint = label.sizeHint();
    if (hint.isValid())
        entries_.push_back(Entry{key, hint});
}

} // namespace tolmar
