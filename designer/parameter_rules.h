#pragma once
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace tolmar {

struct BlockModel;
struct CatalogueTables;
struct DesignerTables;

// The list of a parameter's source for the block typed in `blockText`: the block's outputs
// (numbers from Out_Num_Table) or, for `setPoint`, its set-points " 1".." N+1" with the COD
// and ALG extras. A block outside 0..100 or of an unknown type gives "0"; an output list
// cut at 33 entries ends with "0" as well.
QStringList parameterSourceItems(const QString& blockText, bool setPoint, const BlockModel& blocks,
                                 const CatalogueTables& catalogue, const DesignerTables& d);

// What an element with `characters` characters shows: that many eights, at most ten.
QString parameterPlaceholder(int characters);

// The dialog's boxes as Ok reads them.
struct ParameterEntry {
    QString x;
    QString y;
    QString block;
    int position = -1;       // the list position chosen, -1 for none
    bool setPoint = false;
    QSize preview;           // the preview's size in pixels
    double fontPoints = 0;
};

// What Ok stores, once every box has been checked.
struct ParameterFields {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t block = 0;
    uint8_t out = 0;         // the position, bit 7 for a set-point
    uint8_t fontSize = 0;
    uint8_t width = 0;
    uint8_t height = 0;
};

struct ParameterCheck {
    std::optional<ParameterFields> fields;
    QString refusal;         // why not, when there are no fields
};
ParameterCheck checkParameterEntry(const ParameterEntry& entry);

} // namespace tolmar
