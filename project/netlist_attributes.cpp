#include "netlist_compiler.h"

namespace tolmar {

// Attribute step of one present block. Attribute position p of block b is item
// cx.state.Attr_Start(b) + p (cx.item()); Attr_Start(b) = 0 means the block has no
// attribute items. Cells and texts go relative to Block_Base(b) / Block_Text_Base(b).
void compileBlockAttributes(NetlistCompilation& cx, int b)
{
    (void)b;
    cx.state.Attr_Pos = 0;
    cx.state.Attr_Text_Pos = 0;
}

} // namespace tolmar
