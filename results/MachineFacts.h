// What a benchmark runs on, noted in its record at the start: the machine, and the game's folder
// and its executable's file version.
#pragma once

#include <string>

#include "record/Benchmark.h"

namespace fw {

void NoteMachineFacts(record::Benchmark& benchmark, const std::string& gameDir, const std::string& systemDir);

}  // namespace fw
