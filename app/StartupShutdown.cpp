// The form's creation and close: restoring the window from the settings file, and removing what
// a benchmark generated in the game's folders before saving the settings.
#include "app/FormChoices.h"
#include "app/Unit1.h"
#include "discovery/GameLocation.h"
#include "engine/GameHold.h"
#include "engine/GeneratedFiles.h"
#include "game/GameFiles.h"
#include "results/LogReader.h"
#include "settings/SettingsFile.h"
#include "sys/Files.h"

namespace fw {

namespace {
constexpr const char* kStartBotCount = "32";
}  // namespace

void TForm1::FormCreate() {
    const std::string settingsPath = settings::SettingsPath(services_.exeFolder);
    const bool existed = sys::FileExists(settingsPath);
    state.SettingsIni.emplace(settingsPath);
    bool fileHoldsEntries = true;
    if (!existed) {
        const sys::Status written = settings::WriteNewFile(*state.SettingsIni);
        fileHoldsEntries = written.ok();
        ReportSettingsWrite(written);
    }
    // A new file that could not be written still gives the window a new file's choices.
    settings::SettingsEntries entries(settings::NewFileBytes());
    if (fileHoldsEntries) {
        if (sys::Status read = settings::SettingsEntries::Load(*state.SettingsIni, entries); !read) {
            // What the file holds is the user's: without the settings object nothing writes
            // over it, neither a found game nor the close.
            ShowMessage(settings::kReadFailedMessage + read.message());
            state.SettingsIni.reset();
        }
    }

    const settings::Choices choices = settings::ReadChoices(entries);
    // A stored path is taken as a found game; nothing tests whether it still exists.
    if (!choices.gamePath.empty()) {
        TakeStoredGame(choices.gamePath);
        SetStatus(kStatusFound);
    } else {
        SetStatus(kStatusStepOne);
        RzButton2.SetEnabled(false);
    }

    ApplyChoices(choices, *this);
    state.FixedDrives = discovery::FixedDriveList(*services_.drives);
    state.BotCount = kStartBotCount;
    state.Registry = services_.registry;
    // The end of each pass's batch process comes back here until the form is closed.
    services_.launcher->SetOnTerminate([this](unsigned long exitCode) { cp1Terminate(exitCode); });
    services_.launcher->SetOnChildEnded([this](std::size_t index, const sys::ProcessLauncher::Child& child) {
        if (!closed_) engine_.GameRunEnded(index, child);
    });
}

void TForm1::TakeStoredGame(const std::string& exePath) {
    ut04demopath.SetText(exePath);
    RzButton2.SetEnabled(true);
    SetGameFolders(GameRootOfProgram(ut04demopath.Text()));
    ClearLogsUnlessHeld();
}

void TForm1::ClearLogsUnlessHeld() {
    // Another session's benchmark still has to read them; every start clears them anyway.
    UnlessGameHeld(state.Game.root, *services_.clock, [this] { ClearGameLogs(state.Game.root); });
}

void TForm1::SetGameFolders(const std::string& gameDir) {
    state.Game = FoldersOfGame(gameDir);
}

void TForm1::FormClose() {
    // A benchmark still running is let go first: its game runs are ended and what ended before is
    // kept in its record, so that nothing of it runs on without the files removed here.
    services_.launcher->SetOnTerminate(nullptr);
    services_.launcher->SetOnChildEnded(nullptr);
    closed_ = true;
    engine_.LetGo();
    // Another session benchmarking the game needs them.
    UnlessGameHeld(state.Game.root, *services_.clock, [this] { RemoveGeneratedFiles(state.Game.system, state.Game.stuff); });
    if (state.SettingsIni) {
        const settings::Choices choices = ChoicesOf(*this);
        // Such a path's entry keeps what it held; the user learns this path will not be kept.
        if (const std::string lost = settings::PathsNotKept(choices); !lost.empty()) {
            ShowMessage(settings::kPathNotKeptMessage + lost);
        }
        ReportSettingsWrite(settings::SaveChoices(choices, *state.SettingsIni));
    }
    services_.fileSearch->SetOnMatch(nullptr);
    services_.fileSearch->SetOnFinish(nullptr);
    state.Registry = nullptr;
    state.SettingsIni.reset();
}

}  // namespace fw
