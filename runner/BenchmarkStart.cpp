/*
 * Starts a benchmark on a button click: resets the run's state, counts what is ticked, checks the
 * folders, puts the exec scripts in place, prepares the configuration, opens the report and starts
 * the first pass. Each early return hides the panel, directly or through EndBenchmark, so the form
 * becomes usable again. The resolution count made here is what the pass chain later compares with
 * the passes done to find the end.
 */
#include "runner/BenchmarkStart.h"

#include "app/Renderers.h"
#include "app/Unit1.h"
#include "results/Report.h"
#include "runner/LaunchScript.h"
#include "runner/PassChain.h"
#include "sys/Files.h"

namespace fw {

std::string MissingFolderText(const std::string& folder) {
    return "Nothing was started: the folder " + folder + " does not exist.";
}

namespace {

// Writes an exec script unless one exists: edits made to it by hand survive.
sys::Status ProvideExecScript(const std::string& path, const char* text) {
    if (sys::FileExists(path)) return sys::Status::Ok();
    return sys::WriteFileReplacing(path, text);
}

}  // namespace

// Adds to the counters without clearing them, so the caller must zero them first. The custom demo
// counts only when its path is filled in, ticked and names an existing file: two ticked demos and
// a valid custom one give 3.
void TForm1::CountSelections() {
    for (size_t i = 0; i < res.Count(); ++i) {
        if (res.Checked(i)) ++state.ResolutionCount;
    }
    for (size_t i = 0; i < demolist.Count(); ++i) {
        if (demolist.Checked(i)) ++state.DemoCount;
    }
    if (!demoedit.Text().empty() && custompipa.Checked() && sys::FileExists(demoedit.Text())) {
        ++state.DemoCount;
    }
}

void TForm1::NoteChoices() {
    record::Choices& c = lastBenchmark.choices;
    c.renderer = render.Text();
    // The index is negative when no level is selected; the check keeps it from becoming a huge
    // size_t, and the choice is noted as empty text.
    const int detail = detailgroup.ItemIndex();
    c.detail = detail >= 0 ? detailgroup.Items()[static_cast<size_t>(detail)] : std::string();
    c.customIniPath = detail == kDetailCustom ? custedit.Text() : std::string();
    c.botCount = state.BotCount;
    for (size_t i = 0; i < kDemoCount; ++i) c.demos[i] = demolist.Checked(i);
    for (size_t i = 0; i < kResolutionCount; ++i) c.resolutions[i] = res.Checked(i);
}

void TForm1::Button2Click() {
    HidePanel.SetVisible(true);
    state.CancelRequested = false;
    RzButton3.SetEnabled(true);
    Repaint();

    sys::Clock& clock = *services_.clock;
    // One clock reading serves the stamp, the report's file name and the record, so they cannot
    // disagree by a second.
    state.StartTime = clock.Now();
    state.StartDate = state.StartTime;
    const std::string timeText = clock.LongTimeText(*state.StartTime);
    state.StartStamp = clock.ShortDateText(*state.StartDate) + " " + timeText;
    state.StartTimeText = ReportTimeText(timeText);

    state.ResolutionCount = 0;
    state.DemoCount = 0;
    state.PassesDone = 0;
    state.SetupFailed = false;

    lastBenchmark = record::Benchmark{};
    lastBenchmark.started = *state.StartTime;
    startedPass_.reset();

    ClearGameLogs();
    CountSelections();
    // With no demo or no resolution ticked there is nothing to run; the click ends here before any
    // script or configuration is touched.
    if (state.DemoCount == 0 || state.ResolutionCount == 0) {
        HidePanel.SetVisible(false);
        return;
    }

    // The tool creates none of the game's folders; a start without them could only fail later.
    for (const std::string* folder : {&state.SystemDir, &state.StuffDir}) {
        if (!sys::DirectoryExists(*folder)) {
            EndBenchmark(MissingFolderText(*folder));
            return;
        }
    }

    const std::string script = state.SystemDir + kLaunchScriptName;
    if (sys::FileExists(script)) {
        if (sys::Status s = sys::RemoveFile(script); !s) {
            EndBenchmark(StoppedText(s.message()));
            return;
        }
    }
    for (auto [name, text] : {std::pair{kBotmatchExecName, kBotmatchExecText}, std::pair{kFlybyExecName, kFlybyExecText}}) {
        if (sys::Status s = ProvideExecScript(state.StuffDir + name, text); !s) {
            EndBenchmark(StoppedText(s.message()));
            return;
        }
    }

    PrepareConfigurationSet();
    NoteChoices();
    Pause(kPauseAfterSetup);
    StartReport();

    // WriteLaunchScript reads this box and tick again for each pass. The message leaves the box
    // non-empty, so clearing the tick is what keeps it from being taken for a demo's path.
    // CountSelections has already left such a demo out.
    if (!demoedit.Text().empty() && !sys::FileExists(demoedit.Text())) {
        custompipa.SetChecked(false);
        demoedit.SetText(kCustomDemoMissing);
    }

    if (state.SetupFailed) {
        HidePanel.SetVisible(false);
        return;
    }
    StartPassFrom(0);
}

}  // namespace fw
