/*
 * Draws and manages a scrolling table whose cells live in one row-major vector. Sizes are kept in
 * twips and turned into pixels only for layout and painting. reshape is the one place that
 * rebuilds the storage and re-clamps the fixed counts, the current cell and the scroll position,
 * so every setter that changes the shape goes through it. The scroll bar values are row and column
 * indexes, not pixels. updateScrollBars sets their ranges, and the syncing_ flag keeps
 * scrollContentsBy from taking back values the code set itself. colX and rowY place cells after
 * scrolling, and cellRect, cellAt and paintEvent all build on them.
 */
#include "platform/grid.h"

#include "model/fault.h"
#include "platform/painter_target.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tolmar {

namespace {

// Turns pixel widths back into twips in fitColWidth and setFormatString.
constexpr int TwipsPerPixel = 15;
constexpr int DefaultColWidth = 960;
// Lowest default row height, in twips.
constexpr int MinRowHeight = 240;
constexpr int TextPadding = 3;   // pixels between a cell's edge and its text
// Largest rows times columns that reshape accepts.
constexpr int MaxCells = 1 << 22;
constexpr Qt::Alignment DefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Builds the storage for the default 2×2 grid; until this call cells_ is empty.
    reshape(rows_, cols_);
}

void Grid::checkRow(int row) const
{
    if (row < 0 || row >= rows_)
        throwIndexFault("Grid row", row, 0, rows_ - 1);
}

void Grid::checkCol(int col) const
{
    if (col < 0 || col >= cols_)
        throwIndexFault("Grid column", col, 0, cols_ - 1);
}

void Grid::check(int row, int col) const
{
    checkRow(row);
    checkCol(col);
}

void Grid::reshape(int rows, int cols)
{
    // The product is taken in long long, so two large counts cannot overflow int before the
    // comparison.
    if (rows < 0 || cols < 0 || (long long)rows * cols > MaxCells)
        throw Fault(Fault::Kind::BadValue, "grid of " + std::to_string(rows) + " x " + std::to_string(cols) + " cells");
    std::vector<CellData> cells(std::size_t(rows) * cols);
    // Copies the overlap of the old and new shapes. at() still uses the old column count here
    // because cols_ has not changed yet. The size check skips reading while cells_ is still empty,
    // as on the constructor's call.
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            if (std::size_t(r) * cols_ + c < cells_.size())
                cells[std::size_t(r) * cols + c] = std::move(at(r, c));
    cells_ = std::move(cells);
    rows_ = rows;
    cols_ = cols;
    // New entries start at -1, the default; shrinking drops the trailing ones.
    colWidths_.resize(cols, -1);
    colAlign_.resize(cols, -1);
    rowHeights_.resize(rows, -1);
    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, cols_);
    // With 2 rows both fixed, the bounds are min(2, 1) = 1 and 1, so row_ becomes 1 although it is
    // fixed. With 0 rows it ends at -1 or 0.
    row_ = std::clamp(row_, std::min(fixedRows_, rows_ - 1), std::max(0, rows_ - 1));
    col_ = std::clamp(col_, std::min(fixedCols_, cols_ - 1), std::max(0, cols_ - 1));
    // Sizes may have changed, so the scroll ranges and the scroll position are recomputed before
    // repainting.
    updateScrollBars();
    viewport()->update();
}

void Grid::setRows(int rows)
{
    reshape(rows, cols_);
}

void Grid::setCols(int cols)
{
    reshape(rows_, cols);
}

void Grid::setFixedRows(int n)
{
    if (n < 0 || n > rows_)
        throwIndexFault("Grid fixed rows", n, 0, rows_);
    fixedRows_ = n;
    // Calls reshape only to re-clamp the current cell and the scroll range against the new fixed
    // count; the shape stays the same.
    reshape(rows_, cols_);
}

void Grid::setFixedCols(int n)
{
    if (n < 0 || n > cols_)
        throwIndexFault("Grid fixed columns", n, 0, cols_);
    fixedCols_ = n;
    reshape(rows_, cols_);
}

int Grid::colWidth(int col) const
{
    checkCol(col);
    return colWidths_[col] < 0 ? DefaultColWidth : colWidths_[col];
}

void Grid::setColWidth(int col, int twips)
{
    checkCol(col);
    // Negative widths are stored as 0, a column zero pixels wide, because -1 is kept for the
    // default.
    colWidths_[col] = std::max(0, twips);
    updateScrollBars();
    viewport()->update();
}

int Grid::textWidthPx(const QFontMetrics& fm, const QString& text)
{
    // Padding on both sides plus 2 pixels; an empty text needs 0 + 6 + 2 = 8 pixels.
    return fm.horizontalAdvance(text) + 2 * TextPadding + 2;
}

void Grid::fitColWidth(int col, int minTwips)
{
    checkCol(col);
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics plain(font());
    const QFontMetrics bold(boldFont);
    // Widest non-empty text, in pixels. An all-empty column gets minTwips. A 40-pixel text needs
    // 48 pixels, which is 720 twips.
    int px = 0;
    for (int r = 0; r < rows_; ++r) {
        const CellData& d = at(r, col);
        if (!d.text.isEmpty())
            px = std::max(px, textWidthPx(d.bold ? bold : plain, d.text));
    }
    setColWidth(col, std::max(minTwips, px * TwipsPerPixel));
}

int Grid::defaultRowHeight() const
{
    // A font 13 pixels high gives (13 + 2) × 15 = 225 twips, raised to the 240 floor; a font 16
    // pixels high gives 270.
    return std::max(MinRowHeight, (fontMetrics().height() + 2) * TwipsPerPixel);
}

int Grid::rowHeight(int row) const
{
    checkRow(row);
    return rowHeights_[row] < 0 ? defaultRowHeight() : rowHeights_[row];
}

void Grid::setRowHeight(int row, int twips)
{
    checkRow(row);
    rowHeights_[row] = std::max(0, twips);
    updateScrollBars();
    viewport()->update();
}

void Grid::setFormatString(const QString& format)
{
    // "<Name|>Sum;A|B" aligns column 0 left with heading "Name" and column 1 right with "Sum". It
    // puts "A" and "B" in column 0 of rows 1 and 2 when those rows exist.
    const int semi = format.indexOf(QLatin1Char(';'));
    const QString colPart = semi < 0 ? format : format.left(semi);
    const QStringList heads = colPart.split(QLatin1Char('|'));
    // The grid grows to fit more headings but never shrinks for fewer; columns past the headings
    // keep their widths and texts.
    if (heads.size() > cols_)
        setCols(int(heads.size()));
    const QFontMetrics fm(font());
    for (int c = 0; c < heads.size(); ++c) {
        QString h = heads[c];
        if (h.startsWith(QLatin1Char('<')) || h.startsWith(QLatin1Char('^')) || h.startsWith(QLatin1Char('>'))) {
            const QChar a = h[0];
            h.remove(0, 1);
            colAlign_[c] = int(Qt::AlignVCenter
                               | (a == QLatin1Char('<') ? Qt::AlignLeft
                                  : a == QLatin1Char('^') ? Qt::AlignHCenter : Qt::AlignRight));
        }
        if (rows_ > 0)
            at(0, c).text = h;
        // The width is measured in the plain font even for a bold heading, and it replaces any
        // width set before.
        colWidths_[c] = textWidthPx(fm, h) * TwipsPerPixel;
    }
    if (semi >= 0 && cols_ > 0) {
        const QStringList rowHeads = format.mid(semi + 1).split(QLatin1Char('|'));
        // Headings past the last row are dropped.
        for (int i = 0; i < rowHeads.size() && i + 1 < rows_; ++i)
            at(i + 1, 0).text = rowHeads[i];
    }
    updateScrollBars();
    viewport()->update();
}

QString Grid::text(int row, int col) const
{
    check(row, col);
    return at(row, col).text;
}

void Grid::setText(int row, int col, const QString& text)
{
    check(row, col);
    at(row, col).text = text;
    viewport()->update(cellRect(row, col));
}

std::uint32_t Grid::foreColour(int row, int col) const
{
    check(row, col);
    return at(row, col).fore;
}

void Grid::setForeColour(int row, int col, std::uint32_t bgr)
{
    check(row, col);
    // Only the low 24 bits are kept.
    at(row, col).fore = bgr & 0xFFFFFFu;
    viewport()->update(cellRect(row, col));
}

std::uint32_t Grid::backColour(int row, int col) const
{
    check(row, col);
    const auto back = at(row, col).back;
    if (back >= 0)
        return std::uint32_t(back);
    // A cell never given a colour reports the palette's button colour in a fixed row or column and
    // the base colour elsewhere; paintEvent fills with the same.
    return bgrFromColour(palette().color(row < fixedRows_ || col < fixedCols_ ? QPalette::Button : QPalette::Base));
}

void Grid::setBackColour(int row, int col, std::uint32_t bgr)
{
    check(row, col);
    // Masking keeps the value non-negative, so it can never be taken for the -1 default.
    at(row, col).back = bgr & 0xFFFFFFu;
    viewport()->update(cellRect(row, col));
}

bool Grid::bold(int row, int col) const
{
    check(row, col);
    return at(row, col).bold;
}

void Grid::setBold(int row, int col, bool on)
{
    check(row, col);
    at(row, col).bold = on;
    viewport()->update(cellRect(row, col));
}

Qt::Alignment Grid::alignment(int row, int col) const
{
    check(row, col);
    if (at(row, col).align >= 0)
        return Qt::Alignment(at(row, col).align);
    // The cell's own setting wins, then the column's, then left and vertically centred.
    return colAlign_[col] >= 0 ? Qt::Alignment(colAlign_[col]) : DefaultAlignment;
}

void Grid::setAlignment(int row, int col, Qt::Alignment alignment)
{
    check(row, col);
    at(row, col).align = int(alignment);
    viewport()->update(cellRect(row, col));
}

void Grid::setColAlignment(int col, Qt::Alignment alignment)
{
    checkCol(col);
    colAlign_[col] = int(alignment);
    viewport()->update();
}

void Grid::setCurrent(int row, int col)
{
    check(row, col);
    // Setting the same cell again emits nothing.
    if (row == row_ && col == col_)
        return;
    row_ = row;
    col_ = col;
    viewport()->update();
    emit currentChanged(row, col);
}

void Grid::setTopRow(int row)
{
    if (row < 0 || row >= rows_)
        throwIndexFault("Grid top row", row, 0, rows_ - 1);
    // The top row cannot fall into the fixed rows or pass the scroll maximum. With 1 fixed row and
    // a maximum of 6, asking for 9 gives 6 and asking for 0 gives 1.
    const int top = std::clamp(row, fixedRows_, std::max(fixedRows_, verticalScrollBar()->maximum()));
    if (top == topRow_)
        return;
    topRow_ = top;
    // With syncing_ set, scrollContentsBy ignores this change, so scrolled is emitted only once.
    syncing_ = true;
    verticalScrollBar()->setValue(top);
    syncing_ = false;
    viewport()->update();
    emit scrolled();
}

void Grid::setLeftCol(int col)
{
    if (col < 0 || col >= cols_)
        throwIndexFault("Grid left column", col, 0, cols_ - 1);
    const int left = std::clamp(col, fixedCols_, std::max(fixedCols_, horizontalScrollBar()->maximum()));
    if (left == leftCol_)
        return;
    leftCol_ = left;
    syncing_ = true;
    horizontalScrollBar()->setValue(left);
    syncing_ = false;
    viewport()->update();
    emit scrolled();
}

int Grid::colX(int col) const
{
    int x = 0;
    if (col < fixedCols_) {
        for (int c = 0; c < col; ++c)
            x += colPx(c);
        return x;
    }
    // A scrolling column left of the first one shown has no place. Columns right of the viewport
    // still get an x beyond its width.
    if (col < leftCol_)
        return -1;
    for (int c = 0; c < fixedCols_; ++c)
        x += colPx(c);
    for (int c = leftCol_; c < col; ++c)
        x += colPx(c);
    return x;
}

int Grid::rowY(int row) const
{
    int y = 0;
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r)
            y += rowPx(r);
        return y;
    }
    if (row < topRow_)
        return -1;
    for (int r = 0; r < fixedRows_; ++r)
        y += rowPx(r);
    for (int r = topRow_; r < row; ++r)
        y += rowPx(r);
    return y;
}

QRect Grid::cellRect(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return QRect();
    const int x = colX(col);
    const int y = rowY(row);
    if (x < 0 || y < 0)
        return QRect();
    return QRect(x, y, colPx(col), rowPx(row));
}

QPoint Grid::cellAt(const QPoint& pos) const
{
    if (pos.x() < 0 || pos.y() < 0)
        return QPoint(-1, -1);
    // Adds up edges from 0, first over the fixed items and then from the first scrolled item on.
    // It returns the item whose far edge lies past p, or -1 past the last item.
    auto find = [](int p, int fixed, int first, int count, auto size) {
        int edge = 0;
        for (int i = 0; i < fixed; ++i) {
            edge += size(i);
            if (p < edge)
                return i;
        }
        for (int i = first; i < count; ++i) {
            edge += size(i);
            if (p < edge)
                return i;
        }
        return -1;
    };
    const int col = find(pos.x(), fixedCols_, leftCol_, cols_, [this](int c) { return colPx(c); });
    const int row = find(pos.y(), fixedRows_, topRow_, rows_, [this](int r) { return rowPx(r); });
    if (row < 0 || col < 0)
        return QPoint(-1, -1);
    // x is the column and y the row; the mouse handlers pass them on as row = y(), col = x().
    return QPoint(col, row);
}

int Grid::totalWidth() const
{
    int w = 0;
    for (int c = 0; c < cols_; ++c)
        w += colWidth(c);
    return w;
}

int Grid::totalHeight() const
{
    int h = 0;
    for (int r = 0; r < rows_; ++r)
        h += rowHeight(r);
    return h;
}

void Grid::updateScrollBars()
{
    // The last scroll position shows the last row (column) at the bottom (right) edge.
    auto lastStart = [](int fixed, int count, int room, auto size) {
        for (int i = 0; i < fixed; ++i)
            room -= size(i);
        int first = count;
        while (first > fixed && room - size(first - 1) >= 0) {
            room -= size(first - 1);
            --first;
        }
        return std::clamp(first, fixed, std::max(fixed, count - 1));
    };
    const int maxTop = lastStart(fixedRows_, rows_, viewport()->height(), [this](int r) { return rowPx(r); });
    const int maxLeft = lastStart(fixedCols_, cols_, viewport()->width(), [this](int c) { return colPx(c); });
    syncing_ = true;
    verticalScrollBar()->setRange(fixedRows_, std::max(fixedRows_, maxTop));
    // Page steps count rows and columns, since the values are indexes.
    verticalScrollBar()->setPageStep(10);
    horizontalScrollBar()->setRange(fixedCols_, std::max(fixedCols_, maxLeft));
    horizontalScrollBar()->setPageStep(3);
    // The scroll position is pulled back into the new range directly, and the bars are set to
    // match while syncing_ mutes scrollContentsBy.
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, maxTop));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, maxLeft));
    verticalScrollBar()->setValue(topRow_);
    horizontalScrollBar()->setValue(leftCol_);
    syncing_ = false;
}

void Grid::scrollContentsBy(int, int)
{
    // The pixel deltas are ignored; the bar values are read back whole as the first row and column
    // shown.
    if (syncing_)
        return;
    topRow_ = verticalScrollBar()->value();
    leftCol_ = horizontalScrollBar()->value();
    viewport()->update();
    emit scrolled();
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes how many rows fit at the end, so the ranges are recomputed.
    updateScrollBars();
}

void Grid::ensureVisible(int row, int col)
{
    // A row above the top becomes the top. A lower row whose cell has no rectangle or crosses the
    // bottom edge is made the top, up to the scroll maximum. Fixed rows never scroll. Columns
    // follow the same rule.
    if (row >= fixedRows_ && row < topRow_)
        setTopRow(row);
    else if (row >= fixedRows_ && (cellRect(row, col).isEmpty() || cellRect(row, col).bottom() >= viewport()->height()))
        setTopRow(std::min(row, verticalScrollBar()->maximum()));
    if (col >= fixedCols_ && col < leftCol_)
        setLeftCol(col);
    else if (col >= fixedCols_ && (cellRect(row, col).isEmpty() || cellRect(row, col).right() >= viewport()->width()))
        setLeftCol(std::min(col, horizontalScrollBar()->maximum()));
}

void Grid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    // The Dark colour shows past the last row and column.
    p.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    const QColor gridLine = palette().color(QPalette::Mid);
    const int w = viewport()->width();
    const int h = viewport()->height();
    auto paintCell = [&](int r, int c, const QRect& rect) {
        const CellData& d = at(r, c);
        const bool fixed = r < fixedRows_ || c < fixedCols_;
        p.fillRect(rect, colourFromBgr(backColour(r, c)));
        // Fixed cells get a darker line. Each cell draws only its right and bottom edges, and its
        // neighbours supply the others.
        p.setPen(fixed ? palette().color(QPalette::Shadow) : gridLine);
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        if (!d.text.isEmpty()) {
            QFont f = font();
            f.setBold(d.bold);
            p.setFont(f);
            p.setPen(colourFromBgr(d.fore));
            p.drawText(rect.adjusted(TextPadding, 0, -TextPadding, 0), int(alignment(r, c)), d.text);
        }
        if (r == row_ && c == col_ && !fixed) {
            QPen focus(palette().color(QPalette::Text));
            focus.setStyle(Qt::DotLine);
            p.setPen(focus);
            p.drawRect(rect.adjusted(1, 1, -2, -2));
        }
    };
    std::vector<int> visibleRows, visibleCols;
    for (int r = 0; r < fixedRows_; ++r)
        visibleRows.push_back(r);
    // Rows are added from topRow_ while their top edge is inside the viewport, so a partly shown
    // last row is included.
    for (int r = topRow_, y = rowY(topRow_); r < rows_ && y >= 0 && y < h; y += rowPx(r), ++r)
        visibleRows.push_back(r);
    for (int c = 0; c < fixedCols_; ++c)
        visibleCols.push_back(c);
    for (int c = leftCol_, x = colX(leftCol_); c < cols_ && x >= 0 && x < w; x += colPx(c), ++c)
        visibleCols.push_back(c);
    // Scrolling cells first, so that the fixed ones cover any overhang.
    for (int pass = 0; pass < 2; ++pass)
        for (int r : visibleRows)
            for (int c : visibleCols) {
                const bool fixed = r < fixedRows_ || c < fixedCols_;
                // Pass 0 paints the scrolling cells and pass 1 the fixed ones.
                if (fixed == (pass == 1)) {
                    const QRect rect = cellRect(r, c);
                    if (!rect.isEmpty())
                        paintCell(r, c, rect);
                }
            }
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint cell = cellAt(event->position().toPoint());
    // Only a left press on a scrolling cell moves the current cell; outside the cells the -1 fails
    // the test. mouseDown follows any currentChanged.
    if (event->button() == Qt::LeftButton && cell.y() >= fixedRows_ && cell.x() >= fixedCols_)
        setCurrent(cell.y(), cell.x());
    emit mouseDown(event->button(), event->modifiers(), cell.y(), cell.x());
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    emit mouseUp(event->button(), event->modifiers(), cell.y(), cell.x());
    // clicked needs the release inside the viewport, over any cell or none.
    if (event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint()))
        emit clicked();
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    emit mouseMove(event->buttons(), event->modifiers(), cell.y(), cell.x());
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(cell.y(), cell.x());
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // Every key is reported before it is handled, arrows included.
    emit keyPressed(event->key(), event->modifiers(), event->text());
    int r = row_, c = col_;
    switch (event->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    // A move into the fixed area or off the grid is ignored, so the current cell stops at the
    // edge.
    if (r >= fixedRows_ && r < rows_ && c >= fixedCols_ && c < cols_) {
        setCurrent(r, c);
        ensureVisible(r, c);
    }
}

} // namespace tolmar
