#pragma once

namespace tolmar {

// The entry function `entry` of the program's own module `name` (the shared library
// lib<name>.so): from the process itself when the module is linked in (the tests), else
// from the module beside the program or in its installed module folder, loaded on first
// use. Null when there is none; the reason is written to standard error.
void* programModuleEntry(const char* name, const char* entry);

// The module's interface object that `entry` (a function without arguments) returns.
template <class Module>
const Module* programModule(const char* name, const char* entry)
{
    using Entry = const Module* (*)();
    const auto call = reinterpret_cast<Entry>(programModuleEntry(name, entry));
    return call ? call() : nullptr;
}

} // namespace tolmar
