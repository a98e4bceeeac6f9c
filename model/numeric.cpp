/*
 * Builds the Overflow faults for the inline conversions in numeric.h, which call here only after a
 * range check fails; each function throws and never returns.
 */
#include "numeric.h"
#include "fault.h"

#include <string>

namespace tolmar::numeric_detail {

void throwWholeFault(double v, const char* typeName)
{
    // NaN and both infinities get the not-a-number text here.
    if (!std::isfinite(v))
        throw Fault(Fault::Kind::Overflow, std::string("Overflow: not a number for ") + typeName);
    throw Fault(Fault::Kind::Overflow, std::string("Overflow: ") + std::to_string(v) + " does not fit " + typeName);
}

void throwSingleFault(double v)
{
    if (std::isnan(v))
        throw Fault(Fault::Kind::Overflow, "Overflow: not a number for Single");
    throw Fault(Fault::Kind::Overflow, "Overflow: " + std::to_string(v) + " does not fit Single");
}

} // namespace tolmar::numeric_detail
