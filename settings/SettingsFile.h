// The tool's own settings file, "Framewright.ini" beside the executable: the entries a new file
// receives, the choices read from it at start-up, and how the choices are written back at
// close. Values are compared exactly, letter case included.
#pragma once

#include <cstdint>
#include <string>

#include "game/Demos.h"
#include "game/Resolutions.h"
#include "sys/IniFile.h"
#include "sys/Status.h"

namespace fw::settings {

inline constexpr const char* kFileName = "Framewright.ini";

// Stands for the game's own results folder; it names no real folder.
inline constexpr const char* kResultsPathMarker = "Default...\\\\UT2004Demo\\Benchmark\\Results";

inline constexpr const char* kPathKey = "Path";

inline constexpr const char* kExePathSection = "ExePath";

inline constexpr const char* kDemoSection = "Demo";  // keys: the demos' settings keys

inline constexpr const char* kRenderSection = "Render";
inline constexpr const char* kRenderKey = "Render";

inline constexpr const char* kDetailSection = "Detail Level";
inline constexpr const char* kDetailKey = "Detail";

inline constexpr const char* kCustomIniSection = "Custom Ini File Path";
inline constexpr const char* kCustomDemoSection = "Custom Demo Path";

inline constexpr const char* kCustomDemoCheckSection = "Custom Demo Check";
inline constexpr const char* kCheckKey = "Check";
inline constexpr const char* kTrue = "True";
inline constexpr const char* kFalse = "False";

inline constexpr const char* kResolutionSection = "Resolution";  // keys: the resolutions' settings keys

inline constexpr const char* kResultsPathSection = "Results Path";

// A settings file is a few hundred bytes; one beyond this is not ours to read.
inline constexpr std::uint64_t kMaxFileBytes = 1 << 20;

// Told to the user (followed by the system's reason) when the file cannot be read at start-up.
inline constexpr const char* kReadFailedMessage =
    "Framewright cannot read its settings file. It starts with new settings and leaves that file "
    "as it is.\n\n";

// Told to the user (followed by the system's reason) when the file cannot be written.
inline constexpr const char* kWriteFailedMessage =
    "Framewright cannot save its settings file, so your choices and paths will not be kept for "
    "the next start.\n\n";

// Told once, followed by the paths, when a path cannot be written into the 8-bit file.
inline constexpr const char* kPathNotKeptMessage =
    "Framewright cannot keep this path for the next start: its name holds letters that the system's "
    "code page lacks, and Windows keeps no short name for it.\n\n";

// The settings file in `exeFolder` (which ends in a backslash).
std::string SettingsPath(const std::string& exeFolder);

// The entries of a file, read once by the ini rules. A missing text reads as "", a missing
// number (or one that is no number) as 0.
class SettingsEntries {
public:
    explicit SettingsEntries(std::string bytes = std::string()) : bytes_(std::move(bytes)) {}
    // Reads the file's entries; fails with the system's reason when it cannot be read or is far
    // larger than any settings file (kMaxFileBytes).
    static sys::Status Load(const sys::IniFile& file, SettingsEntries& entries);

    std::string ReadString(const std::string& section, const std::string& key) const;
    int ReadInteger(const std::string& section, const std::string& key) const;

private:
    std::string bytes_;
};

// Writes the entries of a new file in their order; stops at the first failed write.
sys::Status WriteNewFile(sys::IniFile& file);
// The bytes that WriteNewFile leaves in a file that did not exist.
std::string NewFileBytes();

// What the file holds, as the window's controls show it.
struct Choices {
    std::string gamePath;           // "ExePath"; empty when no game is stored
    DemoTicks demos{};              // ticked by any number but 0
    int renderItem = -1;            // index in the render list; -1 when the value names none
    int detailItem = -1;            // index in the detail group; -1 when the value names none
    std::string customIniPath;
    std::string customDemoPath;     // empty: the custom demo box is left as it is
    bool customDemoChecked = false;
    ResolutionTicks resolutions{};  // ticked only by exactly 1
    std::string resultsPath;
};

Choices ReadChoices(const SettingsEntries& entries);

// Every entry in the file's order, from the controls' choices; stops at the first failed write.
// A renderer or detail level of -1 is not written, nor the custom configuration path unless
// the custom level is chosen; the custom demo counts as ticked only with a path.
sys::Status SaveChoices(const Choices& choices, sys::IniFile& file);

sys::Status StoreGamePath(sys::IniFile& file, const std::string& path);

// The paths among the choices that the file cannot hold, one a line; empty when it holds all.
std::string PathsNotKept(const Choices& choices);

// The time limit of each game run, from an entry that only the user writes (the tool never
// does): "[Run Limits]" "DemoSeconds=". A whole number of seconds, 0 for no limit; missing or
// unusable: the default. The longest demo takes 80 seconds of game time; a period machine at
// 10 frames per second needs about four minutes plus loading, so 900 leaves room.
inline constexpr const char* kRunLimitsSection = "Run Limits";
inline constexpr const char* kDemoSecondsKey = "DemoSeconds";
inline constexpr unsigned kDefaultDemoSeconds = 900;
inline constexpr unsigned kMaxDemoSeconds = 7 * 24 * 3600;
unsigned ReadDemoSecondsLimit(const sys::IniFile& file);

}  // namespace fw::settings
