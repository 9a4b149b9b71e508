// Where the game is: the fixed drives to search, the game's registry entry and how its path is
// split, and the game folders cut from a located executable's path. The cuts assume the
// executable lies in the game's System folder directly below the game's root; the names are not
// tested.
#pragma once

#include <optional>
#include <string>

#include "game/GameFiles.h"
#include "sys/Drives.h"
#include "sys/Registry.h"

namespace fw::discovery {

// The argument placeholder of the game's registered command line.
inline constexpr const char* kArgumentPlaceholder = "\"%1\"";

// The message when the registry names a path that cannot be used, with the path and the reason.
std::string UnusableRegistryPathMessage(const std::string& path, const std::string& reason);

// Removes the first quoted "%1" argument, if any.
std::string WithoutPlaceholder(std::string command);

// The game's path from its registry entry, its "%1" argument removed; nullopt when there is no
// entry or it does not name UT2004.exe (letter case counts).
std::optional<std::string> RegisteredGamePath(sys::Registry& registry);

// The path of the game's program from a path that names it: the program itself
// (...\System\UT2004.exe), the game's folder or its System folder, letter case ignored. Empty
// when none of them holds the program there.
std::string GameProgramAt(const std::string& given);

// When `given` names a folder whose System\UT2004.exe would be longer than Windows takes: the
// length that path would have; else 0.
size_t GameProgramLengthIfTooLong(const std::string& given);

// A full path split as "D:" + folder + "\" + name.
struct SplitPath {
    char drive = 0;
    std::string folder;  // begins with a backslash, no trailing one ("\" for a drive root)
    std::string name;    // as given, blanks after it included
};

// Splits a full path whose folder exists and holds the named file (blanks after the name are
// ignored for that test). Otherwise nullopt, with the reason in words.
std::optional<SplitPath> SplitExistingPath(const std::string& path, std::string& reason);

// From the registry's folder "D:\...\System" (no trailing backslash).
std::string GameDirFromRegistryFolder(const std::string& folder);
// From the drive search's folder "D:\...\System\" (with a trailing backslash).
std::string GameDirFromSearchFolder(const std::string& folder);

// A drive root ("C:\") without its colon and backslash ("C").
std::string StripDriveRoot(const std::string& root);

// FixedDrives: the root of every fixed drive followed by ";", in the system's order.
std::string FixedDriveList(sys::Drives& drives);

}  // namespace fw::discovery
