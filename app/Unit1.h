// TForm1: the main window's logic. It holds the state of every control (FormControls.h), the
// window's own state (BenchState.h), and all event handlers; it has no window code of its own.
// ui/MainWindow shows it in real Win32 controls and forwards the user's events to the handlers
// below. A benchmark is the engine's (engine/BenchmarkEngine.h), which the form drives and whose
// events it shows, as the command line does.
//
// The handlers, by file:
//   app/Unit1.cpp            construction, the status line and message box, the context menu
//                            (Mailtome1Click, SiteLink1Click)
//   app/StartupShutdown.cpp  FormCreate, FormClose: the settings file read and written, the game
//                            taken from it, what benchmarks generated removed at close
//   app/FormChoices.cpp      the settings file's choices into the controls and back
//   app/FormLocate.cpp       Button1Click, FindFile3FileMatch, FindFile3SearchFinish
//   app/FormPickers.cpp      the pickers beside the path boxes, RzToolButton2Click
//   app/FormBenchmark.cpp    Plan, Button2Click, RzButton3Click, cp1Terminate, renderChange, and
//                            the engine's events shown in the controls
//
// How a failure reaches the user: whatever ends or stops a benchmark run is said in the status
// line (Label4), so that an unattended run never waits for someone; a failure while setting up
// (a configuration file or the settings file that cannot be written, a custom file that is
// missing, a registry path that cannot be used, a report that had to go elsewhere) is told in
// one message box with the system's reason (ShowMessage).
#pragma once

#include <string>

#include "app/BenchState.h"
#include "app/FormControls.h"
#include "engine/BenchmarkEngine.h"
#include "engine/Progress.h"
#include "sys/Services.h"

namespace fw {

// Status texts of the status line, exactly as shown (the "&&" shows as one "&"); those of a
// benchmark are the engine's (engine/EngineTexts.h).
inline constexpr const char* kStatusStepOne =
    "   Step one: search UT 2004 Demo!  Please click the 'Find UT 2004 Demo' button!";
inline constexpr const char* kStatusFound = " *** We found it !  Step two: set the parameters && bench ! ***";
inline constexpr const char* kStatusSearching = "*** Searching... Please wait ! *** ";
inline constexpr const char* kStatusNotFound =
    "We don't found it!  Please install UT 2004 Demo!  NOT Ready to bench!";

inline constexpr int kLabel4StartLeft = 8;
inline constexpr int kLabel4FoundLeft = 37;

// The window caption: "Framewright - " + web address + " v0.99.6".
std::string FormCaption();

class TForm1 : private BenchmarkListener {
public:
    // Every service must be given (the window host may be replaced later by the window).
    explicit TForm1(sys::Services services);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // --- Controls (state only; see FormControls.h) ---
    CheckListState demolist;
    CheckBoxState custompipa;
    EditState demoedit;
    EditState ut04demopath;
    EditState resultspathedit;
    ComboState render;
    CheckListState res;
    RadioGroupState detailgroup;
    EditState custedit;
    ButtonState RzButton1;  // "Find UT 2004 Demo !"
    ButtonState RzButton2;  // "Benchmark !"
    ButtonState RzButton3;  // "Cancel Benchmark !"
    LabelState Label4;      // the status text
    PanelState HidePanel;   // covers the controls while a benchmark runs
    // Below the Cancel button while a benchmark runs: its game runs done, and where it stands
    // ("Pass 2 of 3 (1024 x 768), demo 4 of 10, about 6 min left").
    ProgressBarState ProgressBar1;
    LabelState ProgressLine1;

    // The shared open-file dialog's state: it keeps its file name from one use to the next.
    struct OpenDialogState {
        std::string Filter;
        std::string FileName;
    } RzOpenDialog1;

    BenchState state;

    // --- Form events ---
    void FormCreate();
    void FormClose();

    // --- Event handlers ---
    void Button1Click();   // "Find UT 2004 Demo !"
    void Button2Click();   // "Benchmark !"
    void RzButton3Click(); // "Cancel Benchmark !"
    void cp1Terminate(unsigned long exitCode);
    void renderChange();
    void ut04demopathButtonClick();
    void custeditButtonClick();
    void demoeditButtonClick();
    void resultspatheditButtonClick();
    void RzToolButton2Click();
    void FindFile3FileMatch(const std::string& folder, const std::string& fileName);
    void FindFile3SearchFinish();
    void Mailtome1Click();
    void SiteLink1Click();

    // Sets the status line; the found text also moves the label to its found position.
    void SetStatus(const std::string& text);
    // The modal message box with one OK button, owned by the window.
    void ShowMessage(const std::string& text);

    // What "Benchmark !" would run now, from the controls.
    BenchmarkPlan Plan() const;
    BenchmarkEngine& Engine() { return engine_; }
    sys::Services& services() { return services_; }

private:
    // --- What the engine tells (BenchmarkListener) ---
    void StatusChanged(const std::string& text) override { SetStatus(text); }
    void Message(const std::string& text) override { ShowMessage(text); }
    void CustomDemoMissing() override;
    void PassStarted(std::size_t resolution) override;
    void GameRunEnded(const GameRunEnd& end) override;
    void PassesOver() override;
    void ReportSaved(const std::string& path) override;
    void Ended(const BenchmarkEnd&) override {}

    // The game at a stored executable path, taken as found.
    void TakeStoredGame(const std::string& exePath);
    // The game's folders below `gameDir`.
    void SetGameFolders(const std::string& gameDir);
    // Clears the game's logs unless another session holds the game.
    void ClearLogsUnlessHeld();
    void Repaint();
    void* OwnerWindow() { return services_.host->Handle(); }
    // Tells the user, once per run, that the settings file cannot be written.
    void ReportSettingsWrite(const sys::Status& status);
    // Shows the shared open dialog; a confirmed file becomes its file name.
    void ShowOpenDialog(const char* filter);

    sys::Services services_;
    BenchmarkEngine engine_;
    bool closed_ = false;  // after FormClose no launcher event is handled
    bool settingsWriteReported_ = false;
    int searchMatches_ = 0;  // matches reported by the running drive search
    BenchmarkProgress progress_;
    // Shows the progress in ProgressBar1 and ProgressLine1.
    void ShowProgress();
};

}  // namespace fw
