// The stand-in game's reading of its command line, as a launch script writes it:
//   ..\System\ut2004.exe MAP?opt=val?opt=val -benchmark -seconds=80 -exec=SCRIPT  ini=FILE Userini=FILE
// Arguments are split at blanks; double quotes group blanks into one argument and are dropped.
// Backslashes are taken literally (no escaping), so "..\\Benchmark\\x.ini" keeps its doubled
// backslashes, which the file functions accept.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fw::standin {

struct GameCommand {
    std::string program;  // the first argument, as written
    std::string url;      // the map argument whole, options included
    std::string map;      // the text of `url` before its first "?"
    std::vector<std::pair<std::string, std::string>> options;  // "?key=value" pieces of `url`
    bool benchmark = false;   // -benchmark
    bool noSound = false;     // -nosound
    bool hasSeconds = false;
    std::string seconds;      // text after -seconds=
    bool hasExec = false;
    std::string execScript;   // after -exec= or exec=
    bool hasIni = false;
    std::string ini;          // after ini=
    bool hasUserIni = false;
    std::string userIni;      // after Userini=
    std::vector<std::string> unknown;  // arguments the stand-in does not know
};

std::vector<std::string> SplitArguments(const std::string& commandLine);
GameCommand ParseGameCommand(const std::string& commandLine);

// The value of a "?key=value" option (key without regard to letter case), or `def`.
std::string OptionValue(const GameCommand& command, const std::string& key, const std::string& def);

bool EqualsNoCase(const std::string& a, const std::string& b);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);
std::string ToLower(std::string text);

}  // namespace fw::standin
