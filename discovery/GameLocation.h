// Where the game is: the fixed drives to search, the game's registry entry and how its path is
// split, and the game folders cut from a located executable's path. The cuts assume the
// executable lies in the game's System folder directly below the game's root; the names are not
// tested.
#pragma once

#include <optional>
#include <string>

#include "app/BenchState.h"
#include "sys/Drives.h"
#include "sys/Registry.h"

namespace fw::discovery {

// The game's registry entry (default value, below HKEY_CLASSES_ROOT) and what is done with it.
inline constexpr const char* kGameCommandKey = "\\UT2004.Link\\Shell\\open\\command";
inline constexpr const char* kArgumentPlaceholder = "\"%1\"";
inline constexpr const char* kRegistryExeName = "UT2004.exe";  // letter case counts

// The drive search's name (letter case ignored by the search).
inline constexpr const char* kSearchExeName = "ut2004.exe";

inline constexpr const char* kSystemSubdir = "System\\";
inline constexpr const char* kStuffSubdir = "Benchmark\\Stuff\\";

// The message when the registry names a path that cannot be used, with the path and the reason.
std::string UnusableRegistryPathMessage(const std::string& path, const std::string& reason);

// Removes the first quoted "%1" argument, if any.
std::string WithoutPlaceholder(std::string command);

// The game's path from its registry entry, its "%1" argument removed; nullopt when there is no
// entry or it does not name UT2004.exe (letter case counts).
std::optional<std::string> RegisteredGamePath(sys::Registry& registry);

// A full path split as "D:" + folder + "\" + name.
struct SplitPath {
    char drive = 0;
    std::string folder;  // begins with a backslash, no trailing one ("\" for a drive root)
    std::string name;    // as given, blanks after it included
};

// Splits a full path whose folder exists and holds the named file (blanks after the name are
// ignored for that test). Otherwise nullopt, with the reason in words.
std::optional<SplitPath> SplitExistingPath(const std::string& path, std::string& reason);

// The game's root from a saved executable path: all but its last 17 characters
// ("System\" + "UT2004.exe").
std::string GameDirFromSavedPath(const std::string& exePath);
// From the registry's folder "D:\...\System" (no trailing backslash).
std::string GameDirFromRegistryFolder(const std::string& folder);
// From the drive search's folder "D:\...\System\" (with a trailing backslash).
std::string GameDirFromSearchFolder(const std::string& folder);

// Sets GameDir and the System and Stuff folders below it.
void SetGameFolders(BenchState& state, const std::string& gameDir);

// A drive root ("C:\") without its colon and backslash ("C").
std::string StripDriveRoot(const std::string& root);

// FixedDrives: the root of every fixed drive followed by ";", in the system's order.
std::string FixedDriveList(sys::Drives& drives);

}  // namespace fw::discovery
