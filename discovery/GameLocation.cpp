/*
 * Finds and checks the game's program path and derives the game's folders from it. A registry
 * command goes through RegisteredGamePath, which drops the argument placeholder, and
 * SplitExistingPath can then test such a path and take it apart; a path from elsewhere goes
 * through GameProgramAt, which accepts the program or a folder. The folder cuts only count
 * characters, so their callers must pass a folder that really ends in the System folder. No state
 * is kept between calls.
 */
#include "discovery/GameLocation.h"

#include <cstring>

#include "sys/Files.h"
#include "text/Text.h"

namespace fw::discovery {

namespace {

// The first `count` characters, or none when the text is shorter.
std::string AllButLast(const std::string& text, size_t count) {
    // Drops the last `count` characters: "abcdef" with 2 gives "abcd". A text no longer than
    // `count` gives an empty one, which also keeps the unsigned subtraction from wrapping.
    return text.size() > count ? text.substr(0, text.size() - count) : std::string();
}

constexpr const char* kUnusablePathIntro = "The registry names the game's program as:\n\n";
constexpr const char* kUnusablePathMiddle = "\n\nbut this path cannot be used: ";
constexpr const char* kUnusablePathHint =
    "\n\nPick UT2004.exe with the button beside the game path box; Framewright uses it from its "
    "next start.";

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string UnusableRegistryPathMessage(const std::string& path, const std::string& reason) {
    return kUnusablePathIntro + path + kUnusablePathMiddle + reason + kUnusablePathHint;
}

std::string WithoutPlaceholder(std::string command) {
    const size_t at = command.find(kArgumentPlaceholder);
    // The blank before the placeholder stays at the end of the command; SplitExistingPath allows
    // for it.
    if (at != std::string::npos) command.erase(at, std::string(kArgumentPlaceholder).size());
    return command;
}

std::optional<std::string> RegisteredGamePath(sys::Registry& registry) {
    const std::optional<std::string> command = registry.ReadDefaultValue(sys::RootKey::ClassesRoot, kGameCommandKey);
    if (!command) return std::nullopt;
    std::string path = WithoutPlaceholder(*command);
    if (path.find(kGameProgramName) == std::string::npos) return std::nullopt;
    return path;
}

std::string GameProgramAt(const std::string& given) {
    std::string path = sys::FullPath(given);
    // The game's folders are cut from the program's path: it must be System\UT2004.exe.
    const std::string tail = std::string("\\") + kSystemSubdir + kGameProgramName;
    auto endsWith = [](const std::string& text, const std::string& end) {
        // The strict size test keeps substr within the text and demands something before the tail.
        return text.size() > end.size() && text::EqualsIgnoreAsciiCase(text.substr(text.size() - end.size()), end);
    };
    // An existing file settles the matter: one outside a System folder gives an empty result and
    // is not tried as a folder.
    if (sys::FileExists(path)) return endsWith(path, tail) ? path : std::string();
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    // The first candidate takes the path as the game's folder, the second as its System folder.
    // The tail test refuses a program lying in any other folder.
    for (const std::string& candidate : {path + kSystemSubdir + kGameProgramName, path + kGameProgramName}) {
        if (endsWith(candidate, tail) && sys::FileExists(candidate)) return candidate;
    }
    return std::string();
}

size_t GameProgramLengthIfTooLong(const std::string& given) {
    std::string path = sys::FullPath(given);
    if (sys::IsTooLong(path)) return path.size();
    if (sys::FileExists(path)) return 0;
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    const std::string program = path + kSystemSubdir + kGameProgramName;
    return sys::IsTooLong(program) ? program.size() : 0;
}

std::optional<SplitPath> SplitExistingPath(const std::string& path, std::string& reason) {
    // The shortest path accepted has four characters, such as "D:\a". The backslash tested at
    // index 2 also means that rfind below finds one.
    if (path.size() < 4 || !IsDriveLetter(path[0]) || path[1] != ':' || path[2] != '\\') {
        reason = "it is not a full path beginning with a drive letter.";
        return std::nullopt;
    }
    const size_t lastSlash = path.rfind('\\');
    SplitPath split;
    split.drive = path[0];
    // "D:\Games\System\UT2004.exe" gives the folder "\Games\System"; for "D:\a.exe" the last
    // backslash is the root's own, and the folder is "\".
    split.folder = lastSlash == 2 ? std::string("\\") : path.substr(2, lastSlash - 2);
    split.name = path.substr(lastSlash + 1);

    const std::string folderWithSlash = path.substr(0, lastSlash + 1);
    if (!sys::DirectoryExists(folderWithSlash)) {
        reason = "its folder does not exist.";
        return std::nullopt;
    }
    // Blanks are cut from a copy for the file test only, so split.name keeps them. A path ending
    // in a backslash has no name and is refused.
    std::string name = split.name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty() || !sys::FileExists(folderWithSlash + name)) {
        reason = "there is no such file in its folder.";
        return std::nullopt;
    }
    return split;
}

// "System\" is cut from a folder with its backslash, or from a folder without one together with
// the backslash before it.
std::string GameDirFromRegistryFolder(const std::string& folder) {
    // The seven characters of "System\" take "\System" off "D:\UT2004\System", leaving
    // "D:\UT2004"; the backslash is then put back.
    return AllButLast(folder, std::strlen(kSystemSubdir)) + "\\";
}

std::string GameDirFromSearchFolder(const std::string& folder) { return AllButLast(folder, std::strlen(kSystemSubdir)); }

std::string StripDriveRoot(const std::string& root) {
    std::string letters;
    for (char c : root) {
        if (c != '\\' && c != ':') letters += c;
    }
    return letters;
}

std::string FixedDriveList(sys::Drives& drives) {
    std::string fixed;
    std::string root;
    // Each root comes as "X:\" and a NUL: four characters, the NUL closing the group.
    const std::string roots = drives.LogicalDriveStrings();
    // The NUL at every fourth place triggers the test of the root gathered so far, so the last
    // root needs its NUL as well. A fixed "C:\" adds "C:\;".
    for (size_t i = 0; i < roots.size(); ++i) {
        if (i % 4 != 3) {
            root += roots[i];
            continue;
        }
        if (drives.DriveType(root) == sys::kDriveFixed) fixed += StripDriveRoot(root) + ":\\;";
        root.clear();
    }
    return fixed;
}

}  // namespace fw::discovery
