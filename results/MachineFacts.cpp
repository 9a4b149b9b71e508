/*
 * Fills a benchmark record's machine and game facts; `systemDir` must end in a separator, as the
 * program name is appended directly.
 */
#include "results/MachineFacts.h"

#include "game/GameFiles.h"
#include "sys/FileVersion.h"
#include "sys/SystemFacts.h"

namespace fw {

void NoteMachineFacts(record::Benchmark& benchmark, const std::string& gameDir, const std::string& systemDir) {
    benchmark.system = sys::ReadSystemFacts();
    benchmark.gameFolder = gameDir;
    benchmark.gameVersion = sys::FileVersion(systemDir + kGameProgramName);
}

}  // namespace fw
