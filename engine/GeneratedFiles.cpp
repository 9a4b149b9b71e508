#include "engine/GeneratedFiles.h"

#include "game/GameFiles.h"
#include "sys/Files.h"

namespace fw {

void RemoveGeneratedFiles(const std::string& systemDir, const std::string& stuffDir) {
    if (systemDir.empty() || stuffDir.empty()) return;
    // In the order they are removed, each joined to its folder the way its writer joins it.
    const std::string generated[] = {
        systemDir + kLaunchScriptName,
        ExecScriptPath(stuffDir, kBotmatchExecFile),
        ExecScriptPath(stuffDir, kFlybyExecFile),
        stuffDir + kMaxDetailIni,
        stuffDir + kMaxDetailUserIni,
        stuffDir + kMinDetailIni,
        stuffDir + kMinDetailUserIni,
    };
    for (const std::string& path : generated) {
        if (sys::FileExists(path)) sys::RemoveFile(path);
    }
}

}  // namespace fw
