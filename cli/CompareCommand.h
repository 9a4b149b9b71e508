// The "compare" verb: run records in, one comparison page out, nothing written on bad input.
#pragma once

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace fw::cli {

struct CompareOptions {
    std::vector<std::string> records;  // paths of .json run records
    std::string output;                // empty: compare_<time>_.htm beside the first record
    bool open = false;
};

// "compare_" + time + " (n)" for copies after the first + "_.htm"
std::string CompareFileName(const std::string& timeText, int copy = 1);

int Compare(const CompareOptions& options, Environment& environment);

}  // namespace fw::cli
