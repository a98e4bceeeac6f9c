#pragma once
#include <QAbstractScrollArea>
#include <QString>

#include <cstdint>
#include <vector>

class QFontMetrics;

namespace tolmar {

// A grid of text cells: rows and columns, the first fixedRows() rows and fixedCols()
// columns fixed (grey headings that stay in place while the rest scrolls), column widths
// and row heights in twips (15 to a pixel), per-cell text, colours (&HBBGGRR), bold and
// alignment, a current cell and whole-row scrolling. Cell indexes from 0; a cell outside
// the grid raises Fault.
class Grid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Texts and looks of the cells that remain are kept.
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    // Sets a column just wide enough to show every text in it whole (bold ones in bold),
    // never narrower than minTwips.
    void fitColWidth(int col, int minTwips = 0);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // "head|head|…": the texts of row 0, each column as wide as its text; a leading "<",
    // "^" or ">" aligns that column left, centre or right. After ";" come the texts of
    // column 0 ("|" between them, from row 1).
    void setFormatString(const QString& format);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    std::uint32_t foreColour(int row, int col) const;
    void setForeColour(int row, int col, std::uint32_t bgr);
    std::uint32_t backColour(int row, int col) const;
    void setBackColour(int row, int col, std::uint32_t bgr);
    bool bold(int row, int col) const;
    void setBold(int row, int col, bool on);
    Qt::Alignment alignment(int row, int col) const;
    void setAlignment(int row, int col, Qt::Alignment alignment);
    void setColAlignment(int col, Qt::Alignment alignment);

    // The current cell.
    int row() const { return row_; }
    int col() const { return col_; }
    void setCurrent(int row, int col);

    // First scrolling row and column shown.
    int topRow() const { return topRow_; }
    void setTopRow(int row);
    int leftCol() const { return leftCol_; }
    void setLeftCol(int col);

    // The cell under a point of the viewport; (-1, -1) where there is none.
    QPoint cellAt(const QPoint& pos) const;
    // The cell's rectangle in the viewport (empty when scrolled out of sight).
    QRect cellRect(int row, int col) const;
    // Sum of the column widths and of the row heights, in twips.
    int totalWidth() const;
    int totalHeight() const;

signals:
    // Row and column under the pointer (-1 outside the cells).
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int row, int col);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int row, int col);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int row, int col);
    void clicked();
    void doubleClicked(int row, int col);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void currentChanged(int row, int col);
    void scrolled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct CellData {
        QString text;
        std::uint32_t fore = 0;
        std::int64_t back = -1;   // -1: the default of its kind of cell
        bool bold = false;
        int align = -1;           // -1: the column's
    };

    void check(int row, int col) const;
    void checkRow(int row) const;
    void checkCol(int col) const;
    CellData& at(int row, int col) { return cells_[std::size_t(row) * cols_ + col]; }
    const CellData& at(int row, int col) const { return cells_[std::size_t(row) * cols_ + col]; }
    void reshape(int rows, int cols);
    int defaultRowHeight() const;
    // Pixels a text needs in a cell, padding included.
    static int textWidthPx(const QFontMetrics& fm, const QString& text);
    int colPx(int col) const { return colWidth(col) / 15; }
    int rowPx(int row) const { return rowHeight(row) / 15; }
    // Left edge of a column and top edge of a row in the viewport, after scrolling.
    int colX(int col) const;
    int rowY(int row) const;
    void updateScrollBars();
    void ensureVisible(int row, int col);

    int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
    std::vector<CellData> cells_;
    std::vector<int> colWidths_;    // twips; -1 default
    std::vector<int> rowHeights_;
    std::vector<int> colAlign_;     // Qt::Alignment, -1 default
    int row_ = 1, col_ = 1;
    int topRow_ = 1, leftCol_ = 1;
    bool syncing_ = false;
};

} // namespace tolmar
