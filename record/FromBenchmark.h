// The run record of benchmarks this program ran: table indices become captions and sizes, the
// program's 8-bit texts become UTF-8, times become ISO 8601 texts.
#pragma once

#include <string>
#include <vector>

#include "record/Benchmark.h"
#include "record/RunRecord.h"

namespace fw::record {

// kOutcomeStopped when one of them stopped early, else kOutcomeIncomplete when a ticked demo
// of some pass has no figure, else kOutcomeComplete.
std::string OutcomeOf(const std::vector<Benchmark>& runs);

// The record of one or more benchmarks run with the same choices on the same machine: the
// choices and facts are the first one's. Needs at least one benchmark.
RunRecord RecordOfBenchmarks(const std::vector<Benchmark>& runs);

const char* DemoKindName(DemoKind kind);
// "1024x768"
std::string ResolutionName(int width, int height);

}  // namespace fw::record
