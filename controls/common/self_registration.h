#pragma once
// Registration of the classes a control library serves, into the registry folder.
#include "controls/common/registry.h"

#include <QFileInfo>
#include <dlfcn.h>
#include <initializer_list>

namespace tolmar::controls {

// Absolute path of the shared library that holds the given address.
inline QString libraryPathOf(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

inline std::uint32_t registerClasses(std::initializer_list<const ClassDescription*> classes,
                                     const void* addressInLibrary)
{
    const QString library = libraryPathOf(addressInLibrary);
    if (library.isEmpty())
        return kRegistrationFailed;
    const QString folder = registryFolder();
    for (const ClassDescription* c : classes)
        if (!writeRecord(folder, *c, library, nullptr))
            return kRegistrationFailed;
    return kOk;
}

inline std::uint32_t unregisterClasses(std::initializer_list<const ClassDescription*> classes)
{
    const QString folder = registryFolder();
    for (const ClassDescription* c : classes)
        if (!removeRecord(folder, QString::fromLatin1(c->classId), nullptr))
            return kRegistrationFailed;
    return kOk;
}

} // namespace tolmar::controls
