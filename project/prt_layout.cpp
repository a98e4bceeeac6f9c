/*
 * Counts the lines of project-file sections: fixed sections come from constants, element sections
 * from sectionPlaces as rows × items × lines per record, and linesBeforeBlockList sums sections
 * Header through StepLayout in enum order.
 */
#include "project/prt_layout.h"

#include "project/prt_screen_records.h"

namespace tolmar {

long long fixedSectionLines(PrtSection section, int prtClass, int screens)
{
    switch (section) {
    case PrtSection::Header: return kHeaderLines;
    case PrtSection::Grid: return 1 + 4;
    // Class 6 gives 1 + 2 + 2 * 501 = 1005 lines; every other class has no such section.
    case PrtSection::StepLayout: return prtClass == 6 ? 1 + 2 + 2 * kStepLayoutRows : 0;
    default: {
        const SectionPlaces places = sectionPlaces(section, prtClass, screens);
        return static_cast<long long>(places.rows) * places.items * recordLines(section);
    }
    }
}

long long trailerLines(int extraLines, int extraBytes)
{
    // trailerLines(1408, 128) gives 1 + 1409 + 256 = 1666.
    return 1 + (static_cast<long long>(extraLines) + 1) + 2LL * extraBytes;
}

long long linesBeforeBlockList(int prtClass, int screens)
{
    long long total = 0;
    // The loop relies on the enum values between Header and StepLayout being consecutive.
    for (int s = static_cast<int>(PrtSection::Header); s <= static_cast<int>(PrtSection::StepLayout); ++s)
        total += fixedSectionLines(static_cast<PrtSection>(s), prtClass, screens);
    return total;
}

} // namespace tolmar
