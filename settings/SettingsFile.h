// The tool's own settings file, "Framewright.ini" beside the executable: the entries a new file
// receives, how the entries map to the window's controls at start-up, and how the controls are
// written back at close. Values are compared exactly, letter case included.
#pragma once

#include <string>

#include "results/Report.h"
#include "sys/IniFile.h"
#include "sys/Status.h"

namespace fw {
class TForm1;
}

namespace fw::settings {

inline constexpr const char* kFileName = "Framewright.ini";

// Stands for the game's own results folder; it names no real folder.
inline constexpr const char* kResultsPathMarker = kReportFolderMarker;

inline constexpr const char* kPathKey = "Path";

inline constexpr const char* kExePathSection = "ExePath";

inline constexpr const char* kDemoSection = "Demo";
inline constexpr const char* kDemoKeys[10] = {"B1", "B2", "B3", "B4", "B5", "F1", "F2", "F3", "F4", "F5"};

inline constexpr const char* kRenderSection = "Render";
inline constexpr const char* kRenderKey = "Render";
inline constexpr const char* kRenderValues[3] = {"Direct3D", "OpenGL", "Software"};
inline constexpr int kSoftwareRenderItem = 2;

inline constexpr const char* kDetailSection = "Detail Level";
inline constexpr const char* kDetailKey = "Detail";
inline constexpr const char* kDetailValues[4] = {"Maximum", "Minimum", "Default", "Custom"};
inline constexpr int kCustomDetailItem = 3;

inline constexpr const char* kCustomIniSection = "Custom Ini File Path";
inline constexpr const char* kCustomDemoSection = "Custom Demo Path";

inline constexpr const char* kCustomDemoCheckSection = "Custom Demo Check";
inline constexpr const char* kCheckKey = "Check";
inline constexpr const char* kTrue = "True";
inline constexpr const char* kFalse = "False";

inline constexpr const char* kResolutionSection = "Resolution";
inline constexpr const char* kResolutionKeys[5] = {"640", "800", "1024", "1280", "1600"};

inline constexpr const char* kResultsPathSection = "Results Path";

// Told to the user (followed by the system's reason) when the file cannot be written.
inline constexpr const char* kWriteFailedMessage =
    "Framewright cannot save its settings file, so your choices and paths will not be kept for "
    "the next start.\n\n";

// The settings file in `exeFolder` (which ends in a backslash).
std::string SettingsPath(const std::string& exeFolder);

// The entries of a file, read once by the ini rules. A missing text reads as "", a missing
// number (or one that is no number) as 0.
class SettingsEntries {
public:
    explicit SettingsEntries(std::string bytes) : bytes_(std::move(bytes)) {}
    static SettingsEntries Load(const sys::IniFile& file);  // a missing file has no entries

    std::string ReadString(const std::string& section, const std::string& key) const;
    int ReadInteger(const std::string& section, const std::string& key) const;

private:
    std::string bytes_;
};

// Writes the entries of a new file in their order; stops at the first failed write.
sys::Status WriteNewFile(sys::IniFile& file);
// The bytes that WriteNewFile leaves in a file that did not exist.
std::string NewFileBytes();

// Everything but the game path into the controls: ticks, renderer, detail level, custom paths,
// results path.
void ApplyToControls(const SettingsEntries& entries, TForm1& form);

// Every entry from the controls, in the file's order; stops at the first failed write.
sys::Status SaveFromControls(const TForm1& form, sys::IniFile& file);

sys::Status StoreGamePath(sys::IniFile& file, const std::string& path);

}  // namespace fw::settings
