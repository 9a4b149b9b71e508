#include "results/LogReader.h"

#include <new>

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

NoResult NothingLogged() { return {kNoResultLine, kNoResultReason}; }

NoResult RunEndedAfter(unsigned limitSeconds) {
    const std::string words =
        "the game did not finish within " + std::to_string(limitSeconds) + " seconds and was ended";
    return {"No result: " + words + "<br><br>", words};
}

NoResult LogNotRead(const std::string& why) {
    return {"No result: the frame-rate log was not read (" + EscapeHtml(why) + ")<br><br>",
            "the frame-rate log was not read (" + why + ")"};
}

DemoTicks DemosOfRuns(const std::vector<std::size_t>& runs, const DemoTicks& ticked) {
    DemoTicks demos{};
    for (std::size_t run : runs) {
        std::size_t place = 0;
        for (std::size_t i = 0; i < kDemoCount; ++i) {
            if (!ticked[i]) continue;
            if (place++ == run) demos[i] = true;
        }
        // A place beyond the ticked demos is the custom demo, which has no line of its own.
    }
    return demos;
}

std::optional<OwnLines> SplitByRun(const std::string& passLog, std::uint64_t offset, const std::vector<RunSpan>& spans,
                                   const DemoTicks& ticked, bool customRan) {
    size_t runs = customRan ? 1 : 0;
    for (bool t : ticked) runs += t ? 1 : 0;
    if (spans.size() != runs) return std::nullopt;
    const std::uint64_t logEnd = offset + passLog.size();
    std::uint64_t previousEnd = offset;
    for (const RunSpan& span : spans) {
        if (span.start < previousEnd || span.end < span.start || span.end > logEnd) return std::nullopt;
        previousEnd = span.end;
    }
    OwnLines own;
    size_t run = 0;
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (!ticked[i]) continue;
        const RunSpan& span = spans[run++];
        own[i].emplace();
        own[i]->SetText(std::string_view(passLog).substr(static_cast<size_t>(span.start - offset),
                                                          static_cast<size_t>(span.end - span.start)));
    }
    return own;
}

std::vector<record::DemoResult> AppendPassResults(sys::TextLines& logLines, const DemoTicks& ticked,
                                                  const KnownMissing& missing, sys::TextLines& report, OwnLines* own) {
    std::vector<record::DemoResult> results;
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (!ticked[i]) continue;
        const Demo& demo = kDemos[i];
        record::DemoResult& result = results.emplace_back();
        result.demo = i;
        report.Add(demo.reportCaption);
        if (missing[i]) {
            report.Add(missing[i]->line);
            result.reason = missing[i]->reason;
            continue;
        }
        sys::TextLines& lines = own != nullptr && (*own)[i] ? *(*own)[i] : logLines;
        const int at = lines.IndexOf(demo.map);
        if (at >= 0) {
            const size_t mapLine = static_cast<size_t>(at);
            // A caption never equals a map name, so this block is not found again.
            lines[mapLine] = demo.reportCaption;
            if (mapLine + 2 < lines.Count()) result.figure = lines[mapLine + 2];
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

void TForm1::AddNote(const std::string& note) {
    for (const std::string& earlier : benchmarkNotes_) {
        if (earlier == note) return;
    }
    benchmarkNotes_.push_back(note);
}

void TForm1::ReadPassResults() {
    const std::string logPath = state.GameDir + kFrameRateLogName;
    DemoTicks ticked{};
    for (size_t i = 0; i < kDemoCount; ++i) ticked[i] = demolist.Checked(i);

    // A run ended at the time limit logged nothing and takes no block.
    KnownMissing missing{};
    const std::vector<sys::ProcessLauncher::Child> runs = services_.launcher->Children();
    const std::vector<size_t> endedRuns = services_.launcher->EndedChildren();
    runsEnded_ += static_cast<int>(endedRuns.size());
    const DemoTicks ended = DemosOfRuns(endedRuns, ticked);
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (ended[i]) missing[i] = RunEndedAfter(gameRunLimitSeconds_);
    }

    // Only what the game added during this pass: a log that could not be deleted still holds
    // the blocks of earlier passes. A missing log just holds nothing.
    state.WorkLines.Clear();
    std::string bytes;
    sys::Status read = sys::ReadFileFrom(logPath, passLogOffset_, kMaxLogBytes, bytes);
    std::optional<OwnLines> own;
    if (read) {
        try {
            state.WorkLines.SetText(bytes);
            std::vector<RunSpan> spans;
            for (const auto& run : runs) spans.push_back({run.fileSizeAtStart, run.fileSizeAtEnd});
            own = SplitByRun(bytes, passLogOffset_, spans, ticked, !demoedit.Text().empty() && custompipa.Checked());
        } catch (const std::bad_alloc&) {
            state.WorkLines.Clear();
            own.reset();
            read = sys::Status::Failed("Cannot read " + logPath + ": there is not enough memory for its lines");
        }
    }
    bytes = std::string();
    if (!read && sys::FileExists(logPath)) {
        const NoResult why = LogNotRead(read.message());
        for (size_t i = 0; i < kDemoCount; ++i) {
            if (ticked[i] && !missing[i]) missing[i] = why;
        }
        AddNote(read.message());
        logUnread_ = true;
    }

    std::vector<record::DemoResult> results =
        AppendPassResults(state.WorkLines, ticked, missing, state.ReportLines, own ? &*own : nullptr);
    state.WorkLines.Clear();
    if (startedPass_) {
        record::Pass pass = *startedPass_;
        pass.results = std::move(results);
        pass.end = services_.clock->Now();
        lastBenchmark.passes.push_back(std::move(pass));
        startedPass_.reset();
        if (listener != nullptr) listener->PassRead(lastBenchmark.passes.back());
    }

    if (sys::FileExists(logPath)) {
        if (sys::Status removed = sys::RemoveFile(logPath); !removed) {
            logKept_ = true;
            AddNote(removed.message() + ". Each later pass read only what the game added to the log during it.");
        }
    }
}

}  // namespace fw
