// What `/?`, `-?`, `-h` or `--help` prints: for the program, and for each verb, in plain words
// with examples. 8-bit ASCII; each line ends in "\n".
#pragma once

#include <string>

namespace fw::cli {

std::string MainHelp();
std::string RunHelp();
std::string CompareHelp();
std::string ShareHelp();

}  // namespace fw::cli
