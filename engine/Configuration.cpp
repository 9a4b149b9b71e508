// The game's configuration for a benchmark: the detail level's set of files and the renderer
// written into the built-in templates.
#include "engine/Configuration.h"

#include "engine/BenchmarkEngine.h"
#include "game/Renderers.h"
#include "gameconfig/ConfigurationSets.h"
#include "gameconfig/RenderDevice.h"
#include "gameconfig/Templates.h"
#include "sys/Files.h"

namespace fw {

namespace {

// Writes the chosen renderer into the two game templates; its name, or empty without one.
std::string ApplyRenderDevice(int renderer, sys::TextLines& maxGame, sys::TextLines& minGame) {
    if (renderer < 0 || renderer >= static_cast<int>(kRendererCount)) return std::string();
    if (ApplyRenderBlocks(renderer, maxGame, minGame) < 0) return std::string();  // never so for the built-in templates
    return kRenderers[static_cast<size_t>(renderer)].name;
}

}  // namespace

PreparedConfiguration PrepareConfiguration(const BenchmarkPlan& plan, const GameFolders& game) {
    PreparedConfiguration prepared;
    const int detail = plan.detail;
    std::optional<ConfigurationSet> set = ConfigurationSetFor(detail, game.stuff, game.system);
    bool bind = set.has_value();
    if (!set) {
        // Without a set the passes would write the resolution through unbound accessors.
        prepared.message = kMessageNoDetailLevel;
    } else if (detail == kDetailCustom) {
        const std::string& picked = plan.customIniPath;
        if (picked.empty() || !sys::FileExists(picked)) {
            bind = false;
            prepared.message = kMessageCustomIniNotFound;
        } else if (sys::Status copied = sys::CopyFileReplacing(picked, set->GameIniPath); !copied) {
            // The passes would run on an older copy, or none, under the custom level's name.
            bind = false;
            prepared.message = CustomIniNotCopiedMessage(copied);
        }
        // The picked file stays untouched: the passes edit the copy.
    }
    if (bind) {
        prepared.qualityLabel = set->QualityLabel;
        prepared.iniArg = set->IniArg;
        prepared.userIniArg = set->UserIniArg;
        prepared.gameIni.emplace(set->GameIniPath);
        prepared.userIni.emplace(set->UserIniPath);
    }

    sys::TextLines maxGame;
    sys::TextLines minGame;
    maxGame.SetText(TemplateText(ConfigTemplate::MaxDetailGame));
    minGame.SetText(TemplateText(ConfigTemplate::MinDetailGame));
    prepared.rendererName = ApplyRenderDevice(plan.renderer, maxGame, minGame);
    if (!prepared.message.empty()) return prepared;

    // A file that cannot be written stops the start: the passes would run on a stale file.
    sys::TextLines maxUser;
    sys::TextLines minUser;
    maxUser.SetText(TemplateText(ConfigTemplate::MaxDetailUser));
    minUser.SetText(TemplateText(ConfigTemplate::MinDetailUser));
    if (auto failure = WriteTemplateFiles(game.stuff, maxGame, minGame, maxUser, minUser)) {
        prepared.message = ConfigNotWrittenMessage(failure->path, failure->status);
        return prepared;
    }
    prepared.ready = true;
    return prepared;
}

bool BenchmarkEngine::PrepareConfigurationSet() {
    PreparedConfiguration prepared = PrepareConfiguration(plan_, state_.game);
    if (!prepared.message.empty()) listener_.Message(prepared.message);
    if (prepared.gameIni) {
        lastBenchmark_.choices.qualityLabel = prepared.qualityLabel;
        state_.IniArg = prepared.iniArg;
        state_.UserIniArg = prepared.userIniArg;
        state_.GameIni = std::move(prepared.gameIni);
        state_.UserIni = std::move(prepared.userIni);
    }
    // Without a renderer chosen the status keeps the name it had.
    if (!prepared.rendererName.empty()) state_.RendererName = prepared.rendererName;
    return prepared.ready;
}

}  // namespace fw
