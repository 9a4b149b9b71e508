/*
 * Builds the HTML report from a benchmark's record and finds it a place on disk. ReportOf puts the
 * lines together in page order through the Append functions, which add to one shared TextLines.
 * Saving is separate: ReportPlaceFor settles the folders in order of preference, and SaveReport
 * tries them in turn, asking UnusedReportPath for a free name in each. ReportSaveMessage then
 * turns the collected refusals into words for the user.
 */
#include "results/Report.h"

#include "game/Resolutions.h"
#include "product/MakerInfo.h"
#include "results/LogReader.h"
#include "sys/Files.h"
#include "sys/Paths.h"
#include "text/Html.h"

namespace fw {

sys::TextLines ReportOf(const record::Benchmark& benchmark, const std::string& codePageName) {
    const std::string& quality = benchmark.choices.qualityLabel;
    const std::string& renderer = benchmark.choices.renderer;
    sys::TextLines report;
    AppendReportOpening(report, benchmark.startStamp, codePageName);
    for (const record::Pass& pass : benchmark.passes) {
        AppendReportPassHeading(report, static_cast<int>(pass.resolution), quality, renderer);
        AppendReportResults(report, pass.results);
    }
    // A pass still under way has no results to list, so it gets its heading without captions or a
    // closing rule.
    if (benchmark.running) {
        AppendReportPassHeading(report, static_cast<int>(benchmark.running->resolution), quality, renderer);
    }
    if (!benchmark.stopCause.empty()) {
        // Stays empty when no pass was read, which StoppedReportLine words as "before its first
        // pass". A pass under way does not count here: the last one read is named.
        std::string afterPass;
        if (!benchmark.passes.empty()) {
            const Resolution& r = kResolutions[benchmark.passes.back().resolution];
            afterPass = std::string(r.widthText) + "\xD7" + r.heightText;
        }
        report.Add(StoppedReportLine(afterPass, benchmark.stopCause));
    }
    for (const std::string& note : benchmark.notes) report.Add(ReportNoteLine(note));
    AppendReportClosing(report);
    return report;
}

std::string ReportResultLine(const record::DemoResult& result) {
    // The figure is a line of the game's log taken as it stands, so it is escaped before it enters
    // the page: "Score = 61.5" becomes "Score = 61.5 FPS<br><br>".
    if (result.figure) return text::EscapeHtml(*result.figure) + kFigureSuffix;
    // Reasons are compared by their text, so the two constants need to reach the record unchanged
    // to get their fixed wording; any other reason is escaped and quoted.
    if (result.reason == kNoResultReason) return kNoResultLine;
    if (result.reason == kDidNotStartReason) return "No result: the game did not start for this demo<br><br>";
    return "No result: " + text::EscapeHtml(result.reason) + "<br><br>";
}

void AppendReportResults(sys::TextLines& report, const std::vector<record::DemoResult>& results) {
    for (const record::DemoResult& result : results) {
        report.Add(kDemos[result.demo].reportCaption);
        report.Add(ReportResultLine(result));
    }
    report.Add(kPassEndLine);
}

std::string StoppedReportLine(const std::string& afterPass, const std::string& cause) {
    const std::string where = afterPass.empty() ? "before its first pass" : "after the " + afterPass + " pass";
    return "<b>The benchmark stopped " + where + ":</b> " + text::EscapeHtml(cause) + "<br><br>";
}

std::string ReportNoteLine(const std::string& note) { return "Note: " + text::EscapeHtml(note) + "<br><br>"; }

void AppendReportOpening(sys::TextLines& report, const std::string& startStamp, const std::string& codePageName) {
    report.Add(kReportHtmlOpen);
    report.Add(std::string(kReportHeadOpen) + kReportCharsetPrefix + codePageName + kReportCharsetSuffix);
    report.Add(std::string(kReportTitlePrefix) + kMakerWebAddress + kReportTitleSuffix);
    report.Add(kReportHeadClose);
    report.Add(kReportBodyOpen);
    report.Add(kReportBanner);
    report.Add("");
    report.Add(kReportStartedPrefix + startStamp);
    report.Add(kReportRule);
}

void AppendReportPassHeading(sys::TextLines& report, int resolutionIndex, const std::string& qualityLabel,
                             const std::string& rendererText) {
    // Checked before the table is indexed; an index outside it drops the settings line along with
    // the heading.
    if (resolutionIndex < 0 || resolutionIndex >= static_cast<int>(kResolutionCount)) return;
    report.Add(kResolutions[static_cast<size_t>(resolutionIndex)].reportHeading);
    report.Add(qualityLabel + kReportOptionSeparator + rendererText + kReportRendererSuffix);
}

void AppendReportClosing(sys::TextLines& report) {
    report.Add(kReportSpacer);
    report.Add(std::string(kReportContactPrefix) + kMakerContactAddress + kReportContactSuffix);
    report.Add("");
    report.Add(std::string(kReportNoticePrefix) + kMakerNotice + kReportNoticeSuffix);
    report.Add(kReportBodyClose);
    report.Add(kReportHtmlClose);
}

std::string StemSiblingPath(const std::string& reportPath, const char* extension) {
    const size_t dot = reportPath.find_last_of('.');
    const size_t slash = reportPath.find_last_of("\\/");
    // A dot before the last slash belongs to a folder name, not to an extension:
    // "C:\my.dir\result" with ".csv" gives "C:\my.dir\result.csv", where cutting at the dot would
    // give "C:\my.csv".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return reportPath + extension;
    return reportPath.substr(0, dot) + extension;
}

std::string ReportTimeText(std::string longTimeText) {
    for (char& c : longTimeText) {
        // Windows allows no colon in a file name: "14:35:07" becomes "14_35_07".
        if (c == ':') c = '_';
    }
    return longTimeText;
}

std::string ReportFileName(const std::string& startTimeText, int copy) {
    std::string name = kReportNamePrefix + startTimeText;
    // The first copy carries no number, so for "14_35_07" copy 1 is "result_14_35_07_.htm" and
    // copy 2 "result_14_35_07 (2)_.htm".
    if (copy > 1) name += " (" + std::to_string(copy) + ")";
    return name + kReportNameSuffix;
}

std::string ChosenReportFolder(const std::string& chosenFolder, const std::string& gameDir, FolderExistsFn folderExists) {
    if (!chosenFolder.empty() && folderExists(chosenFolder)) return chosenFolder + "\\";
    // `gameDir` has to end in a separator already, since the subfolder is appended directly.
    return gameDir + kResultsSubdir;
}

std::vector<std::string> ReportFolders(const std::string& chosen, const std::string& defaultFolder,
                                       const std::string& exeFolder, const std::string& tempFolder) {
    std::vector<std::string> folders;
    // The order of this list is the order in which folders are tried. Repeats are found by
    // spelling, ignoring case, so one folder written with and without a trailing backslash counts
    // as two.
    for (const std::string* f : {&chosen, &defaultFolder, &exeFolder, &tempFolder}) {
        if (f->empty()) continue;
        bool repeated = false;
        for (const auto& earlier : folders) repeated = repeated || sys::EqualsIgnoreCase(earlier, *f);
        if (!repeated) folders.push_back(*f);
    }
    return folders;
}

ReportPlace ReportPlaceFor(const std::string& resultsFolder, const std::string& gameDir, const std::string& exeFolder,
                           const std::string& startTimeText) {
    // When the chosen folder is empty or does not exist, ChosenReportFolder yields the default
    // results folder, which then comes twice; ReportFolders keeps the first.
    return {ReportFolders(ChosenReportFolder(resultsFolder, gameDir), gameDir + kResultsSubdir, exeFolder,
                          sys::TempFolder()),
            startTimeText};
}

std::string ReportPlace::FirstUnusedPath() const {
    for (const std::string& folder : folders) {
        std::string path = UnusedReportPath(folder, startTimeText);
        if (!path.empty()) return path;
    }
    return std::string();
}

std::string UnusedReportPath(const std::string& folder, const std::string& startTimeText) {
    return sys::FirstUnusedPath(
        folder, [&](int copy) { return ReportFileName(startTimeText, copy); },
        [](const std::string& path) {
            // The stem counts as taken if any of these paths exists, so a leftover .json alone
            // moves the report on to the next copy number.
            std::vector<std::string> siblings;
            for (const char* extension : kReportStemExtensions) siblings.push_back(StemSiblingPath(path, extension));
            return siblings;
        });
}

ReportSaveOutcome SaveReport(const std::string& bytes, const std::vector<std::string>& folders,
                             const std::string& startTimeText, const ReportWriter& write) {
    ReportSaveOutcome outcome;
    // The page is 8-bit: a path in a line (a message that names one) goes by its short names
    // where the code page cannot spell it, and a letter the code page lacks by its character
    // reference, which every browser shows as the letter.
    const std::string page =
        sys::TextToAnsi(bytes, [](char32_t c) { return "&#" + std::to_string(static_cast<unsigned long>(c)) + ";"; });
    for (const auto& folder : folders) {
        // The name is looked up afresh in each folder, so the copy number can differ from one
        // folder to the next.
        std::string path = UnusedReportPath(folder, startTimeText);
        if (path.empty()) {
            outcome.failures.push_back(kReportNamesTakenText + folder);
            continue;
        }
        sys::Status written = write(path, page);
        if (written) {
            outcome.writtenPath = path;
            return outcome;
        }
        // A failed write moves on to the next folder rather than to another name in this one.
        outcome.failures.push_back(written.message());
    }
    return outcome;
}

std::string ReportSaveMessage(const ReportSaveOutcome& outcome) {
    std::string text = kReportNotSavedText;
    text += "\n";
    for (const auto& failure : outcome.failures) text += "\n" + failure;
    text += "\n\n";
    // An empty path means that every folder was refused; otherwise the failures listed above came
    // before the one that took the report.
    if (outcome.writtenPath.empty()) {
        text += kReportLostText;
    } else {
        text += kReportSavedInsteadText;
        text += "\n" + outcome.writtenPath;
    }
    return text;
}

}  // namespace fw
