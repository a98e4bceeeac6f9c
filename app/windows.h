#pragma once
#include "platform/window_registry.h"

#include <vector>

namespace tolmar {

struct AppState;
class Config_SCADA;
class Reporter;

class ALGORITM_Step;
class Config_Project;
class Coord_Setka;
class Debug_ALG;
class Find_GRAFIK_DATA;
class Find_JURNAL_DATA;
class GO;
class GRAFIK_sheet;
class Go_Jurnal;
class Grafik_NEW_Z7_IO;
class Input_Output_Block;
class JURNAL_sheet;
class Line_Rep;
class Name_sobytie;
class Num_Net_Z7;
class Object;
class Rep_Grafik;
class Rep_Image;
class Rep_Par;
class Rep_form;
class Report;
class SIMULIATOR;
class Set_SP_US1;
class Tablycia;
class Text_Input;

// One window of the catalogue: an opener that cannot be left out of it.
template <class W>
struct Listed : WindowOpener<W> {
    Listed() = delete;
    Listed(WindowOpener<W> opener) : WindowOpener<W>(opener) {}
};

// What the window factories build windows from: the program's state and services, and
// the main window, which exists before any window of the catalogue.
struct WindowServices {
    AppState& state;
    Reporter& reporter;   // shows what the windows tell and ask
    Config_SCADA& main;
};

// Every secondary window, each registered once in a registry with its factory and reached
// through its typed opener; a factory hands its window the openers of the windows it
// opens. Built in place: the factories refer to the catalogue itself.
struct WindowCatalogue {
    // Registers every window in `registry`; `services` must outlive the registry's windows.
    WindowCatalogue(WindowRegistry& registry, const WindowServices& services);
    WindowCatalogue(const WindowCatalogue&) = delete;
    WindowCatalogue& operator=(const WindowCatalogue&) = delete;

    Listed<Config_Project> configProject;
    Listed<GO> trendGo;
    Listed<Go_Jurnal> journalGo;
    Listed<Set_SP_US1> setPoint;
    Listed<Input_Output_Block> inspector;
    Listed<Report> report;
    Listed<Find_GRAFIK_DATA> trendFind;
    Listed<Find_JURNAL_DATA> journalFind;
    Listed<Name_sobytie> signalName;
    Listed<JURNAL_sheet> journal;
    Listed<GRAFIK_sheet> trend;
    Listed<Rep_Image> repImage;
    Listed<Line_Rep> lineRep;
    Listed<Rep_form> reportForm;
    Listed<Rep_Par> repPar;
    Listed<Text_Input> textInput;
    Listed<ALGORITM_Step> algTrace;
    Listed<SIMULIATOR> simulator;
    Listed<Debug_ALG> algDebug;
    Listed<Object> object;
    Listed<Grafik_NEW_Z7_IO> oscilloscope;
    Listed<Num_Net_Z7> netNumber;
    Listed<Rep_Grafik> repGrafik;
    Listed<Tablycia> tablycia;
    Listed<Coord_Setka> coordSetka;

    // The windows the main window unloads when the program ends, in that order; the others
    // go with the windows that opened them.
    std::vector<FormOpener> atExit() const;
    // Unloads those windows, in that order.
    void unloadAtExit() const;

private:
    WindowServices s_;
};

} // namespace tolmar
