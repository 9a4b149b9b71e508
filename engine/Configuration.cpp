// The game's configuration for a benchmark: the detail level's set of files, the renderer
// written into the built-in templates, and the launch script of each pass.
#include "engine/BenchmarkEngine.h"
#include "game/Renderers.h"
#include "gameconfig/ConfigurationSets.h"
#include "gameconfig/RenderDevice.h"
#include "gameconfig/Templates.h"
#include "sys/Files.h"

namespace fw {

void BenchmarkEngine::ApplyRenderDevice(sys::TextLines& maxGame, sys::TextLines& minGame) {
    const int renderer = plan_.renderer;
    if (renderer < 0 || renderer >= static_cast<int>(kRendererCount)) return;
    if (ApplyRenderBlocks(renderer, maxGame, minGame) < 0) return;  // never so for the built-in templates
    state_.RendererName = kRenderers[static_cast<size_t>(renderer)].name;
}

void BenchmarkEngine::PrepareConfigurationSet() {
    const int detail = plan_.detail;
    std::optional<ConfigurationSet> set = ConfigurationSetFor(detail, state_.StuffDir, state_.SystemDir);
    bool bind = set.has_value();
    if (!set) {
        // Without a set the passes would write the resolution through unbound accessors.
        state_.SetupFailed = true;
        listener_.Message(kMessageNoDetailLevel);
    } else if (detail == kDetailCustom) {
        const std::string& picked = plan_.customIniPath;
        if (picked.empty() || !sys::FileExists(picked)) {
            state_.SetupFailed = true;
            bind = false;
            listener_.Message(kMessageCustomIniNotFound);
        } else if (sys::Status copied = sys::CopyFileReplacing(picked, set->GameIniPath); !copied) {
            // The passes would run on an older copy, or none, under the custom level's name.
            state_.SetupFailed = true;
            bind = false;
            listener_.Message(CustomIniNotCopiedMessage(copied));
        }
        // The picked file stays untouched: the passes edit the copy.
    }
    if (bind) {
        state_.QualityLabel = set->QualityLabel;
        state_.IniArg = set->IniArg;
        state_.UserIniArg = set->UserIniArg;
        state_.GameIni.emplace(set->GameIniPath);
        state_.UserIni.emplace(set->UserIniPath);
    }

    sys::TextLines maxGame;
    sys::TextLines minGame;
    maxGame.SetText(TemplateText(ConfigTemplate::MaxDetailGame));
    minGame.SetText(TemplateText(ConfigTemplate::MinDetailGame));
    ApplyRenderDevice(maxGame, minGame);
    if (state_.SetupFailed) return;

    // A file that cannot be written stops the start: the passes would run on a stale file.
    sys::TextLines maxUser;
    sys::TextLines minUser;
    maxUser.SetText(TemplateText(ConfigTemplate::MaxDetailUser));
    minUser.SetText(TemplateText(ConfigTemplate::MinDetailUser));
    if (auto failure = WriteTemplateFiles(state_.StuffDir, maxGame, minGame, maxUser, minUser)) {
        state_.SetupFailed = true;
        listener_.Message(ConfigNotWrittenMessage(failure->path, failure->status));
    }
}

}  // namespace fw
