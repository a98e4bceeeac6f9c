/*
 * Splits a netlist text into items separated by commas or line ends and keeps the items that
 * follow the first item starting with "(netlist ". NetlistItemReader holds a position into its
 * text. Each next() call skips blanks, reads one plain or quoted item, then takes the single comma
 * or line end after it. collectNetlistItems runs one reader in two passes: first to find the start
 * item, then to store items up to a limit. readNetlistFile decodes the file's bytes with
 * decode1251 before collecting them.
 */
#include "project/netlist_reader.h"

#include "platform/text_file.h"


namespace tolmar {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

const QString kNetlistStart = QStringLiteral("(netlist ");

} // namespace

bool NetlistItemReader::atLineEnd() const
{
    // A position past the text counts as a line end, so every item scan stops there without
    // indexing out of range.
    return atEnd() || isLineEnd(text_.at(pos_));
}

void NetlistItemReader::takeLineEnd()
{
    if (atEnd())
        return;
    // A CR alone, a CR LF pair or an LF alone each end one line, so "a\r\nb" gives the items a and
    // b with no empty item between them.
    if (text_.at(pos_) == QLatin1Char('\r')) {
        ++pos_;
        if (!atEnd() && text_.at(pos_) == QLatin1Char('\n'))
            ++pos_;
    } else if (text_.at(pos_) == QLatin1Char('\n')) {
        ++pos_;
    }
}

QString NetlistItemReader::next()
{
    while (!atEnd() && isBlank(text_.at(pos_)))
        ++pos_;
    if (atEnd())
        return QString();

    QString item;
    if (text_.at(pos_) == QLatin1Char('"')) {
        const qsizetype from = ++pos_;
        while (!atLineEnd() && text_.at(pos_) != QLatin1Char('"'))
            ++pos_;
        item = text_.mid(from, pos_ - from);
        // With no closing quote on the line, the item runs to the line end and nothing more is
        // taken.
        if (!atLineEnd())
            ++pos_; // closing quote
        // Any text after the closing quote, up to the comma or line end, is dropped: "\"ab\"cd,e"
        // gives ab and then e.
        while (!atLineEnd() && text_.at(pos_) != QLatin1Char(','))
            ++pos_;
    } else {
        const qsizetype from = pos_;
        while (!atLineEnd() && text_.at(pos_) != QLatin1Char(','))
            ++pos_;
        item = text_.mid(from, pos_ - from);
    }
    // Only one separator is taken, so "a,\n" gives a and then an empty item for the rest of that
    // line.
    if (!atEnd() && text_.at(pos_) == QLatin1Char(','))
        ++pos_;
    else
        takeLineEnd();
    return item;
}

NetlistCollection collectNetlistItems(const QString& text, int maxItems)
{
    NetlistCollection out;
    NetlistItemReader in(text);
    while (!in.atEnd()) {
        // Items before the start item are read and thrown away, and the start item itself is never
        // stored.
        if (in.next().startsWith(kNetlistStart)) {
            out.netlistFound = true;
            break;
        }
    }
    if (!out.netlistFound)
        return out;
    while (!in.atEnd()) {
        QString item = in.next();
        // The item whose read reaches the end is dropped: "(netlist x,a,b" stores only a, so
        // compileCount gives 2.
        if (in.atEnd())
            break; // the read that reaches the end stores nothing
        // The limit is checked before storing, so items never exceed maxItems, and tooMany is set
        // only when one more item would be stored.
        if (out.items.size() >= maxItems) {
            out.tooMany = true;
            break;
        }
        out.items << item;
    }
    return out;
}

bool readNetlistFile(const QString& path, NetlistCollection& out, QString* error)
{
    const std::optional<QByteArray> bytes = readFileBytes(path, error);
    if (!bytes)
        return false;
    out = collectNetlistItems(decode1251(*bytes));
    return true;
}

} // namespace tolmar
