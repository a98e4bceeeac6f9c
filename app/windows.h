#pragma once
#include "platform/window_registry.h"

#include <QPointer>
#include <QString>
#include <QStringList>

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
class Jurnal_ALARM_ON;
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
class Vent;

// A row of the catalogue as the program sees it: the window's name and caption, and
// whether the main window unloads it by name when the program ends.
struct WindowRow {
    QString name;
    QString caption;
    bool atExit = true;
};

// One window of the catalogue: an opener that cannot be left out of it.
template <class W>
struct Listed : WindowOpener<W> {
    Listed() = delete;
    Listed(WindowOpener<W> opener) : WindowOpener<W>(opener) {}
};

// Every secondary window, each reached through its typed opener. The first rows are
// unloaded in this order when the program ends; the dialogs after them are not.
struct WindowCatalogue {
    Listed<Config_Project> configProject;
    Listed<GO> trendGo;
    Listed<Go_Jurnal> journalGo;
    Listed<Vent> vent;
    Listed<Set_SP_US1> setPoint;
    Listed<Input_Output_Block> inspector;
    Listed<Report> report;
    Listed<Jurnal_ALARM_ON> alarms;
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
    // Not unloaded by name at exit.
    Listed<Num_Net_Z7> netNumber;
    Listed<Rep_Grafik> repGrafik;
    Listed<Tablycia> tablycia;
    Listed<Coord_Setka> coordSetka;

    std::vector<WindowRow> rows;      // every window, in the order of the members above
    WindowRegistry* registry = nullptr;

    // The names of the windows the main window unloads when the program ends, in order.
    QStringList exitOrder() const;
    // Unloads those windows, in that order.
    void unloadAtExit() const;
    // A window's caption (empty for a name that is not in the catalogue).
    QString caption(const QString& name) const;
};

// What the window factories build windows from: the program's state and services. The
// catalogue and the main window are filled in once they exist; factories run later.
struct WindowServices {
    AppState& state;
    Reporter& reporter;                       // shows what the windows tell and ask
    QPointer<Config_SCADA> main;             // the main window while it lives
    const WindowCatalogue* windows = nullptr; // the openers of the windows a window opens
};

// Registers every window of the catalogue in `registry`, each with its factory over
// `services` (which must outlive the registry's windows), and returns the openers.
WindowCatalogue registerWindows(WindowRegistry& registry, WindowServices& services);

} // namespace tolmar
