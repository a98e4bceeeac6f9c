// The block map: an icon for each present block 1..96 in a grid of 12 columns by 8 rows,
// the block numbers above them, and the fixed blocks SCA, GRA and JUR in column 0.
#include "app/config_scada.h"

#include "app/app_state.h"

#include <QApplication>

namespace tolmar {

namespace {

constexpr int kCell = 60;
constexpr int kRows = 8;
constexpr int kColumns = 12;

struct FixedBlock {
    int icon;
    int block;
    int16_t type;
    int top;
    const char* caption;
    QPoint captionAt;
};

const FixedBlock kFixed[] = {
    {1, BLOCK_SCA, SCA, 64, "SCADA", {22, 106}},
    {2, BLOCK_GRA, GRA, 124, "График", {22, 166}},
    {3, BLOCK_JUR, JUR, 184, "Журнал", {20, 226}},
};

// "01".."09", then the number with the blank a sign would take (" 10".." 96").
QString blockNumberText(int p)
{
    return p < 10 ? QStringLiteral("0") + QString::number(p) : QStringLiteral(" ") + QString::number(p);
}

} // namespace

void Config_SCADA::Draw_SCHEMA()
{
    DrawSurface& s = *surface_;
    BlockModel& m = state_.blocks;
    auto icon = [this](int type) {
        // Every type code has its picture; anything else shows an empty icon.
        return type >= 1 && type <= Block_ImageList.count() ? Block_ImageList.listImage(type) : QPixmap();
    };

    s.cls();
    QFont font = QApplication::font();
    font.setPointSize(8);
    s.setPrintFont(font);
    s.setForeColor(Qt::black);

    for (const FixedBlock& f : kFixed)
        m.Block_Type(f.block) = f.type;
    for (const FixedBlock& f : kFixed)
        s.print(f.captionAt.x(), f.captionAt.y(), QString::fromUtf8(f.caption));
    for (const FixedBlock& f : kFixed) {
        Image& img = Block_IMAGE(f.icon);
        img.setPicture(icon(m.Block_Type(f.block)));
        img.setVisible(true);
        img.move(20, f.top);
    }

    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const int p = (c - 1) * kRows + r + 1;
            Image& img = Block_IMAGE(p + 8);
            const int type = m.Block_Type(p);
            if (type < 1) {
                img.setVisible(false);
                continue;
            }
            img.setPicture(icon(type));
            img.setVisible(true);
            img.move(c * kCell + 20, r * kCell + 64);
        }
    }

    s.setForeColor(QColor(0, 0, 255));
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const int p = (c - 1) * kRows + r + 1;
            const int y = m.Block_Type(p) >= 1 ? r * kCell + 51 : r * kCell + 74;
            s.print(c * kCell + 30, y, blockNumberText(p));
        }
    }
}

} // namespace tolmar
