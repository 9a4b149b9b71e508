/*
 * Maps a detail level to the pair of configuration files a run uses, writes the template files,
 * and words the messages for failed writes. One table drives the mapping: each entry yields both a
 * full path for the tool's own file access and a relative launch argument for the game. Write
 * failures come back as values with the path and status, from which the message functions build
 * their text.
 */
#include "gameconfig/ConfigurationSets.h"

#include <iterator>

#include "game/Renderers.h"
#include "sys/Files.h"
#include "text/Text.h"

namespace fw {

namespace {

// Where a detail level's configuration files are: in the Stuff folder, or the game's own in its
// System folder.
enum class Folder { Stuff, System };
struct ConfigFile {
    Folder folder;
    const char* name;
};
struct SetFiles {
    const char* qualityLabel;
    ConfigFile game;
    ConfigFile user;
};
// By detail level; the custom level runs the copy of the user's file with the maximum player file.
constexpr SetFiles kSetFiles[] = {
    {"High Quality", {Folder::Stuff, kMaxDetailIni}, {Folder::Stuff, kMaxDetailUserIni}},
    {"Low Quality", {Folder::Stuff, kMinDetailIni}, {Folder::Stuff, kMinDetailUserIni}},
    {"Game Default", {Folder::System, kGameIniName}, {Folder::System, kUserIniName}},
    {"Custom Settings", {Folder::Stuff, kCustomIni}, {Folder::Stuff, kMaxDetailUserIni}},
};
// The table is indexed by detail level, so its entries must follow DetailIndex; this checks their
// number, not their order.
static_assert(std::size(kSetFiles) == kDetailCount);

}  // namespace

std::optional<ConfigurationSet> ConfigurationSetFor(int detailIndex, const std::string& stuffDir,
                                                    const std::string& systemDir) {
    if (detailIndex < 0 || detailIndex >= static_cast<int>(kDetailCount)) return std::nullopt;
    const SetFiles& set = kSetFiles[detailIndex];
    // Joined without a separator, so both folder texts must end with a backslash.
    auto path = [&](const ConfigFile& f) { return (f.folder == Folder::Stuff ? stuffDir : systemDir) + f.name; };
    // The arguments name the files relative to the game's System folder with doubled
    // backslashes: the launch script passes them on unchanged.
    auto argument = [](const char* key, const ConfigFile& f) {
        // For the game's own file this gives ini=..\\System\\UT2004.ini, each backslash doubled in
        // the argument itself.
        const char* folder = f.folder == Folder::Stuff ? kStuffSubdir : kSystemSubdir;
        return key + text::DoubledBackslashes(std::string("..\\") + folder + f.name);
    };
    return ConfigurationSet{set.qualityLabel, argument("ini=", set.game), argument("Userini=", set.user), path(set.game),
                            path(set.user)};
}

std::string ConfigNotWrittenMessage(const std::string& path, const sys::Status& failure) {
    std::string reason = failure.message();
    // The path is put in front only when the failure's text does not already contain it, so it is
    // not shown twice.
    if (reason.find(path) == std::string::npos) reason = path + ": " + reason;
    if (failure.held()) return std::string(kMessageConfigHeld) + "\n\n" + reason + "\n\n" + kMessageConfigHeldHint;
    return std::string(kMessageConfigNotWritten) + "\n\n" + reason + "\n\n" + kMessageConfigNotWrittenHint;
}

std::string CustomIniNotCopiedMessage(const sys::Status& failure) {
    const char* hint = failure.held() ? kMessageConfigHeldHint : kMessageConfigNotWrittenHint;
    return std::string(kMessageCustomIniNotCopied) + "\n\n" + failure.message() + "\n\n" + hint;
}

std::optional<ConfigWriteFailure> WriteTemplateFiles(const std::string& stuffDir, const sys::TextLines& maxGame,
                                                     const sys::TextLines& minGame, const sys::TextLines& maxUser,
                                                     const sys::TextLines& minUser) {
    struct File {
        // A reference, not a copy: the entries are valid only while the caller's lines live, which
        // covers this call.
        const sys::TextLines& lines;
        const char* name;
        bool onlyWhenMissing;
    };
    const File files[] = {
        {maxGame, kMaxDetailIni, false},
        {minGame, kMinDetailIni, false},
        {maxUser, kMaxDetailUserIni, true},
        {minUser, kMinDetailUserIni, true},
    };
    // Stops at the first failure and reports that file; those saved before it stay on the disk.
    for (const File& f : files) {
        const std::string path = stuffDir + f.name;
        // An existing player file is kept with whatever it holds, while the two game files are
        // written anew on each call.
        if (f.onlyWhenMissing && sys::FileExists(path)) continue;
        if (sys::Status saved = f.lines.SaveToFile(path); !saved) return ConfigWriteFailure{path, saved};
    }
    return std::nullopt;
}

}  // namespace fw
