/*
 * Sets the two load flags from the parameter and table used flags, where 1 means no slot of that
 * kind is in use.
 */
#include "designer/report_load.h"

namespace tolmar {

bool noteLoadableElements(DesignerTables& d)
{
    // Walks the array's whole index range lo..hi, slot 0 included.
    auto anyUsed = [](const auto& used) {
        for (long long i = used.lo; i <= used.hi; ++i)
            if (used(i) != 0)
                return true;
        return false;
    };
    d.Rep_Load_Par_Done = anyUsed(d.Rep_Parametr_Used) ? 0 : 1;
    d.Rep_Load_No_Tab = anyUsed(d.Rep_Tab_Used) ? 0 : 1;
    return d.Rep_Load_Par_Done == 0 || d.Rep_Load_No_Tab == 0 || d.Rep_Graf_Placed != 0;
}

} // namespace tolmar
