// Entry points of the Signal library.
#include "controls/common/self_registration.h"
#include "controls/signal/signal_control.h"

#include <cstring>

using namespace tolmar;

namespace {

QWidget* createSignal(QWidget* parent)
{
    return new Signal(parent);
}

} // namespace

extern "C" {

Q_DECL_EXPORT std::uint32_t DllRegisterServer()
{
    return controls::registerClasses({&controls::kSignalClass},
                                     reinterpret_cast<const void*>(&DllRegisterServer));
}

Q_DECL_EXPORT std::uint32_t DllUnregisterServer()
{
    return controls::unregisterClasses({&controls::kSignalClass});
}

Q_DECL_EXPORT std::uint32_t DllGetClassObject(const char* classId, controls::CreateInstanceFn* create)
{
    if (!classId || !create || QUuid::fromString(QLatin1String(classId)) !=
                                   QUuid::fromString(QLatin1String(controls::kSignalClassId)))
        return controls::kClassNotAvailable;
    *create = &createSignal;
    return controls::kOk;
}

Q_DECL_EXPORT std::uint32_t DllCanUnloadNow()
{
    return Signal::liveInstances() == 0 ? controls::kOk : controls::kNotNow;
}

} // extern "C"
