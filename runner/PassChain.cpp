/*
 * Runs the ticked resolutions one after another, each pass started by the end of the one before.
 * StartPassFrom finds the next ticked resolution and RunPass sets its size in both ini files,
 * writes the launch script and launches it. Control then returns to the form until cp1Terminate
 * reads the results and either starts the next pass or finishes the report. PassesDone against
 * ResolutionCount tells whether more should follow. Failures in a pass go through StopBenchmark,
 * which keeps what earlier passes measured.
 */
#include "runner/PassChain.h"

#include <string>

#include "app/Resolutions.h"
#include "app/Unit1.h"
#include "results/LogReader.h"
#include "runner/BenchmarkStart.h"
#include "runner/LaunchScript.h"
#include "sys/Files.h"

namespace fw {

namespace {
constexpr int kLastResolution = static_cast<int>(kResolutionCount) - 1;
}  // namespace

std::string StoppedText(const std::string& cause) { return "The benchmark stopped: " + cause; }

std::string UnknownWidthCause(const std::string& width, const std::string& iniPath) {
    return "the game left the width \"" + width + "\" in " + iniPath + ", which is none of the five resolutions.";
}

std::string UnknownWidthText(const std::string& width, const std::string& iniPath) {
    return StoppedText(UnknownWidthCause(width, iniPath));
}

// For width "1024" and one pass left this reads "no ticked resolution is left after the 1024 pass,
// yet 1 pass remains."
std::string NoResolutionLeftCause(const std::string& width, int passesLeft) {
    return "no ticked resolution is left after the " + width + " pass, yet " + std::to_string(passesLeft) +
           (passesLeft == 1 ? " pass remains." : " passes remain.");
}

std::string NoResolutionLeftText(const std::string& width, int passesLeft) {
    return StoppedText(NoResolutionLeftCause(width, passesLeft));
}

// The cause is escaped because it can hold paths and system messages; afterPass goes in as it is,
// so it must be plain text such as a width and height. An empty afterPass means that no pass was
// completed.
std::string StoppedReportLine(const std::string& afterPass, const std::string& cause) {
    const std::string where = afterPass.empty() ? "before its first pass" : "after the " + afterPass + " pass";
    return "<b>The benchmark stopped " + where + ":</b> " + EscapeHtml(cause) + "<br><br>";
}

namespace {
std::string Runs(int n) { return n == 1 ? "1 game run" : std::to_string(n) + " game runs"; }
std::string WasEnded(int n, unsigned limitSeconds) {
    return std::string(n == 1 ? " did" : " did") + " not finish within " + std::to_string(limitSeconds) +
           " seconds and " + (n == 1 ? "was" : "were") + " ended.";
}
}  // namespace

std::string NoFiguresText(const std::string& gameProgram) {
    return "The benchmark ended without results: the game logged no figure. Is " + gameProgram +
           " the game, and does it run?";
}

std::string NoFiguresEndedText(int runsEnded, unsigned limitSeconds) {
    return "The benchmark ended without results: " + Runs(runsEnded) + WasEnded(runsEnded, limitSeconds);
}

std::string RunsEndedText(int runsEnded, unsigned limitSeconds) {
    return "The benchmark ended, but " + Runs(runsEnded) + WasEnded(runsEnded, limitSeconds);
}

std::string ReportNoteLine(const std::string& note) { return "Note: " + EscapeHtml(note) + "<br><br>"; }

// These name a starting point, not a fixed resolution: RunPass1024 with only 1280 ticked from
// there on runs the 1280 pass.
void TForm1::RunPass640() { StartPassFrom(0); }
void TForm1::RunPass800() { StartPassFrom(1); }
void TForm1::RunPass1024() { StartPassFrom(2); }
void TForm1::RunPass1280() { StartPassFrom(3); }
void TForm1::RunPass1600() { StartPassFrom(4); }

// False has two meanings: no ticked resolution from index on, or a pass that could not be
// launched. In the second case StopBenchmark has already hidden the panel, which is how
// cp1Terminate tells them apart.
bool TForm1::StartPassFrom(int index) {
    for (int i = index; i <= kLastResolution; ++i) {
        if (res.Checked(static_cast<size_t>(i))) return RunPass(i);
    }
    return false;
}

// True means that the script was launched, not that the pass is over. Before each false the
// benchmark has already been stopped with its cause, so the caller must not report it again.
bool TForm1::RunPass(int index) {
    const Resolution& resolution = kResolutions[static_cast<size_t>(index)];
    SetStatus(state.RendererName + resolution.statusText);
    Repaint();

    const std::string script = state.SystemDir + kLaunchScriptName;
    if (sys::FileExists(script)) {
        if (sys::Status s = sys::RemoveFile(script); !s) {
            StopBenchmark(s.message());
            return false;
        }
    }
    Memo1.Clear();

    if (!state.GameIni || !state.UserIni) {
        StopBenchmark("no configuration files were chosen.");
        return false;
    }
    // The width written here is also the key to the pass: cp1Terminate reads it back from GameIni
    // to learn which resolution ended. The height is tried only after the width was written.
    for (sys::IniFile* ini : {&*state.GameIni, &*state.UserIni}) {
        sys::Status s = ini->WriteString(kViewportSection, kViewportXKey, resolution.widthText);
        if (s) s = ini->WriteString(kViewportSection, kViewportYKey, resolution.heightText);
        if (!s) {
            StopBenchmark(s.message());
            return false;
        }
    }

    if (sys::Status s = WriteLaunchScript(); !s) {
        StopBenchmark(s.message());
        return false;
    }
    // Taken before the heading is added, so that a failed launch can remove exactly what the
    // heading brought. With 12 lines before and 15 after, the last three are deleted.
    const size_t reportLinesBefore = state.ReportLines.Count();
    AddPassHeading(index);
    Pause(kPauseBeforeRun);

    // A log the system would not let go of still holds earlier blocks: this pass reads only
    // what the game adds after this point.
    passLogOffset_ = sys::FileSize(state.GameDir + kFrameRateLogName).value_or(0);
    // Kept in a local until the launch succeeds, so startedPass_ is not set for a pass that did
    // not start. The start time is taken before the launch, so it cannot fall inside the run.
    record::Pass started;
    started.resolution = static_cast<size_t>(index);
    started.start = services_.clock->Now();
    if (sys::Status s = services_.launcher->Run(script, state.SystemDir); !s) {
        // The heading of a pass that never ran does not belong in the report.
        while (state.ReportLines.Count() > reportLinesBefore) state.ReportLines.Delete(state.ReportLines.Count() - 1);
        StopBenchmark(s.message());
        return false;
    }
    startedPass_ = started;
    if (listener != nullptr) listener->PassStarted(started.resolution);
    return true;
}

// Ends the benchmark without finishing a report. Clearing reportStarted_ makes a later
// StopBenchmark come here too, instead of adding to the abandoned report.
void TForm1::EndBenchmark(const std::string& status) {
    lastBenchmark.ended = services_.clock->Now();
    lastBenchmark.stopped = status;
    reportStarted_ = false;
    SetStatus(status);
    HidePanel.SetVisible(false);
    Repaint();
}

void TForm1::StopBenchmark(const std::string& cause) {
    if (!reportStarted_) {
        EndBenchmark(StoppedText(cause));
        return;
    }
    // What the passes before the stop measured is kept: the report is finished as usual, with
    // a line that says where and why it stopped.
    std::string afterPass;
    if (!lastBenchmark.passes.empty()) {
        const Resolution& r = kResolutions[lastBenchmark.passes.back().resolution];
        // The byte D7 is the multiplication sign in the Windows Western code page, not UTF-8: a
        // pass of width 800 and height 600 gives "800", that byte and "600".
        afterPass = std::string(r.widthText) + "\xD7" + r.heightText;
    }
    // The line has to be added before FinishBenchmarkReport, which adds the notes and hands the
    // report on.
    state.ReportLines.Add(StoppedReportLine(afterPass, cause));
    lastBenchmark.stopped = StoppedText(cause);
    HidePanel.SetVisible(false);
    SetStatus(StoppedText(cause));
    Repaint();
    FinishBenchmarkReport();
}

void TForm1::FinishBenchmarkReport() {
    for (const std::string& note : benchmarkNotes_) state.ReportLines.Add(ReportNoteLine(note));
    // Cleared before the report is finished, so a stop arriving from then on takes the short way
    // through EndBenchmark.
    reportStarted_ = false;
    FinishReport();
}

// Picks one status by weight: no figures at all comes first, then runs ended at the time limit,
// then a kept log, then success. One figure in any pass is enough to leave the first group. With
// no results at all that group is skipped as well, since there is nothing to call empty.
std::string TForm1::EndStatus() const {
    bool anyResult = false;
    bool anyFigure = false;
    for (const record::Pass& pass : lastBenchmark.passes) {
        for (const record::DemoResult& result : pass.results) {
            anyResult = true;
            anyFigure = anyFigure || result.figure.has_value();
        }
    }
    if (anyResult && !anyFigure) {
        if (runsEnded_ > 0) return NoFiguresEndedText(runsEnded_, gameRunLimitSeconds_);
        if (logUnread_) return kNoFiguresLogUnreadText;
        return NoFiguresText(state.SystemDir + kGameProgramName);
    }
    if (runsEnded_ > 0) return RunsEndedText(runsEnded_, gameRunLimitSeconds_);
    if (logKept_) return kLogKeptText;
    return kStatusSuccess;
}

void TForm1::cp1Terminate(unsigned long /*exitCode: a failed game run shows in its log*/) {
    if (closed_) return;
    // The width last known is handed in as the fallback, so a missing key or a missing ini leaves
    // it unchanged.
    state.CurrentResolution =
        state.GameIni ? state.GameIni->ReadString(kViewportSection, kViewportXKey, state.CurrentResolution)
                      : state.CurrentResolution;

    const int ended = ResolutionIndexOfWidth(state.CurrentResolution);
    if (ended < 0) {
        // The pass ran as it was started; what it measured is kept before the benchmark stops.
        if (state.LogsCleared) ReadPassResults();
        StopBenchmark(UnknownWidthCause(state.CurrentResolution, state.GameIni ? state.GameIni->Path() : ""));
        return;
    }

    // Counted before the comparison below: when the second of three passes ends, 2 differs from 3
    // and a pass remains; after the third, none does.
    ++state.PassesDone;
    if (state.LogsCleared) ReadPassResults();
    const bool passesRemain = state.PassesDone != state.ResolutionCount;

    if (ended < kLastResolution && passesRemain) {
        if (!state.CancelRequested) SetStatus(kStatusSuccess);
        Pause(kPauseAfterPass);
        Repaint();
        // A click on Cancel made during the pass or the pause takes effect here.
        services_.host->ProcessMessages();
        // Handling messages can close the form, so the flag is checked again before anything more
        // is started.
        if (closed_) return;
        Pause(kPauseBeforeNextPass);
        if (state.CancelRequested) {
            EndBenchmark(kStatusInterrupted);
            return;
        }
        // The search begins after the resolution that just ended, so the same one is not run
        // twice. A visible panel means that no launch failed, which leaves a missing ticked
        // resolution as the cause.
        if (!StartPassFrom(ended + 1) && HidePanel.Visible()) {
            StopBenchmark(NoResolutionLeftCause(state.CurrentResolution, state.ResolutionCount - state.PassesDone));
        }
        return;
    }

    if (ended == kLastResolution) {
        if (!state.CancelRequested) SetStatus(kStatusSuccess);
        Repaint();
    }
    // Cancel is not asked about here: once the last pass is over there is nothing left to prevent,
    // and its results are still reported.
    if (!passesRemain && state.LogsCleared) {
        HidePanel.SetVisible(false);
        SetStatus(EndStatus());
        Repaint();
        FinishBenchmarkReport();
    } else if (passesRemain) {
        // The 1600 pass ended, but the count says more should have run: nothing can follow it.
        StopBenchmark(NoResolutionLeftCause(state.CurrentResolution, state.ResolutionCount - state.PassesDone));
    }
}

// Only sets the request; the running game is left alone. cp1Terminate acts on it when the pass
// ends and another would follow.
void TForm1::RzButton3Click() {
    state.CancelRequested = true;
    SetStatus(kStatusInterrupted);
    RzButton3.SetEnabled(false);
    Repaint();
}

}  // namespace fw
