/*
 * Turns one command line string into a GameCommand. SplitArguments cuts it into arguments, then
 * ParseGameCommand takes the first as the program, an optional second as the map URL, and matches
 * the rest against the known switches and prefixes. Arguments that match nothing are kept in
 * `unknown` instead of stopping the parse. OptionValue later looks up the options that ParseUrl
 * stored.
 */
#include "CommandLine.h"

#include <cctype>

namespace fw::standin {

bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is defined only for unsigned char values and EOF, so a negative char must
        // be cast first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string ToLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> SplitArguments(const std::string& commandLine) {
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false;
    bool inQuotes = false;
    for (char c : commandLine) {
        if (c == '"') {
            inQuotes = !inQuotes;
            // A quote alone starts an argument, so "" yields an empty one, and quotes inside a
            // word join it: a"b c"d becomes ab cd.
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !inQuotes) {
            if (inArgument) args.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // The last argument has no blank after it to push it; an unclosed quote also ends here.
    if (inArgument) args.push_back(current);
    return args;
}

namespace {

// The map argument comes first; an option or a key=value argument in its place means no map.
bool LooksLikeMapUrl(const std::string& arg) {
    if (arg.empty() || arg[0] == '-') return false;
    size_t equals = arg.find('=');
    size_t question = arg.find('?');
    // An equals sign counts against a map only before the first question mark: MAP?a=1 is a map,
    // ini=FILE is not.
    return equals == std::string::npos || (question != std::string::npos && question < equals);
}

void ParseUrl(const std::string& url, GameCommand& command) {
    command.url = url;
    size_t question = url.find('?');
    command.map = url.substr(0, question);
    // Each pass handles the piece between one question mark and the next. For M?a=1?b the map is M
    // and the options are (a, 1) and (b, empty).
    while (question != std::string::npos) {
        size_t next = url.find('?', question + 1);
        std::string piece = url.substr(question + 1, next == std::string::npos ? std::string::npos : next - question - 1);
        size_t equals = piece.find('=');
        if (equals == std::string::npos) {
            command.options.emplace_back(piece, std::string());
        } else {
            command.options.emplace_back(piece.substr(0, equals), piece.substr(equals + 1));
        }
        question = next;
    }
}

bool TakeValue(const std::string& arg, const char* prefix, bool& has, std::string& value) {
    if (!StartsWithNoCase(arg, prefix)) return false;
    // The flag tells an argument with an empty value, such as "ini=", from one that was not given.
    has = true;
    value = arg.substr(std::string(prefix).size());
    return true;
}

}  // namespace

GameCommand ParseGameCommand(const std::string& commandLine) {
    GameCommand command;
    std::vector<std::string> args = SplitArguments(commandLine);
    if (args.empty()) return command;
    command.program = args[0];
    size_t i = 1;
    // The index advances only if the argument is taken as the map; otherwise the loop below reads
    // it as an option.
    if (i < args.size() && LooksLikeMapUrl(args[i])) ParseUrl(args[i++], command);
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (EqualsNoCase(arg, "-benchmark")) {
            command.benchmark = true;
        } else if (EqualsNoCase(arg, "-nosound")) {
            // The chain below stops at the first prefix that matches and does its work in the
            // condition, hence the empty body. A repeated argument overwrites the earlier value.
            command.noSound = true;
        } else if (TakeValue(arg, "-seconds=", command.hasSeconds, command.seconds) ||
                   TakeValue(arg, "-exec=", command.hasExec, command.execScript) ||
                   TakeValue(arg, "exec=", command.hasExec, command.execScript) ||
                   TakeValue(arg, "userini=", command.hasUserIni, command.userIni) ||
                   TakeValue(arg, "ini=", command.hasIni, command.ini)) {
        } else {
            command.unknown.push_back(arg);
        }
    }
    return command;
}

std::string OptionValue(const GameCommand& command, const std::string& key, const std::string& def) {
    for (const auto& option : command.options) {
        // The first match wins, and a key given without a value returns an empty string, not
        // `def`.
        if (EqualsNoCase(option.first, key)) return option.second;
    }
    return def;
}

}  // namespace fw::standin
