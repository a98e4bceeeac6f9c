/*
 * Checks, on the fully assembled and shown main window, how the program's dialogs and secondary
 * windows are parented and how its save commands name and write files. DialogReporter lets each
 * test pick between real boxes and file, colour and font dialogs, which the parenting test needs
 * on screen, and scripted answers that the save test feeds through scripted(). The ProgramDialogs
 * fixture works in a fresh temporary folder and brings a program window up and active before
 * acting on it. Both tests walk a table of cases and undo each one before the next, so one case's
 * window never counts as another's.
 */
#include "designer/ui/element_dialogs.h"
#include "designer/ui/rep_form.h"
#include "emulator/ui/simuliator.h"
#include "journal/jurnal_sheet.h"
#include "main_window_rig.h"
#include "mimic/ui/mimic_screens.h"
#include "model/catalogue.h"
#include "platform/desktop_dialogs.h"
#include "platform/desktop_reporter.h"
#include "platform/file_dialog.h"
#include "report/report_window.h"
#include "trends/grafik_new_z7_io.h"
#include "trends/grafik_sheet.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace tolmar;
using tolmar::test::MainWindowRigOf;

namespace {

// Records the messages; asks in real boxes and dialogs until a test scripts the answers.
class DialogReporter : public RecordingReporter {
public:
    // A fresh script: each question and dialog takes the next answer given after this.
    RecordingReporter& scripted()
    {
        // The flag is never cleared, so after the first call every later question and dialog of
        // this reporter stays scripted; each call also drops the answers left over from the
        // previous script.
        scripted_ = true;
        answers.clear();
        files.answers.clear();
        choices.colours.clear();
        choices.fonts.clear();
        // cleared() is RecordingReporter's; its result is returned so a caller can push answers
        // straight away.
        return cleared();
    }

protected:
    void ask(const QuestionRequest& request, std::function<void(Answer)> done) override
    {
        // Unscripted, questions go to real message boxes, which show up as top-level widgets the
        // parenting test can find.
        if (scripted_)
            RecordingReporter::ask(request, std::move(done));
        else
            boxes_.askQuestion(request, std::move(done));
    }
    void chooseFile(FilePurpose purpose, QWidget* parent, const OpenFileRequest& request, const QString& proposed,
                    std::function<void(const QString&)> chosen) override
    {
        // The same choice for file dialogs: unscripted, a real file dialog is shown with the given
        // parent.
        if (scripted_)
            RecordingReporter::chooseFile(purpose, parent, request, proposed, std::move(chosen));
        else
            showFileDialog(purpose, parent, request, proposed, std::move(chosen));
    }
    void chooseColour(QWidget* parent, std::uint32_t initial,
                      std::function<void(std::optional<std::uint32_t>)> chosen) override
    {
        // Colour choices follow the same rule as file dialogs.
        if (scripted_)
            RecordingReporter::chooseColour(parent, initial, std::move(chosen));
        else
            showColourDialog(parent, initial, std::move(chosen));
    }
    void chooseFont(QWidget* parent, const FontChoice& start, FontDialogKind kind,
                    std::function<void(std::optional<FontChoice>)> chosen) override
    {
        // Font choices follow the same rule as file dialogs.
        if (scripted_)
            RecordingReporter::chooseFont(parent, start, kind, std::move(chosen));
        else
            showFontDialog(parent, start, kind, std::move(chosen));
    }

private:
    bool scripted_ = false;
    // Shows the real question boxes while the reporter is not scripted.
    DesktopReporter boxes_;
};

std::set<QWidget*> shownWindows()
{
    // A snapshot of the visible top-level widgets; the difference between the snapshots taken
    // before and after an action gives the windows that action opened.
    std::set<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.insert(w);
    return shown;
}

// What a window is called in a failure: a window's name, or a Qt dialog's class.
std::string nameOf(const QWidget* w)
{
    // A null widget is named "none" so a failure message can still be built.
    if (!w)
        return "none";
    // Qt's own dialogs carry no object name, so their class name is used; the cases match on names
    // such as "QFileDialog" and "QMessageBox".
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name.toStdString();
}

// The top-level window whose native window is `handle`.
std::string ownerName(const QWindow* handle)
{
    // The null check inside the loop keeps a null handle from matching a widget that has no native
    // window yet.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (handle && w->windowHandle() == handle)
            return nameOf(w);
    // A native window that belongs to no top-level widget is reported as "another window", a null
    // one as "none".
    return handle ? "another window" : "none";
}

} // namespace

// The assembled program shown, its current folder a fresh one.
class ProgramDialogs : public ::testing::Test, protected MainWindowRigOf<DialogReporter> {
protected:
    ProgramDialogs()
    {
        // The toolbar is shown separately because the trend window case opens through a toolbar
        // button.
        w->show();
        w->Toolbar1->show();
        // File dialogs and saves start in the temporary folder, so nothing is written to the
        // folder the tests were run from.
        QDir::setCurrent(dir.path());
    }
    // Restores the folder captured in `previous`.
    ~ProgramDialogs() override { QDir::setCurrent(previous); }

    // A window of the program, loaded and shown over the main window, enabled and active.
    template <class T>
    void bringUp(const WindowOpener<T>& window)
    {
        // The form is shown only if hidden, then enabled and activated. The wait fails the case,
        // naming the window, if it does not become the active window, since the checks that follow
        // expect dialogs to open from it.
        Form& f = window.get();
        if (!f.isVisible())
            window.show();
        f.setEnabled(true);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&f] { return QApplication::activeWindow() == &f; })) << window.name();
    }
    template <class T>
    T& at(const WindowOpener<T>& window)
    {
        // The form itself, for calling its handlers directly; unlike bringUp, it is not shown or
        // activated.
        return window.get();
    }
    const WindowCatalogue& catalogue() const { return *program.windows; }

    // Captured during member initialization, before the constructor body changes the current
    // folder.
    QString previous = QDir::currentPath();
    QTemporaryDir dir;
    // An alias of the fixture's reporter, typed as the base class to read its recorded messages.
    RecordingReporter& messages = reporter;
};

// Every dialog and secondary window the program opens is transient for the window it opened
// from, and of a window type that window managers keep above that window.
TEST_F(ProgramDialogs, EveryDialogIsKeptAboveTheWindowThatOpenedIt)
{
    // Blocks 5 and 1 are placed so the flowchart-file and block-inspector cases, which pass 5 + 8
    // and 1 + 8, act on real blocks.
    place(5, ALG, 100);
    place(1, A_I, 10);
    struct Opened {
        const char* window;   // the new window's name, or the Qt dialog's class
        // Looked up when the case is checked rather than when the table is built, because a form
        // exists only after its window is loaded.
        std::function<QWidget*()> owner;
    };
    struct Case {
        const char* what;
        std::function<void()> open;
        std::vector<Opened> expected;
        // Left empty, the loop activates the main window instead.
        std::function<void()> opener = {};   // brings the opener up first; the main window when none
    };
    QWidget* main = w.get();
    auto form = [this](auto window) {
        // Turns a WindowCatalogue member pointer into a lookup of that window's current form; the
        // lookup is null while the window is not loaded, which the owner check catches.
        return std::function<QWidget*()>([this, window] { return static_cast<QWidget*>((catalogue().*window).find()); });
    };
    // The main window exists for the whole test, so its lookup just returns the saved pointer.
    auto mainWindow = std::function<QWidget*()>([main] { return main; });
    // Each case names the action and, for every window it must open, the window's name and the
    // window it must be transient for.
    const Case cases[] = {
        // The main window's.
        {"project file", [&] { w->menus().item("mnuLoad").trigger(); }, {{"QFileDialog", mainWindow}}},
        {"flowchart file", [&] { program.commands->Block_IMAGE_RightPress(5 + 8); }, {{"QFileDialog", mainWindow}}},
        {"settings", [&] { w->menus().item("mnuNastrojki").trigger(); }, {{"Config_Project", mainWindow}}},
        {"trend page file",
         [&] { w->menus().item("mnuGRAFIK").trigger(); },
         {{"GRAFIK_sheet", mainWindow}, {"QFileDialog", form(&WindowCatalogue::trend)}}},
        {"journal page file",
         [&] { w->menus().item("mnuJurnalOpen").trigger(); },
         {{"JURNAL_sheet", mainWindow}, {"QFileDialog", form(&WindowCatalogue::journal)}}},
        {"journal", [&] { w->menus().item("mnuJurnal").trigger(); }, {{"JURNAL_sheet", mainWindow}}},
        {"trend window", [&] { program.commands->Toolbar1_ButtonClick(6); }, {{"GRAFIK_sheet", mainWindow}}},
        {"plant simulator", [&] { w->menus().item("mnu_SIMULIATOR").trigger(); }, {{"SIMULIATOR", mainWindow}}},
        {"debugger", [&] { w->menus().item("mnuDebug").trigger(); }, {{"Debug_ALG", mainWindow}}},
        {"trace", [&] { w->menus().item("mnuStep_ALGORITM").trigger(); }, {{"ALGORITM_Step", mainWindow}}},
        {"oscilloscope", [&] { w->menus().item("mnuOsc").trigger(); }, {{"Grafik_NEW_Z7_IO", mainWindow}}},
        {"report form", [&] { w->menus().item("mnuReportList").trigger(); }, {{"Rep_form", mainWindow}}},
        {"Excel report", [&] { w->menus().item("mnuReportEXCEL").trigger(); }, {{"Report", mainWindow}}},
        {"block inspector", [&] { program.commands->Block_IMAGE_Click(1 + 8); }, {{"Input_Output_Block", mainWindow}}},
        {"set-point", [&] { program.screens->openSetPointDialog("5"); }, {{"Set_SP_US1", mainWindow}}},
        {"controller number", [&] { program.screens->SCADA_SSTab_DblClick(); }, {{"Num_Net_Z7", mainWindow}}},
        // The trend window's.
        {"trend go-to", [&] { at(catalogue().trend).Grafik_GO_Click(); }, {{"GO", form(&WindowCatalogue::trend)}}, [&] { bringUp(catalogue().trend); }},
        {"trend date search",
         [&] { at(catalogue().trend).Image4_Click(); },
         {{"Find_GRAFIK_DATA", form(&WindowCatalogue::trend)}}, [&] { bringUp(catalogue().trend); }},
        {"trend open", [&] { at(catalogue().trend).LOAD_Click(); }, {{"QFileDialog", form(&WindowCatalogue::trend)}}, [&] { bringUp(catalogue().trend); }},
        {"trend save", [&] { at(catalogue().trend).SAVE_Click(); }, {{"QFileDialog", form(&WindowCatalogue::trend)}}, [&] { bringUp(catalogue().trend); }},
        // The journal's.
        {"journal go-to",
         [&] { at(catalogue().journal).Jurnal_GO_Click(); },
         {{"Go_Jurnal", form(&WindowCatalogue::journal)}}, [&] { bringUp(catalogue().journal); }},
        {"journal date search",
         [&] { at(catalogue().journal).Image4_Click(); },
         {{"Find_JURNAL_DATA", form(&WindowCatalogue::journal)}}, [&] { bringUp(catalogue().journal); }},
        {"journal save",
         [&] { at(catalogue().journal).SAVE_Click(); },
         {{"QFileDialog", form(&WindowCatalogue::journal)}}, [&] { bringUp(catalogue().journal); }},
        // The Excel report's.
        {"report signal", [&] { at(catalogue().report).mnuName_Click(); }, {{"Name_sobytie", form(&WindowCatalogue::report)}}, [&] { bringUp(catalogue().report); }},
        {"report open", [&] { at(catalogue().report).mnuLoad_Click(); }, {{"QFileDialog", form(&WindowCatalogue::report)}}, [&] { bringUp(catalogue().report); }},
        {"report save", [&] { at(catalogue().report).mnuSave_Click(); }, {{"QFileDialog", form(&WindowCatalogue::report)}}, [&] { bringUp(catalogue().report); }},
        // The plant simulator's.
        {"plant picture", [&] { at(catalogue().simulator).mnuSCHEMA_Click(); }, {{"Object", form(&WindowCatalogue::simulator)}}, [&] { bringUp(catalogue().simulator); }},
        {"plant open", [&] { at(catalogue().simulator).mnuLoad_Click(); }, {{"QFileDialog", form(&WindowCatalogue::simulator)}}, [&] { bringUp(catalogue().simulator); }},
        {"plant save", [&] { at(catalogue().simulator).mnuSave_Click(); }, {{"QFileDialog", form(&WindowCatalogue::simulator)}}, [&] { bringUp(catalogue().simulator); }},
        // The oscilloscope's.
        {"oscilloscope open",
         [&] { at(catalogue().oscilloscope).mnuOpen_Click(); },
         {{"QFileDialog", form(&WindowCatalogue::oscilloscope)}}, [&] { bringUp(catalogue().oscilloscope); }},
        {"oscilloscope save",
         [&] { at(catalogue().oscilloscope).mnuSave_Click(); },
         {{"QFileDialog", form(&WindowCatalogue::oscilloscope)}}, [&] { bringUp(catalogue().oscilloscope); }},
        {"oscilloscope background",
         [&] { at(catalogue().oscilloscope).Grafik_K3_DblClick(); },
         {{"QColorDialog", form(&WindowCatalogue::oscilloscope)}}, [&] { bringUp(catalogue().oscilloscope); }},
        {"oscilloscope channel colour",
         [&] { at(catalogue().oscilloscope).OFF_ON_IO_DblClick(3); },
         {{"QColorDialog", form(&WindowCatalogue::oscilloscope)}}, [&] { bringUp(catalogue().oscilloscope); }},
        {"oscilloscope question",
         [&] { at(catalogue().oscilloscope).mnuDelGraf_Click(); },
         {{"QMessageBox", form(&WindowCatalogue::oscilloscope)}}, [&] { bringUp(catalogue().oscilloscope); }},
        // The report-form designer's.
        {"form open", [&] { at(catalogue().reportForm).mnu_open_Click(); }, {{"QFileDialog", form(&WindowCatalogue::reportForm)}}, [&] { bringUp(catalogue().reportForm); }},
        {"form save", [&] { at(catalogue().reportForm).nmu_save_rep_Click(); }, {{"QFileDialog", form(&WindowCatalogue::reportForm)}}, [&] { bringUp(catalogue().reportForm); }},
        {"parameter", [&] { at(catalogue().reportForm).Rep_parametr_DblClick(0); }, {{"Rep_Par", form(&WindowCatalogue::reportForm)}}, [&] { bringUp(catalogue().reportForm); }},
        {"grid step", [&] { at(catalogue().reportForm).mnuCoordNet_Click(); }, {{"Coord_Setka", form(&WindowCatalogue::reportForm)}}, [&] { bringUp(catalogue().reportForm); }},
        {"text", [&] { at(catalogue().reportForm).Label1_DblClick(0); }, {{"Text_Input", form(&WindowCatalogue::reportForm)}}, [&] { bringUp(catalogue().reportForm); }},
        {"line", [&] { at(catalogue().reportForm).Line_1_DblClick(0); }, {{"Line_Rep", form(&WindowCatalogue::reportForm)}}, [&] { bringUp(catalogue().reportForm); }},
        {"picture", [&] { at(catalogue().reportForm).Image_Rep_DblClick(0); }, {{"Rep_Image", form(&WindowCatalogue::reportForm)}}, [&] { bringUp(catalogue().reportForm); }},
        {"table", [&] { at(catalogue().reportForm).MSFlexGrid1_DblClick(0); }, {{"Tablycia", form(&WindowCatalogue::reportForm)}}, [&] { bringUp(catalogue().reportForm); }},
        {"graph", [&] { at(catalogue().reportForm).Grafik_Rep_DblClick(); }, {{"Rep_Grafik", form(&WindowCatalogue::reportForm)}}, [&] { bringUp(catalogue().reportForm); }},
        {"form question", [&] { at(catalogue().reportForm).MnuRepLoadZ7_Click(); }, {{"QMessageBox", form(&WindowCatalogue::reportForm)}}, [&] { bringUp(catalogue().reportForm); }},
        // The designer dialogs' own.
        {"text font",
         [&] {
             // Two steps: the text dialog opens over the report form, then its font dialog opens
             // over the text dialog, so two fresh windows are expected, each with its own owner.
             at(catalogue().reportForm).Label1_DblClick(0);
             at(catalogue().textInput).Font_Text_Click();
         },
         {{"Text_Input", form(&WindowCatalogue::reportForm)}, {"QDialog", form(&WindowCatalogue::textInput)}}, [&] { bringUp(catalogue().reportForm); }},
        {"line colour",
         [&] {
             // Two steps again: the line dialog over the form, then its colour dialog over the
             // line dialog.
             at(catalogue().reportForm).Line_1_DblClick(0);
             at(catalogue().lineRep).Color_Line_Rep_Click();
         },
         {{"Line_Rep", form(&WindowCatalogue::reportForm)}, {"QColorDialog", form(&WindowCatalogue::lineRep)}}, [&] { bringUp(catalogue().reportForm); }},
        {"picture file",
         [&] {
             // Two steps again: the picture dialog over the form, then its file dialog over the
             // picture dialog.
             at(catalogue().reportForm).Image_Rep_DblClick(0);
             at(catalogue().repImage).Load_Control_GIF_Click();
         },
         {{"Rep_Image", form(&WindowCatalogue::reportForm)}, {"QFileDialog", form(&WindowCatalogue::repImage)}}, [&] { bringUp(catalogue().reportForm); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case's modal dialog may have disabled the main window; each case starts with
        // it enabled.
        w->setEnabled(true);
        if (c.opener) {
            c.opener();
        } else {
            w->activateWindow();
            // Without an opener, the main window must be active before acting, so a dialog
            // parented to the active window is parented to it.
            EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w.get(); }));
        }
        const std::set<QWidget*> before = shownWindows();
        c.open();
        std::vector<QWidget*> fresh;
        for (QWidget* shown : shownWindows())
            if (!before.count(shown))
                fresh.push_back(shown);
        // The count must match exactly: any extra window, such as a stray message box, fails the
        // case before the names are checked.
        ASSERT_EQ(fresh.size(), c.expected.size());
        for (const Opened& e : c.expected) {
            QWidget* found = nullptr;
            // Matched by nameOf; if two fresh windows share a name, the last one found is checked.
            for (QWidget* f : fresh)
                if (nameOf(f) == e.window)
                    found = f;
            ASSERT_NE(found, nullptr) << e.window;
            QWidget* owner = e.owner();
            ASSERT_NE(owner, nullptr) << e.window;
            // A shown top-level widget should have a native window; this is asserted before its
            // transient parent is read.
            ASSERT_NE(found->windowHandle(), nullptr);
            // Parenting is compared on the native windows, where window managers apply it. On
            // failure, the message names the actual parent, the expected owner and the active
            // window.
            EXPECT_EQ(found->windowHandle()->transientParent(), owner->windowHandle())
                << e.window << " over " << ownerName(found->windowHandle()->transientParent()) << ", not "
                << nameOf(owner) << "; active: " << nameOf(QApplication::activeWindow());
            // Besides the parent, the window type must be Dialog or Tool, the types the opening
            // comment says window managers keep above their parent.
            EXPECT_TRUE(found->windowType() == Qt::Dialog || found->windowType() == Qt::Tool) << e.window;
        }
        // Qt's dialogs are cancelled, the program's windows unloaded.
        for (QWidget* f : fresh)
            if (auto* d = qobject_cast<QDialog*>(f))
                d->reject();
        // The program's own windows are unloaded after Qt's dialogs are rejected, so nested cases
        // close the inner dialog first.
        for (QWidget* f : fresh)
            if (auto* form = qobject_cast<Form*>(f))
                form->unload();
        // Flushes the deletions queued by unloading, so the next case's before-snapshot and owner
        // lookups see none of these windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every save dialog proposes its name with the filter's extension and writes the chosen name
// with it; the written file's folder becomes the current one, and a failed save leaves the
// current folder where it was.
TEST_F(ProgramDialogs, EverySaveWritesTheNameWithItsExtension)
{
    // Most proposed names in the cases are built from this project name.
    state->project.Project_Name = QStringLiteral("Сушарка зерна");
    // The first save in each case goes into this subfolder, so moving the current folder can be
    // seen.
    ASSERT_TRUE(QDir(dir.path()).mkdir("saved"));
    const QString saved = QDir(dir.path()).absoluteFilePath("saved");
    struct Case {
        const char* what;
        std::function<void()> bringUpWindow;
        std::function<void()> save;
        const char* proposed;   // null: any name with the extension
        const char* extension;
    };
    const Case cases[] = {
        {"plant table", [&] { bringUp(catalogue().simulator); }, [&] { at(catalogue().simulator).mnuSave_Click(); }, "Сушарка зерна.obs", "obs"},
        {"trend page", [&] { bringUp(catalogue().trend); }, [&] { at(catalogue().trend).SAVE_Click(); }, nullptr, "grf"},
        {"oscilloscope", [&] { bringUp(catalogue().oscilloscope); }, [&] { at(catalogue().oscilloscope).mnuSave_Click(); },
         "Сушарка зерна.grf", "grf"},
        {"journal page", [&] { bringUp(catalogue().journal); }, [&] { at(catalogue().journal).SAVE_Click(); }, "Журнал подій .jur",
         "jur"},
        {"report settings", [&] { bringUp(catalogue().report); }, [&] { at(catalogue().report).mnuSave_Click(); }, "Сушарка зерна.rep", "rep"},
        {"report form", [&] { bringUp(catalogue().reportForm); }, [&] { at(catalogue().reportForm).nmu_save_rep_Click(); }, "Сушарка зерна.ref", "ref"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window is brought up first, then the folder is reset, because the previous case's
        // successful save moved the current folder to `saved`.
        c.bringUpWindow();
        QDir::setCurrent(dir.path());
        // Cleared so the empty-messages check sees only this case's messages.
        messages.messages.clear();
        const QString ext = QString::fromLatin1(c.extension);
        {
            RecordingReporter& questions = reporter.scripted();
            OpenFileScript& files = questions.files;
            // Only the oscilloscope asks a question here; in the other cases this answer is left
            // unused and dropped by the next scripted().
            questions.answers.push_back(Answer::Yes);   // the oscilloscope's question
            // A name without an extension: the save must add the filter's extension.
            files.answer(saved + "/rec1");
            c.save();
            // Each save opens exactly one file dialog, whose proposed name is recorded.
            ASSERT_EQ(files.proposedNames.size(), 1u);
            if (c.proposed) {
                EXPECT_EQ(files.proposedNames[0], QString::fromUtf8(c.proposed));
            }
            EXPECT_TRUE(files.proposedNames[0].endsWith("." + ext)) << files.proposedNames[0].toStdString();
            EXPECT_TRUE(QFile::exists(saved + "/rec1." + ext));
            // The bare name must not be written alongside the one with the extension.
            EXPECT_FALSE(QFile::exists(saved + "/rec1"));
            // A successful save moves the current folder to the folder of the written file.
            EXPECT_EQ(QDir::currentPath(), saved);
            // gtest streams this message only when the check fails, that is when there is a
            // message, so messages[0] exists whenever it is read.
            EXPECT_TRUE(messages.messages.empty()) << messages.messages[0].text.toStdString();
        }
        // A name that ends in the extension already is kept; a folder that is not there fails
        // the save and the current folder stays.
        {
            // A new script for two saves: one Yes and one file name for each, used in order.
            RecordingReporter& questions = reporter.scripted();
            OpenFileScript& files = questions.files;
            questions.answers.push_back(Answer::Yes);
            questions.answers.push_back(Answer::Yes);
            // The extension is already there in upper case; it is kept as given and not added a
            // second time.
            files.answer(saved + "/REC2." + ext.toUpper());
            // A folder that does not exist, so the second save fails.
            files.answer(dir.path() + "/missing/rec3");
            c.save();
            EXPECT_TRUE(QFile::exists(saved + "/REC2." + ext.toUpper()));
            EXPECT_FALSE(QFile::exists(saved + "/REC2." + ext.toUpper() + "." + ext));
            c.save();
            // The failed save must report a message and leave the current folder where REC2's save
            // put it.
            EXPECT_FALSE(messages.messages.empty()) << "a failed save says so";
            EXPECT_EQ(QDir::currentPath(), saved);
        }
    }
    // The oscilloscope's question is asked about the name that is written.
    EXPECT_EQ(state->ioGraf.IO_Graf_Path, dir.path() + "/missing/rec3.grf");
}
