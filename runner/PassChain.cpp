#include <string>

#include "runner/PassChain.h"

#include "app/Resolutions.h"
#include "app/Unit1.h"
#include "runner/LaunchScript.h"
#include "sys/Files.h"

namespace fw {

namespace {
constexpr int kLastResolution = static_cast<int>(kResolutionCount) - 1;
}  // namespace

std::string StoppedText(const std::string& cause) { return "The benchmark stopped: " + cause; }

std::string UnknownWidthText(const std::string& width, const std::string& iniPath) {
    return StoppedText("the game left the width \"" + width + "\" in " + iniPath +
                       ", which is none of the five resolutions.");
}

std::string NoResolutionLeftText(const std::string& width, int passesLeft) {
    return StoppedText("no ticked resolution is left after the " + width + " pass, yet " +
                       std::to_string(passesLeft) + (passesLeft == 1 ? " pass remains." : " passes remain."));
}

void TForm1::RunPass640() { StartPassFrom(0); }
void TForm1::RunPass800() { StartPassFrom(1); }
void TForm1::RunPass1024() { StartPassFrom(2); }
void TForm1::RunPass1280() { StartPassFrom(3); }
void TForm1::RunPass1600() { StartPassFrom(4); }

bool TForm1::StartPassFrom(int index) {
    for (int i = index; i <= kLastResolution; ++i) {
        if (res.Checked(static_cast<size_t>(i))) return RunPass(i);
    }
    return false;
}

bool TForm1::RunPass(int index) {
    const Resolution& resolution = kResolutions[static_cast<size_t>(index)];
    SetStatus(state.RendererName + resolution.statusText);
    Repaint();

    const std::string script = state.SystemDir + kLaunchScriptName;
    if (sys::FileExists(script)) {
        if (sys::Status s = sys::RemoveFile(script); !s) {
            EndBenchmark(StoppedText(s.message()));
            return false;
        }
    }
    Memo1.Clear();

    if (!state.GameIni || !state.UserIni) {
        EndBenchmark(StoppedText("no configuration files were chosen."));
        return false;
    }
    for (sys::IniFile* ini : {&*state.GameIni, &*state.UserIni}) {
        sys::Status s = ini->WriteString(kViewportSection, kViewportXKey, resolution.widthText);
        if (s) s = ini->WriteString(kViewportSection, kViewportYKey, resolution.heightText);
        if (!s) {
            EndBenchmark(StoppedText(s.message()));
            return false;
        }
    }

    if (sys::Status s = WriteLaunchScript(); !s) {
        EndBenchmark(StoppedText(s.message()));
        return false;
    }
    AddPassHeading(index);
    Pause(kPauseBeforeRun);

    record::Pass started;
    started.resolution = static_cast<size_t>(index);
    started.start = services_.clock->Now();
    if (sys::Status s = services_.launcher->Run(script, state.SystemDir); !s) {
        EndBenchmark(StoppedText(s.message()));
        return false;
    }
    startedPass_ = started;
    return true;
}

void TForm1::EndBenchmark(const std::string& status) {
    lastBenchmark.ended = services_.clock->Now();
    lastBenchmark.stopped = status;
    SetStatus(status);
    HidePanel.SetVisible(false);
    Repaint();
}

void TForm1::cp1Terminate(unsigned long /*exitCode: a failed game run shows in its log*/) {
    if (closed_) return;
    state.CurrentResolution =
        state.GameIni ? state.GameIni->ReadString(kViewportSection, kViewportXKey, state.CurrentResolution)
                      : state.CurrentResolution;

    const int ended = ResolutionIndexOfWidth(state.CurrentResolution);
    if (ended < 0) {
        EndBenchmark(UnknownWidthText(state.CurrentResolution, state.GameIni ? state.GameIni->Path() : ""));
        return;
    }

    ++state.PassesDone;
    if (state.LogsCleared) ReadPassResults();
    const bool passesRemain = state.PassesDone != state.ResolutionCount;

    if (ended < kLastResolution && passesRemain) {
        if (!state.CancelRequested) SetStatus(kStatusSuccess);
        Pause(kPauseAfterPass);
        Repaint();
        // A click on Cancel made during the pass or the pause takes effect here.
        services_.host->ProcessMessages();
        if (closed_) return;
        Pause(kPauseBeforeNextPass);
        if (state.CancelRequested) {
            EndBenchmark(kStatusInterrupted);
            return;
        }
        if (!StartPassFrom(ended + 1) && HidePanel.Visible()) {
            EndBenchmark(NoResolutionLeftText(state.CurrentResolution, state.ResolutionCount - state.PassesDone));
        }
        return;
    }

    if (ended == kLastResolution) {
        if (!state.CancelRequested) SetStatus(kStatusSuccess);
        Repaint();
    }
    if (!passesRemain && state.LogsCleared) {
        HidePanel.SetVisible(false);
        SetStatus(kStatusSuccess);
        Repaint();
        FinishReport();
    } else if (passesRemain) {
        // The 1600 pass ended, but the count says more should have run: nothing can follow it.
        EndBenchmark(NoResolutionLeftText(state.CurrentResolution, state.ResolutionCount - state.PassesDone));
    }
}

void TForm1::RzButton3Click() {
    state.CancelRequested = true;
    SetStatus(kStatusInterrupted);
    RzButton3.SetEnabled(false);
    Repaint();
}

}  // namespace fw
