// The form's creation and close: restoring the window from the settings file, and removing what
// a benchmark generated in the game's folders before saving the settings.
#include "app/FormChoices.h"
#include "app/Unit1.h"
#include "discovery/GameLocation.h"
#include "gameconfig/ConfigurationSets.h"
#include "runner/BenchmarkStart.h"
#include "runner/LaunchScript.h"
#include "settings/SettingsFile.h"
#include "sys/Files.h"

namespace fw {

namespace {

constexpr const char* kStartBotCount = "32";

// Generated files, in the order they are removed at close, each joined to its writer's folder
// the way its writer joins it.
struct GeneratedFile {
    const char* name;
    bool inSystemDir;  // else in the Stuff folder
};
constexpr GeneratedFile kGeneratedFiles[] = {
    {kLaunchScriptName, true},  {kBotmatchExecName, false},  {kFlybyExecName, false},
    {kMaxDetailIni, false},     {kMaxDetailUserIni, false},  {kMinDetailIni, false},
    {kMinDetailUserIni, false},
};

void RemoveGeneratedFiles(const BenchState& state) {
    for (const GeneratedFile& f : kGeneratedFiles) {
        const std::string& folder = f.inSystemDir ? state.SystemDir : state.StuffDir;
        // An empty folder means no game is known: nothing in the working folder is looked at.
        if (folder.empty()) continue;
        const std::string path = folder + f.name;
        if (sys::FileExists(path)) sys::RemoveFile(path);  // a file in use stays; close goes on
    }
}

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
    PrepareForBenchmarks();
}

void TForm1::StartUnattended(const settings::Choices& choices) {
    if (!choices.gamePath.empty()) TakeStoredGame(choices.gamePath);
    ApplyChoices(choices, *this);
    PrepareForBenchmarks();
}

void TForm1::TakeStoredGame(const std::string& exePath) {
    ut04demopath.SetText(exePath);
    RzButton2.SetEnabled(true);
    discovery::SetGameFolders(state, discovery::GameDirFromSavedPath(ut04demopath.Text()));
    ClearGameLogs();
}

void TForm1::PrepareForBenchmarks() {
    state.FixedDrives = discovery::FixedDriveList(*services_.drives);
    state.SetupFailed = false;
    state.BotCount = kStartBotCount;
    state.ReportLines.Clear();
    state.WorkLines.Clear();
    state.Registry = services_.registry;
    state.CancelRequested = false;
    // The end of each pass's batch process comes back here until the form is closed.
    services_.launcher->SetOnTerminate([this](unsigned long exitCode) { cp1Terminate(exitCode); });
}

void TForm1::FormClose() {
    RemoveGeneratedFiles(state);
    if (state.SettingsIni) ReportSettingsWrite(settings::SaveChoices(ChoicesOf(*this), *state.SettingsIni));
    LetGo();
}

void TForm1::EndUnattended() {
    RemoveGeneratedFiles(state);
    LetGo();
}

void TForm1::LetGo() {
    services_.fileSearch->SetOnMatch(nullptr);
    services_.fileSearch->SetOnFinish(nullptr);
    state.GameIni.reset();
    state.UserIni.reset();
    // A benchmark still running is not stopped; its end is simply no longer handled.
    services_.launcher->SetOnTerminate(nullptr);
    closed_ = true;
    state.ReportLines.Clear();
    state.WorkLines.Clear();
    state.Registry = nullptr;
    state.SettingsIni.reset();
}

}  // namespace fw
