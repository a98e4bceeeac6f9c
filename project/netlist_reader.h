#pragma once
#include <QString>
#include <QStringList>

namespace tolmar {

// Reads a text item by item, free-format: leading blanks of an item are skipped; an
// item ends at a comma or at the end of its line, and double quotes inside it stay part
// of it; an item whose first character is a double quote is read up to the closing
// quote (or the end of the line), without the quotes, and the rest up to the comma or
// the end of the line is passed over. An empty line gives an empty item.
class NetlistItemReader {
public:
    explicit NetlistItemReader(QString text) : text_(std::move(text)) {}

    // True once the whole text has been read.
    bool atEnd() const { return pos_ >= text_.size(); }
    // The next item; "" at the end of the text.
    QString next();

private:
    bool atLineEnd() const;
    void takeLineEnd();

    QString text_;
    qsizetype pos_ = 0;
};

constexpr int kMaxNetlistItems = 10000;

// The items of a scheme netlist after its "(netlist " item.
struct NetlistCollection {
    QStringList items;           // stored items; the item that reaches the end is never stored
    bool netlistFound = false;   // a "(netlist " item was met
    bool tooMany = false;        // more items than the collector's limit followed it

    // The count the compiler is called with: stored items + 1, or 0 without "(netlist ".
    int compileCount() const { return netlistFound ? static_cast<int>(items.size()) + 1 : 0; }
};

// Collects the items of a netlist text. Stops at the first item past maxItems (tooMany
// is set then).
NetlistCollection collectNetlistItems(const QString& text, int maxItems = kMaxNetlistItems);

// Reads a Windows-1251 netlist file and collects its items; false with `error` set when
// the file cannot be read.
bool readNetlistFile(const QString& path, NetlistCollection& out, QString* error = nullptr);

} // namespace tolmar
