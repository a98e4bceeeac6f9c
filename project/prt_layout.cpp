#include "project/prt_layout.h"

namespace tolmar {

long long fixedSectionLines(PrtSection section, int prtClass, int screens)
{
    const long long n = screens;
    const long long blocks = n + 1; // screen blocks 0..N
    switch (section) {
    case PrtSection::Header: return kHeaderLines;
    case PrtSection::PictureNames: return 2 * n;
    case PrtSection::ScreenFlags: return blocks;
    case PrtSection::Grid: return 1 + 4;
    case PrtSection::ElementsI: return blocks * 33 * (11 + 12 + 13 + 12 + 6 + 9);
    case PrtSection::Equipment: return prtClass == 1 ? 0 : blocks * 33 * (1 + 8 + 16);
    case PrtSection::TextLabels: return blocks * 65 * (1 + 9);
    case PrtSection::BackColours: return n * (1 + 1);
    case PrtSection::TrendPictures: return blocks * (1 + 6);
    case PrtSection::Clocks: return blocks * (1 + 3);
    case PrtSection::OperatorControls: return blocks * 33 * (1 + 9);
    case PrtSection::MenuButtons: return blocks * 9 * (1 + 5);
    case PrtSection::StepLayout: return prtClass == 6 ? 1 + 2 + 2 * kStepLayoutRows : 0;
    default: return 0;
    }
}

long long trailerLines(int extraLines, int extraBytes)
{
    return 1 + (static_cast<long long>(extraLines) + 1) + 2LL * extraBytes;
}

long long linesBeforeBlockList(int prtClass, int screens)
{
    long long total = 0;
    for (int s = static_cast<int>(PrtSection::Header); s <= static_cast<int>(PrtSection::StepLayout); ++s)
        total += fixedSectionLines(static_cast<PrtSection>(s), prtClass, screens);
    return total;
}

} // namespace tolmar
