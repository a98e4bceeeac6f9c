#pragma once
#include "project/prt_format.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace tolmar {

struct Catalogue;
class PrtLineReader;

// The block section of a project file as read, before it replaces anything.
struct BlockSection {
    std::array<int16_t, 101> types{};                  // Block_Type(1..99) from the block list

    bool hasStepLayout = false;                        // class 6
    std::array<std::array<int16_t, 2>, 501> stepLayout{};

    bool hasAlgParameters = false;                     // lines 1..129 of the last ALG record
    QStringList algParameters;                         // [k - 1] = line k
    bool hasAlgText = false;
    QStringList algText;                               // ALG_Lines program lines

    bool hasReport = false;                            // the first REP block's record
    int16_t reportRound = 0;
    QStringList reportNames;                           // 17 lines

    std::vector<std::pair<int, QString>> rs4Texts;     // (Block_Text entry, line), classes 5 and 6

    // 0, or the line at which a trailer line failed (reading ended there).
    int trailerEndedAtLine = 0;
};

// Text lines of a block type's text record, with the class entries of `format` in
// place of the catalogue's RS4 and ALG entries; 0 for a type without a record.
int textRecordLines(int type, const FormatState& format, const Catalogue& cat);

// Reads the block section (class-6 step layout, block list, parameter records, report
// record, separator, text records, trailer) from the reader's position. A block type
// outside 0..50 or RS4 texts past Block_Text 20000 fail like a bad line; a bad trailer
// line ends the reading quietly.
void readBlockSection(PrtLineReader& in, const FormatState& format, const Catalogue& cat, BlockSection& out);

} // namespace tolmar
