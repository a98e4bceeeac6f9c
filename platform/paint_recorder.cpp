/*
 * Records drawing calls for tests. Each call appends one Op holding its arguments together with
 * the font, text colour, line width and line style current at that moment. The query methods
 * filter this log.
 */
#include "platform/paint_recorder.h"

namespace tolmar {

void PaintRecorder::text(int x, int y, const QString& text)
{
    Op op;
    op.kind = Kind::Text;
    op.x1 = x;
    op.y1 = y;
    op.colour = textColour_;
    op.width = width_;
    op.style = style_;
    op.font = font_;
    op.text = text;
    ops_.push_back(op);
}

PaintRecorder::Op PaintRecorder::shape(Kind kind, int x1, int y1, int x2, int y2,
                                       std::uint32_t bgr) const
{
    Op op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    // Only the low 24 bits are kept, so 0xFF0000FF is recorded as 0x0000FF, the same way
    // setTextColour stores colours.
    op.colour = bgr & 0xFFFFFFu;
    op.width = width_;
    op.style = style_;
    return op;
}

void PaintRecorder::line(int x1, int y1, int x2, int y2, std::uint32_t bgr)
{
    ops_.push_back(shape(Kind::Line, x1, y1, x2, y2, bgr));
}

void PaintRecorder::box(int x1, int y1, int x2, int y2, std::uint32_t bgr, bool filled)
{
    ops_.push_back(shape(filled ? Kind::FilledBox : Kind::Box, x1, y1, x2, y2, bgr));
}

void PaintRecorder::clear()
{
    // A clear op records no drawing state; its other fields keep their defaults.
    Op op;
    op.kind = Kind::Clear;
    ops_.push_back(op);
}

std::vector<PaintRecorder::Op> PaintRecorder::ofKind(Kind kind) const
{
    std::vector<Op> out;
    for (const Op& op : ops_)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

const PaintRecorder::Op* PaintRecorder::findText(const QString& text) const
{
    for (const Op& op : ops_)
        if (op.kind == Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

} // namespace tolmar
