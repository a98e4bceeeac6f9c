#pragma once
// Class identifiers, names and entry-point types of the display-control libraries.
#include <cstdint>

class QWidget;

namespace tolmar::controls {

// Results of the library entry points.
inline constexpr std::uint32_t kOk = 0;
inline constexpr std::uint32_t kNotNow = 1;
inline constexpr std::uint32_t kClassNotAvailable = 0x80040111u;
inline constexpr std::uint32_t kRegistrationFailed = 0x80040201u;

// Makes a new instance (not yet initialised or restored) as a child of parent.
using CreateInstanceFn = QWidget* (*)(QWidget* parent);

// The four entry points every control library exports with C linkage.
using RegisterServerFn = std::uint32_t (*)();
using UnregisterServerFn = std::uint32_t (*)();
using GetClassObjectFn = std::uint32_t (*)(const char* classId, CreateInstanceFn* create);
using CanUnloadNowFn = std::uint32_t (*)();

inline constexpr char kRegisterServer[] = "DllRegisterServer";
inline constexpr char kUnregisterServer[] = "DllUnregisterServer";
inline constexpr char kGetClassObject[] = "DllGetClassObject";
inline constexpr char kCanUnloadNow[] = "DllCanUnloadNow";

// What the registry records of one creatable class.
struct ClassDescription {
    const char* classId;
    const char* progId;
    const char* className;
    const char* typeLibId;
    const char* typeLibName;
    const char* typeLibHelp;
    const char* typeLibVersion;
    const char* defaultInterface;
    const char* defaultInterfaceId;
    const char* eventInterface;
    const char* eventInterfaceId;
};

inline constexpr char kSignalClassId[] = "{BADA702D-D272-413D-A913-633D342C0535}";
inline constexpr char kContoraClassId[] = "{D0728BCC-CEDE-49CF-8144-223EAF854389}";

// Dispatch numbers of the properties the host sets.
inline constexpr std::uint32_t kSignalForeColor = 0x68030000u;
inline constexpr std::uint32_t kSignalBorder_Style = 0x68030001u;
inline constexpr std::uint32_t kSignalType_Signal = 0x68030002u;
inline constexpr std::uint32_t kContoraShape = 0x68030000u;
inline constexpr std::uint32_t kContoraBorderColor = 0x68030001u;
inline constexpr std::uint32_t kContoraBorderWidth = 0x68030002u;

inline constexpr ClassDescription kSignalClass{
    kSignalClassId, "Signal_Z7.Signal", "Signal",
    "{7DAC2230-F5A3-4E22-99AE-587D42045D34}", "Signal_Z7", "Signal_Z7", "1.0",
    "_Signal", "{F6D41BB5-B0B4-4BC6-BE8D-12DAA8D91B4D}",
    "__Signal", "{C4650576-93B1-4EFA-899C-3E57E9C8C99A}"};

inline constexpr ClassDescription kContoraClass{
    kContoraClassId, "Contora1.Contora", "Contora",
    "{EC489975-8DA6-4158-B1FB-A44CFB388FB6}", "Contora1", "Contora1", "1.0",
    "_Contora", "{8E8BFB0C-1A58-465D-9115-DCC163FE5176}",
    "__Contora", "{83EB2F91-861C-48D1-95E0-26BA4EFDE260}"};

} // namespace tolmar::controls
