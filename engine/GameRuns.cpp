#include "engine/GameRuns.h"

#include "text/Text.h"

namespace fw {

namespace {

// A line's own mark: its first argument (the map with its options), which no other line of one
// script shares, as a botmatch and a flyby of one map differ in their options.
std::string MarkOf(const std::string& line) {
    const size_t start = line.find(' ');
    if (start == std::string::npos) return text::LowerAscii(line);
    size_t from = start;
    while (from < line.size() && line[from] == ' ') ++from;
    const size_t end = line.find(' ', from);
    return text::LowerAscii(line.substr(from, end == std::string::npos ? std::string::npos : end - from));
}

// Whether `commandLine` ran the line with this mark: the mark stands in it as one argument.
bool Ran(const std::string& commandLine, const std::string& mark) {
    if (mark.empty()) return false;
    const std::string lower = text::LowerAscii(commandLine);
    for (size_t at = lower.find(mark); at != std::string::npos; at = lower.find(mark, at + 1)) {
        const size_t after = at + mark.size();
        const bool startsArgument = at == 0 || lower[at - 1] == ' ' || lower[at - 1] == '"';
        const bool endsArgument = after == lower.size() || lower[after] == ' ' || lower[after] == '"';
        if (startsArgument && endsArgument) return true;
    }
    return false;
}

}  // namespace

std::vector<std::optional<std::size_t>> RunOfEachLine(const std::vector<sys::ProcessLauncher::Child>& runs,
                                                      const sys::TextLines& script) {
    std::vector<std::string> marks;
    for (size_t i = 0; i < script.Count(); ++i) marks.push_back(MarkOf(script[i]));
    std::vector<std::optional<std::size_t>> runOf(marks.size());
    size_t next = 0;  // the lines run in order: a run can only be of this line or a later one
    for (size_t run = 0; run < runs.size() && next < marks.size(); ++run) {
        const std::string& commandLine = runs[run].commandLine;
        if (commandLine.empty()) {
            runOf[next++] = run;
            continue;
        }
        for (size_t line = next; line < marks.size(); ++line) {
            if (Ran(commandLine, marks[line])) {
                runOf[line] = run;
                next = line + 1;
                break;
            }
        }
    }
    return runOf;
}

std::optional<std::size_t> LineOfRun(const sys::ProcessLauncher::Child& run, const sys::TextLines& script) {
    if (run.commandLine.empty()) return std::nullopt;
    for (size_t line = 0; line < script.Count(); ++line) {
        if (Ran(run.commandLine, MarkOf(script[line]))) return line;
    }
    return std::nullopt;
}

bool NeverRan(const sys::ProcessLauncher::Child& run) {
    if (!run.exitCode) return false;
    switch (*run.exitCode) {
        case 0xC0000135u:  // a DLL it needs was not found
        case 0xC0000139u:  // an entry point it needs was not found
        case 0xC000007Bu:  // not a valid image (a broken file, or built for another processor)
        case 0xC0000142u:  // a DLL it loads failed to start
            return true;
        default:
            return false;
    }
}

}  // namespace fw
