// The HTML report of a benchmark: its lines, its file name and folder, and saving it so that it
// is never lost and never overwrites an earlier one.
//
// The report is built in ReportLines over the run (opening lines, then per pass a heading, the
// results and a closing rule, then the closing lines) and reaches the disk once, at the end.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/GameFiles.h"
#include "sys/Files.h"
#include "sys/Status.h"
#include "sys/TextLines.h"

namespace fw {

// --- Lines ---

inline constexpr const char* kReportHtmlOpen = "<html>";
inline constexpr const char* kReportHeadOpen = "<head>";
// After "<head>" on its line, so that every other line stays where it was: the code page the
// report is written in, so that "640×480" reads right in a browser that guesses another.
inline constexpr const char* kReportCharsetPrefix = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=";
inline constexpr const char* kReportCharsetSuffix = "\">";
inline constexpr const char* kReportTitlePrefix = "<title>Framewright - ";
inline constexpr const char* kReportTitleSuffix = "</title>";
inline constexpr const char* kReportHeadClose = "</head>";
inline constexpr const char* kReportBodyOpen = "<body>";
inline constexpr const char* kReportBanner = "<p><center><font size=\"6\"><b>Framewright </b></font></center>";
inline constexpr const char* kReportStartedPrefix = "   The Benchmark started at ";
inline constexpr const char* kReportRule = "<hr><br>";

inline constexpr const char* kReportOptionSeparator = " option, ";
inline constexpr const char* kReportRendererSuffix = " renderer<br><br>";

inline constexpr const char* kReportSpacer = "<p></p>";
inline constexpr const char* kReportContactPrefix = "<center>Any bug, etc: ";
inline constexpr const char* kReportContactSuffix = "</center>";
inline constexpr const char* kReportNoticePrefix = "<center>";
inline constexpr const char* kReportNoticeSuffix = "</center><br>";
inline constexpr const char* kReportBodyClose = "</body>";
inline constexpr const char* kReportHtmlClose = "</html>";

void AppendReportOpening(sys::TextLines& report, const std::string& startStamp);
// The resolution's heading and the pass's settings line; nothing for an index outside the table.
void AppendReportPassHeading(sys::TextLines& report, int resolutionIndex, const std::string& qualityLabel,
                             const std::string& rendererText);
void AppendReportClosing(sys::TextLines& report);

// --- File name and folder ---

inline constexpr const char* kReportNamePrefix = "result_";
inline constexpr const char* kReportNameSuffix = "_.htm";

// The files that share a report's name stem: the report and its run record (JSON and CSV).
inline constexpr std::array<const char*, 3> kReportStemExtensions = {".htm", ".json", ".csv"};

// The report's path with its extension replaced: "...\result_14_35_07 (2)_.htm" and ".json"
// give "...\result_14_35_07 (2)_.json".
std::string StemSiblingPath(const std::string& reportPath, const char* extension);

// The long time text as it goes into the file name: every ":" becomes "_", nothing else changes.
std::string ReportTimeText(std::string longTimeText);

// "result_" + time + "_.htm"; copies after the first get " (n)" after the time.
std::string ReportFileName(const std::string& startTimeText, int copy = 1);

// The chosen folder (with a backslash added) when it names an existing folder; otherwise
// GameDir + "Benchmark\Results\".
using FolderExistsFn = bool (*)(const std::string& path);
std::string ChosenReportFolder(const std::string& chosenFolder, const std::string& gameDir,
                               FolderExistsFn folderExists = sys::DirectoryExists);

// --- Saving ---

// Where a report goes, in order: the chosen folder, then the game's default results folder,
// then the tool's own folder, then the system's temporary folder. Empty and repeated entries
// are left out.
std::vector<std::string> ReportFolders(const std::string& chosen, const std::string& defaultFolder,
                                       const std::string& exeFolder, const std::string& tempFolder);

// The first name of the report's form in `folder` whose stem no file or folder holds yet with
// any of kReportStemExtensions, so that neither the report nor its record replaces an earlier
// one; empty when every one is taken.
std::string UnusedReportPath(const std::string& folder, const std::string& startTimeText);

struct ReportSaveOutcome {
    std::string writtenPath;            // empty when no folder took the report
    std::vector<std::string> failures;  // each refused attempt: path and the system's reason
};

using ReportWriter = std::function<sys::Status(const std::string& path, const std::string& bytes)>;

// Tries the folders in order until one takes the report under an unused name.
ReportSaveOutcome SaveReport(const std::string& bytes, const std::vector<std::string>& folders,
                             const std::string& startTimeText, const ReportWriter& write);

inline constexpr const char* kReportNotSavedText = "The report could not be saved:";
inline constexpr const char* kReportSavedInsteadText = "It was saved instead as:";
inline constexpr const char* kReportLostText = "No other folder could take it either.";
inline constexpr const char* kReportNamesTakenText = "Every report name for this time is taken in ";

// The message for the user after a save with failures.
std::string ReportSaveMessage(const ReportSaveOutcome& outcome);

}  // namespace fw
