/*
 * Gathers the elements and pictures a project opening skipped for their size and puts them into
 * one message. check is called as each element is made and notes those larger than the screen box;
 * notePicture records unread picture files. message builds the text from both lists, and report
 * shows it and clears them, so the next opening starts empty.
 */
#include "mimic/ui/element_limits.h"

#include "platform/reporter.h"
#include "platform/picture_file.h"

#include <QStringList>

#include <algorithm>

namespace tolmar {

namespace {

// At most 10 elements are listed; any rest are counted on one final line.
constexpr size_t kListed = 10;

// The name each listed element gets in the message; kinds without their own name share a general
// one.
QString kindName(ElementKind kind)
{
    switch (kind) {
    case ElementKind::TrendPicture: return QStringLiteral("графік");
    case ElementKind::OperatorControl: return QStringLiteral("кнопка керування");
    case ElementKind::LevelBar: return QStringLiteral("індикатор рівня");
    case ElementKind::Shape: return QStringLiteral("контур");
    default: return QStringLiteral("елемент");
    }
}

bool fitsScreenBox(int width, int height)
{
    // Negative sizes count as 0, so -5 x 600 fails only on its height, 600 being above 480.
    return std::max(0, width) <= kScreenBoxWidth && std::max(0, height) <= kScreenBoxHeight;
}

} // namespace

void OversizedElements::notePicture(int tab, const QString& name, int width, int height)
{
    pictures_.push_back({tab, name, width, height});
}

bool OversizedElements::check(ElementKind kind, int tab, int item, int width, int height)
{
    if (fitsScreenBox(width, height))
        return true;
    entries_.push_back({kind, tab, item, width, height});
    return false;
}

QString OversizedElements::message() const
{
    QStringList lines;
    if (!pictures_.empty()) {
        lines << QStringLiteral("Ці малюнки більші за %1 x %2 точок, тому їх не завантажено:")
                     .arg(kPictureReadLimit)
                     .arg(kPictureReadLimit);
        for (const Picture& p : pictures_)
            lines << QStringLiteral("    сторінка %1: %2 %3 x %4")
                         .arg(QString::number(p.tab), p.name, QString::number(p.width), QString::number(p.height));
    }
    // With only pictures noted, the message ends after their list; when both lists are present, an
    // empty line separates them.
    if (entries_.empty())
        return lines.join(QLatin1Char('\n'));
    if (!lines.isEmpty())
        lines << QString();
    lines << QStringLiteral("Ці елементи більші за екран (%1 x %2 точок), тому їх не показано:")
                 .arg(kScreenBoxWidth)
                 .arg(kScreenBoxHeight);
    const size_t listed = std::min(entries_.size(), kListed);
    for (size_t i = 0; i < listed; ++i) {
        const Entry& e = entries_[i];
        // A trend picture is one per screen, so its line names only the tab.
        const QString where = e.kind == ElementKind::TrendPicture
                                  ? QStringLiteral("сторінка %1").arg(e.tab)
                                  : QStringLiteral("сторінка %1, елемент %2").arg(e.tab).arg(e.item);
        lines << QStringLiteral("    %1: %2 %3 x %4").arg(where, kindName(e.kind)).arg(e.width).arg(e.height);
    }
    if (entries_.size() > listed)
        lines << QStringLiteral("    та ще %1").arg(entries_.size() - listed);
    return lines.join(QLatin1Char('\n'));
}

void OversizedElements::report(Reporter& reporter)
{
    const QString text = message();
    // The lists are cleared whether or not there is text to show.
    clear();
    if (!text.isEmpty())
        reporter.showMessage(text, MsgIcon::Exclamation);
}

} // namespace tolmar
