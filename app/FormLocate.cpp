// "Find UT 2004 Demo !": the game's registry entry first, else a search of the fixed drives.
#include "app/Unit1.h"
#include "discovery/GameLocation.h"
#include "game/GameFiles.h"
#include "results/LogReader.h"
#include "settings/SettingsFile.h"
#include "text/Text.h"

namespace fw {

void TForm1::Button1Click() {
    SetStatus(kStatusSearching);
    Repaint();  // the search below blocks the window; show why first

    const std::optional<std::string> path = discovery::RegisteredGamePath(*state.Registry);
    if (path) {
        ut04demopath.SetText(*path);
        std::string reason;
        const std::optional<discovery::SplitPath> split = discovery::SplitExistingPath(*path, reason);
        if (!split) {
            // The press ends here: no drive search for a game the registry names. Nothing searches
            // any more, so the status says again whether a game is known.
            ShowMessage(discovery::UnusableRegistryPathMessage(*path, reason));
            const bool gameKnown = !state.Game.root.empty();
            SetStatus(gameKnown ? kStatusFound : kStatusNotFound);
            if (gameKnown) RzButton2.SetEnabled(true);
            return;
        }
        state.FoundName = split->name;
        state.FoundFolder = std::string(1, split->drive) + ":" + split->folder;
        SetStatus(kStatusFound);
        RzButton2.SetEnabled(true);
        SetGameFolders(discovery::GameDirFromRegistryFolder(state.FoundFolder));
        if (state.SettingsIni) {
            ReportSettingsWrite(settings::StoreGamePath(*state.SettingsIni, state.FoundFolder + "\\" + state.FoundName));
        }
        ClearLogsUnlessHeld();
        return;
    }

    searchMatches_ = 0;
    sys::FileSearch* search = services_.fileSearch;
    search->SetOnMatch([this](const std::string& folder, const std::string& name) { FindFile3FileMatch(folder, name); });
    search->SetOnFinish([this] { FindFile3SearchFinish(); });
    search->Execute(text::LowerAscii(kGameProgramName), state.FixedDrives);
}

void TForm1::FindFile3FileMatch(const std::string& folder, const std::string& fileName) {
    // The search goes on: the last match wins.
    ++searchMatches_;
    state.FoundName = fileName;
    state.FoundFolder = folder;
}

void TForm1::FindFile3SearchFinish() {
    if (searchMatches_ == 0) {
        SetStatus(kStatusNotFound);
        return;
    }
    searchMatches_ = 0;
    // Remembered like a game the registry names, so it need not be searched for again.
    ut04demopath.SetText(state.FoundFolder + state.FoundName);
    SetStatus(kStatusFound);
    RzButton2.SetEnabled(true);
    SetGameFolders(discovery::GameDirFromSearchFolder(state.FoundFolder));
    if (state.SettingsIni) {
        ReportSettingsWrite(settings::StoreGamePath(*state.SettingsIni, state.FoundFolder + state.FoundName));
    }
    ClearLogsUnlessHeld();
}

}  // namespace fw
