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
    label.ensurePolished();
    const QString text = label.text();
    const QFont font = label.font();
    const QMargins contents = label.contentsMargins();
    for (const Entry& e : entries_) {
        if (e.text == text && e.frameStyle == label.frameStyle() && e.lineWidth == label.lineWidth()
            && e.midLineWidth == label.midLineWidth() && e.margin == label.margin() && e.indent == label.indent()
            && e.alignment == int(label.alignment()) && e.textFormat == int(label.textFormat())
            && e.contents == contents && e.font == font) {
            label.resize(e.size);
            return;
        }
    }
    label.adjustSize();
    const QSize hint = label.sizeHint();
    if (!hint.isValid())
        return;
    entries_.push_back(Entry{text, font, label.frameStyle(), label.lineWidth(), label.midLineWidth(),
                             label.margin(), label.indent(), int(label.alignment()), int(label.textFormat()),
                             contents, hint});
}

} // namespace tolmar
