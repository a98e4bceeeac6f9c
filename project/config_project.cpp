/*
 * Keeps the settings dialog's working copy of ProjectSettings. List choices map to 1-based link
 * and controller numbers, and accept builds the values to commit, checking host and port only
 * while the TCP boxes are enabled. The list texts are built once as function statics and shared by
 * every instance.
 */
#include "project/config_project.h"

#include "model/number_text.h"

namespace tolmar {

namespace {

constexpr int kTcpLink = 9;

// A whole number 1..65535 written in at most five decimal digits and nothing else.
bool parsePort(const QString& text, int32_t& port)
{
    const QStringView t = QStringView(text).trimmed();
    // Texts longer than five characters are refused before parsing. For example, " 502 " trims to
    // 502 and is kept, while "065536" has six characters and "70000" exceeds 65535, so both fail.
    const std::int64_t v = t.size() <= 5 ? plainWholeNumber(t) : -1;
    if (v < 1 || v > 65535)
        return false;
    port = static_cast<int32_t>(v);
    return true;
}

} // namespace

const QStringList& ConfigProjectState::comEntries()
{
    // The "С" of "СOM" is Cyrillic, "OM" Latin.
    static const QStringList entries{
        QStringLiteral("\u0421OM1"), QStringLiteral("\u0421OM2"), QStringLiteral("\u0421OM3"),
        QStringLiteral("\u0421OM4"), QStringLiteral("\u0421OM5"), QStringLiteral("\u0421OM6"),
        QStringLiteral("\u0421OM7"), QStringLiteral("\u0421OM8"), QStringLiteral("TCP\\IP")};
    return entries;
}

const QStringList& ConfigProjectState::netEntries()
{
    static const QStringList entries = [] {
        QStringList l;
        for (int n = 1; n <= 8; ++n)
            l << QStringLiteral("\u2116") + QString::number(n);
        return l;
    }();
    return entries;
}

const QString& ConfigProjectState::noSchema()
{
    static const QString text = QStringLiteral("Пусто");
    return text;
}

int ConfigProjectState::comIndex() const
{
    const int i = copy_.Num_COM - 1;
    // The list position is the stored value minus 1, so Num_COM 9 is position 8, the TCP entry. A
    // value with no entry gives -1 and is kept.
    return i >= 0 && i < comEntries().size() ? i : -1;
}

int ConfigProjectState::netIndex() const
{
    const int i = copy_.Num_Net - 1;
    return i >= 0 && i < netEntries().size() ? i : -1;
}

void ConfigProjectState::chooseCom(int index)
{
    if (index >= 0 && index < comEntries().size())
        copy_.Num_COM = static_cast<int16_t>(index + 1);
}

void ConfigProjectState::chooseNet(int index)
{
    if (index >= 0 && index < netEntries().size())
        copy_.Num_Net = static_cast<int16_t>(index + 1);
}

QString ConfigProjectState::badPortMessage()
{
    return QStringLiteral("Невірний номер порту: потрібне ціле число від 1 до 65535");
}

ConfigProjectState::Accepted ConfigProjectState::accept(const QString& projectName, const QString& host,
                                                        const QString& port) const
{
    Accepted a;
    a.values = copy_;
    a.values.Project_Name = projectName;
    // Outside TCP mode the copy's stored host and port are returned unchanged and the port box is
    // not read.
    if (tcpEnabled()) {
        if (!parsePort(port, a.values.TCP_Port)) {
            a.message = badPortMessage();
            return a;
        }
        a.values.TCP_Host = host.trimmed();
    }
    a.ok = true;
    // Only link 9, the last entry of the link list, asks for a reconnect.
    a.reconnect = a.values.Num_COM == kTcpLink;
    return a;
}

} // namespace tolmar
