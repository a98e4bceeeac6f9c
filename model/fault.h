#pragma once
#include <stdexcept>
#include <string>

namespace tolmar {

// The one typed fault of the program: a bad index, an out-of-range conversion,
// a bad value from a file, netlist, cell or controller.
class Fault : public std::runtime_error {
public:
    enum class Kind { Index, Overflow, BadValue, File };

    Fault(Kind kind, const std::string& message)
        : std::runtime_error(message), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

[[noreturn]] void throwIndexFault(const char* table, long long index, long long lo, long long hi);

} // namespace tolmar
