/*
 * Registers every secondary window in the window registry with a factory that builds it from the
 * shared AppState, the reporter and the main window, and lists the windows unloaded at exit. A
 * factory can reach other windows of the catalogue through their openers, including ones declared
 * after it. Windows that send requests to another window look that window up once, when they are
 * built, and hold it in a QPointer, so a request made after that window has closed does nothing.
 */
#include "app/windows.h"

#include "app/app_state.h"
#include "app/config_scada.h"
#include "designer/ui/element_dialogs.h"
#include "designer/ui/parameter_dialogs.h"
#include "designer/ui/rep_form.h"
#include "designer/ui/rep_grafik.h"
#include "designer/ui/tablycia.h"
#include "emulator/ui/algoritm_step.h"
#include "emulator/ui/debug_alg.h"
#include "emulator/ui/input_output_block.h"
#include "emulator/ui/simuliator.h"
#include "journal/journal_dialogs.h"
#include "journal/jurnal_sheet.h"
#include "mimic/ui/net_number_window.h"
#include "mimic/ui/set_point_window.h"
#include "platform/tab_control.h"
#include "project/ui/config_project_window.h"
#include "report/report_window.h"
#include "trends/find_grafik_data.h"
#include "trends/go_dialog.h"
#include "trends/grafik_new_z7_io.h"
#include "trends/grafik_sheet.h"

#include <QProgressBar>

namespace tolmar {

namespace {

// What the set-point dialog works on.
ClickModel clickModel(AppState& st)
{
    return ClickModel{st.blocks, st.catalogue, st.run, st.screens, st.project, st.plant, st.clicks};
}

} // namespace

// Of the 25 openers, netNumber, repGrafik, tablycia and coordSetka are left out; netNumber is
// unloaded by the screens when the main window unloads.
std::vector<FormOpener> WindowCatalogue::atExit() const
{
    return {configProject, trendGo,  journalGo, setPoint,   inspector, report,    trendFind,
            journalFind,   signalName, journal, trend,      repImage,  lineRep,   reportForm,
            repPar,        textInput, algTrace, simulator,  algDebug,  object,    oscilloscope};
}

void WindowCatalogue::unloadAtExit() const
{
    for (const FormOpener& w : atExit())
        w.unload();
}

// Each lambda captures this and reads s_ only when it runs; s_ is declared last and so initialized
// after every opener, which holds only because a factory runs at its window's first touch and not
// during this constructor.
WindowCatalogue::WindowCatalogue(WindowRegistry& r, const WindowServices& services)
    : configProject(r.add<Config_Project>([this] {
          Config_SCADA& main = s_.main;
          ConfigProjectTarget target;
          target.window = &main;
          target.surface = &main.surface();
          target.Draw_SCHEMA = [&main] { main.Draw_SCHEMA(); };
          target.run = &s_.state.run;
          target.project = &s_.state.project;
          target.link = &s_.state.link;
          return std::make_unique<Config_Project>(target, s_.reporter);
      })),
      trendGo(r.add<GO>([this] {
          // find can give null; the pointer is taken once, when GO is built, so if the trend
          // window was not open then, this GO's page requests go nowhere even after the trend
          // window opens.
          QPointer<GRAFIK_sheet> window = trend.find();
          return std::make_unique<GO>(s_.state.trends, s_.state.blocks, s_.reporter,
                                      [window](const TrendRequest& page) {
                                          if (window)
                                              window->requestPage(page);
                                      });
      })),
      journalGo(r.add<Go_Jurnal>([this] {
          // As with trendGo: with no journal window at build time, the step requests of this
          // Go_Jurnal are dropped.
          QPointer<JURNAL_sheet> window = journal.find();
          return std::make_unique<Go_Jurnal>(s_.state.journal, [window] {
              if (window)
                  window->requestSteps();
          });
      })),
      setPoint(r.add<Set_SP_US1>([this] { return std::make_unique<Set_SP_US1>(clickModel(s_.state), &s_.main); })),
      inspector(r.add<Input_Output_Block>([this] {
          AppState& st = s_.state;
          return std::make_unique<Input_Output_Block>(st.blocks, st.catalogue, st.run, st.scan, st.alg,
                                                      &s_.main.Block_ImageList, &s_.main, s_.reporter);
      })),
      report(r.add<Report>([this] {
          return std::make_unique<Report>(s_.state.link, s_.state.project, &s_.main, s_.reporter, signalName);
      })),
      trendFind(r.add<Find_GRAFIK_DATA>([this] {
          QPointer<GRAFIK_sheet> window = trend.find();
          // The raw pointer handed over is null when no trend window existed at build time.
          return std::make_unique<Find_GRAFIK_DATA>(s_.state.trends, s_.state.link, s_.reporter, window.data(),
                                                    [window] {
                                                        if (window)
                                                            window->downloadFoundPage();
                                                    });
      })),
      journalFind(r.add<Find_JURNAL_DATA>([this] { return std::make_unique<Find_JURNAL_DATA>(s_.state.journal); })),
      signalName(r.add<Name_sobytie>([this] { return std::make_unique<Name_sobytie>(s_.state.project, report.find()); })),
      journal(r.add<JURNAL_sheet>([this] {
          AppState& st = s_.state;
          JournalDialogs dialogs;
          // The dialogs are opened with the journal window passed as their opener.
          dialogs.showGo = [this](QWidget& opener) -> Form& { return journalGo.show(&opener); };
          dialogs.showFind = [this](QWidget& opener) -> Form& { return journalFind.show(&opener); };
          return std::make_unique<JURNAL_sheet>(st.journal, st.blocks, st.catalogue, &s_.main, s_.reporter, dialogs);
      })),
      trend(r.add<GRAFIK_sheet>([this] {
          AppState& st = s_.state;
          // The four empty fields are the callbacks filled in just below.
          TrendWindowLinks links{st.trends, st.blocks, st.run, st.link, st.project, &s_.main, {}, {}, {}, {}};
          // Unlike find, get yields a reference, so each call reaches the report form's graph and
          // progress bar.
          links.reportGraph = [this]() -> DrawSurface& { return *reportForm.get().Grafik_Rep; };
          links.reportProgressBar = [this]() -> QProgressBar& { return *reportForm.get().ProgressBar_GRAFIK; };
          links.showGo = [this](QWidget& opener) -> Form& { return trendGo.show(&opener); };
          links.showFind = [this](QWidget& opener) -> Form& { return trendFind.show(&opener); };
          return std::make_unique<GRAFIK_sheet>(links, s_.reporter);
      })),
      repImage(r.add<Rep_Image>(
          [this] { return std::make_unique<Rep_Image>(s_.state.designer, &reportForm.get(), s_.reporter); })),
      lineRep(r.add<Line_Rep>(
          [this] { return std::make_unique<Line_Rep>(s_.state.designer, &reportForm.get(), s_.reporter); })),
      reportForm(r.add<Rep_form>([this] {
          AppState& st = s_.state;
          DesignerLinks links{st.designer, st.trends, st.blocks, st.catalogue, st.project, &s_.main};
          // The chart is fetched through trend.get() at each call, not when the report form is
          // built.
          links.trendChart = [this]() -> TrendChart& { return trend.get().chart(); };
          // The designer's helper dialogs are handed over as openers, so the report form opens
          // them on demand.
          links.dialogs = DesignerDialogs{textInput, lineRep, repImage, repPar, coordSetka, repGrafik, tablycia};
          return std::make_unique<Rep_form>(links, s_.reporter);
      })),
      repPar(r.add<Rep_Par>([this] {
          AppState& st = s_.state;
          return std::make_unique<Rep_Par>(st.designer, reportForm.get(), st.blocks, st.catalogue, s_.reporter);
      })),
      textInput(r.add<Text_Input>(
          [this] { return std::make_unique<Text_Input>(s_.state.designer, &reportForm.get(), s_.reporter); })),
      algTrace(r.add<ALGORITM_Step>([this] { return std::make_unique<ALGORITM_Step>(s_.state.alg); })),
      simulator(r.add<SIMULIATOR>([this] {
          return std::make_unique<SIMULIATOR>(s_.state.plant, s_.state.project, s_.reporter, object);
      })),
      algDebug(r.add<Debug_ALG>(
          [this] { return std::make_unique<Debug_ALG>(s_.state.alg, s_.state.algBreakpoint); })),
      object(r.add<Object>([] { return std::make_unique<Object>(); })),
      oscilloscope(r.add<Grafik_NEW_Z7_IO>([this] {
          AppState& st = s_.state;
          return std::make_unique<Grafik_NEW_Z7_IO>(st.ioGraf, st.scan.IO_Record, st.blocks, st.project, &s_.main,
                                                    s_.reporter);
      })),
      netNumber(r.add<Num_Net_Z7>([this] {
          // The tab control is watched through a QPointer; once it is gone, the current tab reads
          // as -1.
          QPointer<TabControl> tabs = s_.main.SCADA_SSTab;
          return std::make_unique<Num_Net_Z7>(
              s_.state.screens, [tabs] { return tabs ? tabs->tab() : -1; }, &s_.main);
      })),
      repGrafik(r.add<Rep_Grafik>(
          [this] { return std::make_unique<Rep_Grafik>(s_.state.designer, reportForm.get(), s_.reporter); })),
      tablycia(r.add<Tablycia>(
          [this] { return std::make_unique<Tablycia>(s_.state.designer, reportForm.get(), s_.reporter); })),
      coordSetka(r.add<Coord_Setka>(
          [this] { return std::make_unique<Coord_Setka>(s_.state.designer, reportForm.get(), s_.reporter); })),
      s_(services)
{
}

} // namespace tolmar
