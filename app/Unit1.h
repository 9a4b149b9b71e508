// TForm1: the main window's logic. It holds the state of every control (FormControls.h), the
// benchmark state, and all event handlers; it has no window code of its own. ui/MainWindow
// shows it in real Win32 controls and forwards the user's events to the handlers below.
//
// The handlers are implemented next to the subsystem they belong to:
//   app/Unit1.cpp            construction, context menu
//   app/StartupShutdown.cpp  FormCreate, FormClose, and their unattended forms
//   settings/                reading and writing the settings file
//   runner/                  Button2Click, CountSelections, WriteLaunchScript, the passes,
//                            cp1Terminate, RzButton3Click
//   results/                 ClearGameLogs, ReadPassResults, StartReport, AddPassHeading,
//                            FinishReport
//   gameconfig/              PrepareConfigurationSet, ApplyRenderDevice, renderChange
//   discovery/               Button1Click, FindFile3FileMatch, FindFile3SearchFinish,
//                            the path pickers
//
// How a failure reaches the user: whatever ends or stops a benchmark run is said in the status
// line (Label4), so that an unattended run never waits for someone; a failure while setting up
// (a configuration file or the settings file that cannot be written, a custom file that is
// missing, a registry path that cannot be used, a report that had to go elsewhere) is told in
// one message box with the system's reason (ShowMessage).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/BenchState.h"
#include "app/BenchmarkListener.h"
#include "app/FormControls.h"
#include "app/Services.h"
#include "record/Benchmark.h"
#include "sys/TextLines.h"

namespace fw {

namespace settings {
struct Choices;
}

// Status texts of the status line, exactly as shown (the "&&" shows as one "&").
inline constexpr const char* kStatusStepOne =
    "   Step one: search UT 2004 Demo!  Please click the 'Find UT 2004 Demo' button!";
inline constexpr const char* kStatusFound = " *** We found it !  Step two: set the parameters && bench ! ***";
inline constexpr const char* kStatusSearching = "*** Searching... Please wait ! *** ";
inline constexpr const char* kStatusNotFound =
    "We don't found it!  Please install UT 2004 Demo!  NOT Ready to bench!";
inline constexpr const char* kStatusSuccess = "The benchmarking is successfull !";
inline constexpr const char* kStatusInterrupted = "The benchmark interrupted by the user.";

inline constexpr int kLabel4StartLeft = 8;
inline constexpr int kLabel4FoundLeft = 37;

// The window caption: "Framewright - " + web address + " v0.99.6".
std::string FormCaption();

class TForm1 {
public:
    // Every service must be given (the window host may be replaced later by the window).
    explicit TForm1(Services services);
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

    // Hidden text stores: the launch-script buffer and the four configuration templates.
    sys::TextLines Memo1;
    sys::TextLines Memo2;  // game configuration, maximum detail
    sys::TextLines Memo3;  // player configuration, maximum detail
    sys::TextLines Memo4;  // game configuration, minimum detail
    sys::TextLines Memo5;  // player configuration, minimum detail

    // The shared open-file dialog's state: it keeps its file name from one use to the next.
    struct OpenDialogState {
        std::string Filter;
        std::string FileName;
    } RzOpenDialog1;

    BenchState state;

    // What the current (or the last) benchmark measured, for the run record.
    record::Benchmark lastBenchmark;

    // The time limit of each game run, in seconds, when the command line sets one; otherwise the
    // settings file's, or the default (see settings::ReadDemoSecondsLimit).
    std::optional<unsigned> demoSecondsLimit;

    // Told of each pass when set (the command line); the window sets none.
    BenchmarkListener* listener = nullptr;
    // Each benchmark writes its run record beside its report; the command line writes one record
    // for all the benchmarks it runs instead.
    bool writeRunRecord = true;

    // --- Form events ---
    void FormCreate();
    void FormClose();
    // The same for benchmarks run with no window: the choices are given, the settings file is
    // neither read nor written, and the game is the one stored in `choices.gamePath`, if any.
    void StartUnattended(const settings::Choices& choices);
    void EndUnattended();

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

    // --- Methods ---
    void CountSelections();
    sys::Status WriteLaunchScript();  // the failure, if the script cannot be written
    void RunPass640();
    void RunPass800();
    void RunPass1024();
    void RunPass1280();
    void RunPass1600();
    void ClearGameLogs();
    void ReadPassResults();
    void StartReport();
    void AddPassHeading(int resolutionIndex);
    void FinishReport();
    void ApplyRenderDevice();
    void PrepareConfigurationSet();

    // Sets the status line; the found text also moves the label to its found position.
    void SetStatus(const std::string& text);
    // The modal message box with one OK button, owned by the window.
    void ShowMessage(const std::string& text);

    Services& services() { return services_; }

private:
    // The game at a stored executable path, taken as found.
    void TakeStoredGame(const std::string& exePath);
    // What the window's start and its unattended form share: the state a benchmark begins from,
    // and the launcher's events routed to the pass chain.
    void PrepareForBenchmarks();
    // What the close and its unattended form share: no event is handled after it.
    void LetGo();
    void Pause(unsigned ms);
    void Repaint();
    void* OwnerWindow() { return services_.host->Handle(); }
    // Tells the user, once per run, that the settings file cannot be written.
    void ReportSettingsWrite(const sys::Status& status);
    // Shows the shared open dialog; a confirmed file becomes its file name.
    void ShowOpenDialog(const char* filter);
    // Starts the pass of the first ticked resolution at or above `index`; false when none
    // started (nothing ticked there, or the benchmark had to end).
    bool StartPassFrom(int index);
    bool RunPass(int index);
    // Ends a benchmark that cannot go on or was cancelled: the status says why, the window is
    // usable again, no report is written.
    void EndBenchmark(const std::string& status);
    // Stops a benchmark that cannot go on for `cause`: once its report is begun, the passes
    // already read are kept in a finished report that says where and why it stopped.
    void StopBenchmark(const std::string& cause);
    // Adds the notes on what went wrong along the way, then finishes the report.
    void FinishBenchmarkReport();
    // The status at the end of a benchmark that ran all its passes.
    std::string EndStatus() const;
    // Notes a problem that did not stop the benchmark, once, for the report.
    void AddNote(const std::string& note);
    // Notes the choices the benchmark runs with and what it runs on, for its record.
    void NoteChoices();

    Services services_;
    std::optional<record::Pass> startedPass_;  // the pass whose batch runs: its resolution and start
    std::uint64_t passLogOffset_ = 0;          // size of a frame-rate log left over when the pass began
    unsigned gameRunLimitSeconds_ = 0;         // of this benchmark; 0: no limit
    int runsEnded_ = 0;                        // game runs ended at the time limit in this benchmark
    bool logKept_ = false;                     // the frame-rate log could not be deleted after a pass
    bool logUnread_ = false;                   // the frame-rate log of a pass could not be read
    bool reportStarted_ = false;               // the report is begun and its passes may start
    std::vector<std::string> benchmarkNotes_;  // for the report, in the order they arose
    bool closed_ = false;  // after FormClose no launcher event is handled
    bool settingsWriteReported_ = false;
    int searchMatches_ = 0;  // matches reported by the running drive search
};

}  // namespace fw
