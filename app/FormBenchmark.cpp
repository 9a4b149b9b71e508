// "Benchmark !" and what follows it: the plan made from the controls, the engine's events shown
// in them, Cancel, and the renderer's choice of detail levels.
#include "app/Unit1.h"
#include "engine/BenchmarkStart.h"
#include "engine/EngineTexts.h"
#include "game/Renderers.h"
#include "settings/SettingsFile.h"

namespace fw {

BenchmarkPlan TForm1::Plan() const {
    BenchmarkPlan plan;
    for (size_t i = 0; i < kDemoCount; ++i) plan.demos[i] = demolist.Checked(i);
    for (size_t i = 0; i < kResolutionCount; ++i) plan.resolutions[i] = res.Checked(i);
    plan.customDemoPath = demoedit.Text();
    plan.customDemoTicked = custompipa.Checked();
    plan.renderer = render.ItemIndex();
    plan.detail = detailgroup.ItemIndex();
    plan.customIniPath = custedit.Text();
    plan.botCount = state.BotCount;
    plan.gameDir = state.Game.root;
    // The marker stands for the game's own results folder.
    const std::string& results = resultspathedit.Text();
    plan.resultsFolder = results == settings::kResultsPathMarker ? std::string() : results;
    plan.demoSecondsLimit =
        state.SettingsIni ? settings::ReadDemoSecondsLimit(*state.SettingsIni) : settings::kDefaultDemoSeconds;
    return plan;
}

void TForm1::Button2Click() {
    // The window's messages are handled during the benchmark's pauses: a press that reaches the
    // covered button then starts no second benchmark inside the first.
    if (engine_.Running()) return;
    const BenchmarkPlan plan = Plan();
    progress_.Start(plan);
    HidePanel.SetVisible(true);
    RzButton3.SetEnabled(true);
    Repaint();
    engine_.Start(plan);
}

void TForm1::PassStarted(std::size_t resolution) {
    progress_.PassStarted(resolution);
    ShowProgress();
}

void TForm1::GameRunEnded(const GameRunEnd& end) {
    progress_.RunEnded(end);
    ShowProgress();
}

void TForm1::ShowProgress() {
    ProgressBar1.Set(progress_.RunsTotal(), progress_.RunsDone(), true);
    ProgressLine1.SetCaption(ProgressLine(progress_));
    Repaint();
}

void TForm1::PassesOver() {
    HidePanel.SetVisible(false);
    // No progress outside a benchmark.
    ProgressBar1.Set(0, 0, false);
    ProgressLine1.SetCaption("");
}

void TForm1::cp1Terminate(unsigned long exitCode) {
    if (closed_) return;
    engine_.BatchEnded(exitCode);
}

void TForm1::RzButton3Click() {
    engine_.Cancel();
    SetStatus(kStatusInterrupted);
    RzButton3.SetEnabled(false);
    Repaint();
}

void TForm1::CustomDemoMissing() {
    custompipa.SetChecked(false);
    demoedit.SetText(kCustomDemoMissing);
}

void TForm1::ReportSaved(const std::string& path) {
    // The status line keeps its text; where no browser takes the report, a message says where it is.
    if (sys::Status opened = services_.shell->Open(OwnerWindow(), path, sys::kShow); !opened) {
        services_.messageBox->ShowOk(OwnerWindow(), sys::NotOpenedText("report", path, opened.message()));
    }
}

void TForm1::renderChange() {
    const int renderer = render.ItemIndex();
    if (renderer < 0 || renderer >= static_cast<int>(kRendererCount)) return;
    // Any renderer change starts again from maximum detail, and allows what that renderer allows.
    detailgroup.SetItemIndex(kDetailMaximum);
    for (size_t item = 0; item < kDetailCount; ++item) detailgroup.SetItemEnabled(item, DetailAllowed(renderer, item));
}

}  // namespace fw
