// The "share" verb: run records in (files, and folders of them), tables ready to paste into a
// forum post, a comment or a mail out on the console, and on request a picture for the post.
#pragma once

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace fw::cli {

struct ShareOptions {
    std::vector<std::string> records;  // as the compare verb takes them
    std::vector<std::string> labels;   // "FILE=TEXT"
    std::string labelBy;               // "FACT,FACT"
    std::string format = "text";       // "bbcode", "markdown" or "text"
    std::string png;                   // empty: no picture
};

int Share(const ShareOptions& options, Environment& environment);

}  // namespace fw::cli
