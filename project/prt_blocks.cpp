/*
 * Reads the block section of a project file into a BlockSection by walking the 99 block slots in
 * several passes: one for types, one for parameter records, one for the first report record, and
 * one for text records. Whether a block has a text record, and how many lines it holds, depends on
 * both its type and the format, and textRecordLines settles this for the text pass. Checks of
 * types and RS4 entries go through in.fail, while errors in the trailer are caught and only
 * recorded.
 */
#include "project/prt_blocks.h"

#include "model/catalogue.h"
#include "project/prt_layout.h"
#include "project/prt_reading.h"

#include <cmath>

namespace tolmar {

namespace {

constexpr int kBlockTextLast = 20000;
constexpr int kAlgParameterLines = 129;

bool hasTextRecord(int type, const FormatState& format)
{
    switch (type) {
    // RS4 blocks have a text record only when the format says so.
    case S_P: case PAN: case GRA: case JUR: case ALG: case REP: return true;
    case RS4: return format.rs4TextRecords();
    default: return false;
    }
}

} // namespace

int textRecordLines(int type, const FormatState& format, const Catalogue& cat)
{
    if (!hasTextRecord(type, format))
        return 0;
    // The format's own ALG and RS4 line counts take the place of the catalogue's.
    if (type == ALG)
        return format.ALG_Lines;
    if (type == RS4)
        return format.rs4Texts;
    return cat.Type_Texts(type);
}

void readBlockSection(PrtLineReader& in, const FormatState& format, const Catalogue& cat, BlockSection& out)
{
    // Class 6 starts with a step layout: one passed-over line, two integers that are read and
    // dropped, then two integers per row.
    if (format.PRT_Class == 6) {
        in.ignore();
        in.strictInteger();
        in.strictInteger();
        for (int r = 0; r < kStepLayoutRows; ++r) {
            out.stepLayout[r][0] = in.strictInteger();
            out.stepLayout[r][1] = in.strictInteger();
        }
        out.hasStepLayout = true;
    }

    for (int b = 1; b <= 99; ++b) {
        const int16_t t = in.lenientInteger();
        // Both 0 and TYPE_COUNT are accepted, and type 0 means the slot has no parameter record.
        if (t < 0 || t > TYPE_COUNT)
            in.fail(QStringLiteral("тип блоку %1 поза межами 0..%2").arg(t).arg(TYPE_COUNT));
        out.types[b] = t;
    }

    for (int b = 1; b <= 99; ++b) {
        const int t = out.types[b];
        if (t == 0)
            continue;
        in.ignore();
        const int last = cat.Type_PRT_Lines(t);
        if (t == ALG) {
            QStringList lines;
            for (int k = 0; k <= last; ++k) {
                const QString line = in.text();
                if (k >= 1 && k <= kAlgParameterLines)
                    lines << line;
            }
            out.algParameters = lines; // a later ALG block's record wins
            out.hasAlgParameters = true;
        } else {
            in.skip(static_cast<long long>(last) + 1);
        }
    }

    for (int b = 1; b <= 99; ++b) {
        if (out.types[b] != REP)
            continue;
        // The first REP block alone supplies the report: the absolute value of its leading number
        // must fit an Integer, followed by 17 name lines.
        const double round = std::fabs(leadingNumber(in.text()));
        const auto r = fitField(round, FieldType::Integer);
        if (!r)
            in.fail(QStringLiteral("округлення %1 не вміщується в Integer").arg(round));
        out.reportRound = static_cast<int16_t>(*r);
        out.reportNames.clear();
        for (int k = 0; k <= 16; ++k)
            out.reportNames << in.text();
        out.hasReport = true;
        break;
    }

    in.ignore();

    // running counts the lines of every text record before this block, not just RS4 ones: a
    // 10-line ALG record followed by a 4-line RS4 record puts the RS4 lines at entries 10 to 13.
    long long running = 0;
    for (int b = 1; b <= 99; ++b) {
        const int t = out.types[b];
        if (!hasTextRecord(t, format))
            continue;
        const int lines = textRecordLines(t, format, cat);
        in.ignore();
        if (t == RS4) {
            if (running + lines - 1 > kBlockTextLast)
                in.fail(QStringLiteral("тексти блоку RS4 №%1 виходять за межі Block_Text (%2)")
                            .arg(b).arg(kBlockTextLast));
            for (int k = 1; k <= lines; ++k)
                out.rs4Texts.emplace_back(static_cast<int>(running + k - 1), in.text());
        } else if (t == ALG) {
            QStringList text;
            text.reserve(lines);
            for (int k = 1; k <= lines; ++k)
                text << in.text();
            out.algText = text;
            out.hasAlgText = true;
        } else {
            in.skip(lines);
        }
        running += lines;
    }

    // A failing trailer line ends the section without an error, and the line where it failed is
    // recorded.
    if (format.hasTrailer()) {
        try {
            in.ignore();
            for (int k = 0; k <= format.PRT_Extra_Lines; ++k)
                in.ignore();
            for (int k = 0; k < 2 * format.PRT_Extra_Bytes; ++k)
                in.strictByte();
        } catch (const PrtReadError& e) {
            out.trailerEndedAtLine = e.line();
        }
    }
}

} // namespace tolmar
