#pragma once
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

#include <vector>

class QLabel;
struct QMetaObject;

namespace tolmar {

// Sizes labels to their text as adjustSize does, laying out each distinct text in each
// font once: many elements share a caption and a font. Keep one for a run of element
// creation; the style and the screen must not change while it lives.
class LabelFit {
public:
    void fit(QLabel& label);

private:
    // What a plain label's size follows, read before the label is polished.
    struct Key {
        const QMetaObject* type;
        QString text;
        QFont font;
        int frameStyle, lineWidth, midLineWidth, margin, indent;
        int alignment, textFormat;
        QMargins contents;

        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        QSize size;
    };
    std::vector<Entry> entries_;
};

} // namespace tolmar
