#pragma once
#include "project/prt_layout.h"

#include <QString>
#include <QStringList>

namespace tolmar {

// The lines of one per-record section of a project file, "0" until a test sets them.
// Records are numbered in file order: (screen, item) is record screen * items + item.
class SectionLines {
public:
    SectionLines(PrtSection section, int prtClass, int screens, int recordLines)
        : recordLines_(recordLines)
    {
        const long long n = fixedSectionLines(section, prtClass, screens);
        for (long long k = 0; k < n; ++k)
            lines << QStringLiteral("0");
    }

    // Line `line` of a record, counted from 1 as the record tables count (line 1 is the
    // ignored one).
    SectionLines& set(long long record, int line, const QString& text)
    {
        lines[static_cast<qsizetype>(record * recordLines_ + line - 1)] = text;
        return *this;
    }
    // Several lines of a record from `first` on.
    SectionLines& set(long long record, int first, const QStringList& texts)
    {
        for (qsizetype k = 0; k < texts.size(); ++k)
            set(record, first + static_cast<int>(k), texts[k]);
        return *this;
    }

    QStringList lines;

private:
    int recordLines_;
};

// Record numbers of the per-screen sections.
inline long long equipmentRecord(int s, int j) { return s * 33LL + j; }
inline long long textLabelRecord(int s, int j) { return s * 65LL + j; }
inline long long controlRecord(int s, int j) { return s * 33LL + j; }
inline long long menuRecord(int s, int j) { return s * 9LL + j; }

// Lines of a record of each section.
constexpr int kEquipmentLines = 25;
constexpr int kTextLabelLines = 10;
constexpr int kBackColourLines = 2;
constexpr int kTrendPictureLines = 7;
constexpr int kClockLines = 4;
constexpr int kControlLines = 10;
constexpr int kMenuLines = 6;

} // namespace tolmar
