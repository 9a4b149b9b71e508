#include "cli/RunOptions.h"

#include <cctype>

#include "app/Renderers.h"
#include "discovery/GameLocation.h"
#include "sys/Files.h"

namespace fw::cli {

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!item.empty() && item.front() == ' ') item.erase(item.begin());
        while (!item.empty() && item.back() == ' ') item.pop_back();
        items.push_back(Lower(item));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string DemoNames() {
    std::string names = "all, botmatch, flyby";
    for (const Demo& d : kDemos) names += ", " + DemoOptionName(d.caption);
    return names;
}

std::string ResolutionNames() {
    std::string names = "all";
    for (size_t i = 0; i < kResolutionCount; ++i) names += ", " + ResolutionOptionName(i);
    return names;
}

std::string ApplyDemos(const std::string& list, DemoTicks& ticks) {
    ticks = {};
    for (const std::string& item : SplitList(list)) {
        bool known = false;
        for (size_t i = 0; i < kDemoCount; ++i) {
            const Demo& d = kDemos[i];
            const bool kindMatches = (item == "botmatch" && d.kind == DemoKind::Botmatch) ||
                                     (item == "flyby" && d.kind == DemoKind::Flyby);
            if (item == "all" || kindMatches || item == DemoOptionName(d.caption)) {
                ticks[i] = true;
                known = true;
            }
        }
        if (!known) return "--demos: no demo is called " + Quoted(item) + "; use " + DemoNames() + ".";
    }
    return std::string();
}

std::string ApplyResolutions(const std::string& list, ResolutionTicks& ticks) {
    ticks = {};
    for (const std::string& item : SplitList(list)) {
        bool known = false;
        for (size_t i = 0; i < kResolutionCount; ++i) {
            if (item == "all" || item == ResolutionOptionName(i)) {
                ticks[i] = true;
                known = true;
            }
        }
        if (!known) return "--resolutions: there is no resolution " + Quoted(item) + "; use " + ResolutionNames() + ".";
    }
    return std::string();
}

// The renderers and detail levels by their command-line words, in the tables' order.
constexpr const char* kRendererWords[kRendererCount] = {"direct3d", "opengl", "software"};
constexpr const char* kDetailWords[kDetailCount] = {"maximum", "minimum", "default", "custom"};
constexpr const char* kCustomPrefix = "custom=";

}  // namespace

std::string DemoOptionName(const char* caption) {
    std::string name;
    for (const char* p = caption; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (std::isalnum(c)) {
            name += static_cast<char>(std::tolower(c));
        } else if (!name.empty() && name.back() != '-') {
            name += '-';
        }
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    return name;
}

std::string ResolutionOptionName(std::size_t resolution) {
    const Resolution& r = kResolutions[resolution];
    return std::string(r.widthText) + "x" + r.heightText;
}

std::string ApplyRunOptions(const RunOptions& options, settings::Choices& choices) {
    if (std::string e = ApplyDemos(options.demos, choices.demos); !e.empty()) return e;
    if (std::string e = ApplyResolutions(options.resolutions, choices.resolutions); !e.empty()) return e;

    choices.renderItem = -1;
    for (size_t i = 0; i < kRendererCount; ++i) {
        if (Lower(options.renderer) == kRendererWords[i]) choices.renderItem = static_cast<int>(i);
    }
    if (choices.renderItem < 0) {
        return "--renderer: there is no renderer " + Quoted(options.renderer) + "; use direct3d, opengl or software.";
    }

    const std::string detail = Lower(options.detail);
    choices.detailItem = -1;
    choices.customIniPath.clear();
    if (detail.rfind(kCustomPrefix, 0) == 0 && detail.size() > std::string(kCustomPrefix).size()) {
        choices.detailItem = kDetailCustom;
        choices.customIniPath = sys::FullPath(options.detail.substr(std::string(kCustomPrefix).size()));
    } else {
        for (size_t i = 0; i < kDetailCount; ++i) {
            if (i != kDetailCustom && detail == kDetailWords[i]) choices.detailItem = static_cast<int>(i);
        }
    }
    if (choices.detailItem < 0) {
        return "--detail: there is no detail level " + Quoted(options.detail) +
               "; use maximum, minimum, default or custom=PATH.";
    }
    if (!DetailAllowed(choices.renderItem, static_cast<size_t>(choices.detailItem))) {
        return "--detail: the software renderer runs at maximum detail only, not " + Quoted(options.detail) + ".";
    }

    choices.customDemoPath = options.customDemo.empty() ? std::string() : sys::FullPath(options.customDemo);
    choices.customDemoChecked = !options.customDemo.empty();
    choices.resultsPath = options.results.empty() ? std::string() : sys::FullPath(options.results);
    return std::string();
}

std::string CheckRepeats(const RunOptions& options) {
    if (options.maxRepeat && *options.maxRepeat <= options.repeat) {
        return "--max-repeat: " + std::to_string(*options.maxRepeat) + " must be more than --repeat (" +
               std::to_string(options.repeat) + ").";
    }
    return std::string();
}

std::string GameProgramFrom(const std::string& given) {
    std::string path = sys::FullPath(given);
    // The game's folders are cut from the program's path: it must be System\UT2004.exe.
    const std::string tail = std::string("\\") + discovery::kSystemSubdir + discovery::kRegistryExeName;
    if (sys::FileExists(path)) {
        const bool isGame = path.size() > tail.size() && Lower(path.substr(path.size() - tail.size())) == Lower(tail);
        return isGame ? path : std::string();
    }
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    for (const std::string& candidate : {path + discovery::kSystemSubdir + discovery::kRegistryExeName,
                                         path + discovery::kRegistryExeName}) {
        if (sys::FileExists(candidate)) return candidate;
    }
    return std::string();
}

}  // namespace fw::cli
