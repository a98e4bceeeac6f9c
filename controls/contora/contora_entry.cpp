// Entry points of the Contora library.
#include "controls/common/self_registration.h"
#include "controls/contora/contora_control.h"

#include <cstring>

using namespace tolmar;

namespace {

// The factory handed out by DllGetClassObject. The widget belongs to the given parent, if there is
// one.
QWidget* createContora(QWidget* parent)
{
    return new Contora(parent);
}

} // namespace

extern "C" {

Q_DECL_EXPORT std::uint32_t DllRegisterServer()
{
    // An address inside this library lets dladdr find the library's own file, which becomes the
    // Library path in the record.
    return controls::registerClasses({&controls::kContoraClass},
                                     reinterpret_cast<const void*>(&DllRegisterServer));
}

Q_DECL_EXPORT std::uint32_t DllUnregisterServer()
{
    return controls::unregisterClasses({&controls::kContoraClass});
}

Q_DECL_EXPORT std::uint32_t DllGetClassObject(const char* classId, controls::CreateInstanceFn* create)
{
    // Identifiers are compared as GUIDs, so braces and letter case do not matter. Null arguments
    // are refused.
    if (!classId || !create || QUuid::fromString(QLatin1String(classId)) !=
                                   QUuid::fromString(QLatin1String(controls::kContoraClassId)))
        return controls::kClassNotAvailable;
    *create = &createContora;
    return controls::kOk;
}

Q_DECL_EXPORT std::uint32_t DllCanUnloadNow()
{
    return Contora::liveInstances() == 0 ? controls::kOk : controls::kNotNow;
}

} // extern "C"
