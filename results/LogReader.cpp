#include "results/LogReader.h"

#include "app/Unit1.h"
#include "sys/Files.h"

namespace fw {

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c; break;
        }
    }
    return out;
}

std::vector<record::DemoResult> AppendPassResults(sys::TextLines& logLines, const DemoTicks& ticked,
                                                  sys::TextLines& report) {
    std::vector<record::DemoResult> results;
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (!ticked[i]) continue;
        const Demo& demo = kDemos[i];
        record::DemoResult& result = results.emplace_back();
        result.demo = i;
        report.Add(demo.reportCaption);
        const int at = logLines.IndexOf(demo.map);
        if (at >= 0) {
            const size_t mapLine = static_cast<size_t>(at);
            // A caption never equals a map name, so this block is not found again.
            logLines[mapLine] = demo.reportCaption;
            if (mapLine + 2 < logLines.Count()) result.figure = logLines[mapLine + 2];
        }
        if (result.figure) {
            report.Add(EscapeHtml(*result.figure) + kFigureSuffix);
        } else {
            result.reason = kNoResultReason;
            report.Add(kNoResultLine);
        }
    }
    report.Add(kPassEndLine);
    return results;
}

namespace {
void RemoveIfPresent(const std::string& path) {
    // A deletion the system refuses is passed over: the run must go on.
    if (sys::FileExists(path)) sys::RemoveFile(path);
}
}  // namespace

void TForm1::ClearGameLogs() {
    RemoveIfPresent(state.GameDir + kBenchmarkLogName);
    RemoveIfPresent(state.GameDir + kFrameRateLogName);
    state.LogsCleared = true;
}

void TForm1::ReadPassResults() {
    const std::string logPath = state.GameDir + kFrameRateLogName;
    state.WorkLines.Clear();
    // A missing or unreadable log leaves the list empty: every ticked demo then reports that
    // nothing was logged, and the run goes on.
    state.WorkLines.LoadFromFile(logPath);

    DemoTicks ticked{};
    for (size_t i = 0; i < kDemoCount; ++i) ticked[i] = demolist.Checked(i);
    std::vector<record::DemoResult> results = AppendPassResults(state.WorkLines, ticked, state.ReportLines);
    if (startedPass_) {
        record::Pass pass = *startedPass_;
        pass.results = std::move(results);
        pass.end = services_.clock->Now();
        lastBenchmark.passes.push_back(std::move(pass));
        startedPass_.reset();
    }

    RemoveIfPresent(logPath);
}

}  // namespace fw
