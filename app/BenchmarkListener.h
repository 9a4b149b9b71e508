// Told how a benchmark goes, pass by pass, for a caller that shows no window (the command line).
// The window needs none: its status line and report say it all.
#pragma once

#include <cstddef>

#include "record/Benchmark.h"

namespace fw {

class BenchmarkListener {
public:
    virtual ~BenchmarkListener() = default;
    // The pass's batch was started.
    virtual void PassStarted(std::size_t resolution) = 0;
    // The pass's results were read from the log.
    virtual void PassRead(const record::Pass& pass) = 0;
};

}  // namespace fw
