// The HTML report of a benchmark: its lines, made from the benchmark's record alone, its file
// name and folder, and saving it so that it is never lost and never overwrites an earlier one.
//
// The report (opening lines, then per pass a heading, the results and a closing rule, then the
// closing lines) reaches the disk once, at the end.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/GameFiles.h"
#include "record/Benchmark.h"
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

inline constexpr const char* kFigureSuffix = " FPS<br><br>";
inline constexpr const char* kPassEndLine = "<hr><br>";
// Stands in for the figure when the game logged nothing usable for a ticked demo.
inline constexpr const char* kNoResultLine = "No result logged by the game<br><br>";

// The report of a benchmark from its record: the opening lines with its start, a block per pass
// read (heading, each ticked demo's caption and result, the rule), the heading of a pass it
// stopped in before that pass was read, where and why it stopped, its notes, the closing lines.
// `codePageName` is the code page the report is written in ("windows-1252").
sys::TextLines ReportOf(const record::Benchmark& benchmark, const std::string& codePageName);

// One demo's line below its caption: its figure, or why it has none.
std::string ReportResultLine(const record::DemoResult& result);
// Each demo's caption and result line, then the pass's closing rule.
void AppendReportResults(sys::TextLines& report, const std::vector<record::DemoResult>& results);
// The line that says where a stopped benchmark stopped and why: after the last pass read
// ("800x600", with the byte 0xD7), or before its first pass when none was read.
std::string StoppedReportLine(const std::string& afterPass, const std::string& cause);
// A line noting a problem that did not stop the benchmark.
std::string ReportNoteLine(const std::string& note);

void AppendReportOpening(sys::TextLines& report, const std::string& startStamp, const std::string& codePageName);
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

// Where a benchmark's report goes, and its record beside it under the same stem: the folders
// tried in turn (ReportFolders of the chosen results folder when it exists, the game's
// Benchmark\Results, the tool's folder, the temporary folder) and the start time its name takes.
struct ReportPlace {
    std::vector<std::string> folders;
    std::string startTimeText;
    // The first unused report path among the folders; empty when every name is taken.
    std::string FirstUnusedPath() const;
};
ReportPlace ReportPlaceFor(const std::string& resultsFolder, const std::string& gameDir, const std::string& exeFolder,
                           const std::string& startTimeText);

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
