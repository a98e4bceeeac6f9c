/*
 * Builds the Index fault message from the table name, the bad index and its bounds, then throws
 * it.
 */
#include "fault.h"

namespace tolmar {

void throwIndexFault(const char* table, long long index, long long lo, long long hi)
{
    throw Fault(Fault::Kind::Index, std::string("Index ") + std::to_string(index) + " outside " + table +
                                        "(" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
}

} // namespace tolmar
