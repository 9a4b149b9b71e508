#include "results/Report.h"

#include "game/Resolutions.h"
#include "product/MakerInfo.h"
#include "sys/CodePages.h"
#include "sys/Files.h"

namespace fw {

void AppendReportOpening(sys::TextLines& report, const std::string& startStamp) {
    report.Add(kReportHtmlOpen);
    report.Add(std::string(kReportHeadOpen) + kReportCharsetPrefix + sys::AnsiCodePageName() + kReportCharsetSuffix);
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
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return reportPath + extension;
    return reportPath.substr(0, dot) + extension;
}

std::string ReportTimeText(std::string longTimeText) {
    for (char& c : longTimeText) {
        if (c == ':') c = '_';
    }
    return longTimeText;
}

std::string ReportFileName(const std::string& startTimeText, int copy) {
    std::string name = kReportNamePrefix + startTimeText;
    if (copy > 1) name += " (" + std::to_string(copy) + ")";
    return name + kReportNameSuffix;
}

std::string ChosenReportFolder(const std::string& chosenFolder, const std::string& gameDir, FolderExistsFn folderExists) {
    if (!chosenFolder.empty() && folderExists(chosenFolder)) return chosenFolder + "\\";
    return gameDir + kResultsSubdir;
}

std::vector<std::string> ReportFolders(const std::string& chosen, const std::string& defaultFolder,
                                       const std::string& exeFolder, const std::string& tempFolder) {
    std::vector<std::string> folders;
    for (const std::string* f : {&chosen, &defaultFolder, &exeFolder, &tempFolder}) {
        if (f->empty()) continue;
        bool repeated = false;
        for (const auto& earlier : folders) repeated = repeated || sys::EqualsIgnoreCase(earlier, *f);
        if (!repeated) folders.push_back(*f);
    }
    return folders;
}

std::string UnusedReportPath(const std::string& folder, const std::string& startTimeText) {
    return sys::FirstUnusedPath(
        folder, [&](int copy) { return ReportFileName(startTimeText, copy); },
        [](const std::string& path) {
            std::vector<std::string> siblings;
            for (const char* extension : kReportStemExtensions) siblings.push_back(StemSiblingPath(path, extension));
            return siblings;
        });
}

ReportSaveOutcome SaveReport(const std::string& bytes, const std::vector<std::string>& folders,
                             const std::string& startTimeText, const ReportWriter& write) {
    ReportSaveOutcome outcome;
    for (const auto& folder : folders) {
        std::string path = UnusedReportPath(folder, startTimeText);
        if (path.empty()) {
            outcome.failures.push_back(kReportNamesTakenText + folder);
            continue;
        }
        sys::Status written = write(path, bytes);
        if (written) {
            outcome.writtenPath = path;
            return outcome;
        }
        outcome.failures.push_back(written.message());
    }
    return outcome;
}

std::string ReportSaveMessage(const ReportSaveOutcome& outcome) {
    std::string text = kReportNotSavedText;
    text += "\n";
    for (const auto& failure : outcome.failures) text += "\n" + failure;
    text += "\n\n";
    if (outcome.writtenPath.empty()) {
        text += kReportLostText;
    } else {
        text += kReportSavedInsteadText;
        text += "\n" + outcome.writtenPath;
    }
    return text;
}

}  // namespace fw
