#include "results/LogReader.h"

#include <cstdio>
#include <new>

#include "sys/Files.h"

namespace fw {

std::string RunEndedAfter(unsigned limitSeconds) {
    return "the game did not finish within " + std::to_string(limitSeconds) + " seconds and was ended";
}

std::string GameCrashed(std::optional<std::uint32_t> exitCode) {
    std::string words = "the game crashed";
    if (exitCode) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(*exitCode));
        words += std::string(" (exit code ") + hex + ")";
    }
    return words;
}

std::string LogNotRead(const std::string& why) { return "the frame-rate log was not read (" + why + ")"; }

DemoTicks DemosOfRuns(const std::vector<std::size_t>& runs, const DemoTicks& ticked) {
    DemoTicks demos{};
    for (std::size_t run : runs) {
        std::size_t place = 0;
        for (std::size_t i = 0; i < kDemoCount; ++i) {
            if (!ticked[i]) continue;
            // `place` counts ticked demos only. With demos 0, 2 and 3 ticked, run 1 is demo 2.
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
        // Spans must follow one another without overlap and lie within the log part held here.
        // This also keeps the subtractions below from wrapping. With offset 100 and a span from
        // 120 to 150, the demo gets 30 bytes from position 20 on.
        if (span.start < previousEnd || span.end < span.start || span.end > logEnd) return std::nullopt;
        previousEnd = span.end;
    }
    OwnLines own;
    size_t run = 0;
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (!ticked[i]) continue;
        // The span of a custom demo comes last; it was checked above but is not handed out, as it
        // has no place in OwnLines.
        const RunSpan& span = spans[run++];
        own[i].emplace();
        own[i]->SetText(std::string_view(passLog).substr(static_cast<size_t>(span.start - offset),
                                                          static_cast<size_t>(span.end - span.start)));
    }
    return own;
}

std::optional<std::size_t> NextRunsStart(std::string_view part, std::string_view nextMap) {
    // The next run's last line is not whole yet: where its bytes begin cannot be told.
    if (part.empty() || (part.back() != '\r' && part.back() != '\n')) return std::nullopt;
    std::optional<std::size_t> start;
    std::size_t linesSince = 0;  // lines from the one found on
    std::size_t line = 0;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] != '\r' && part[i] != '\n') continue;
        if (sys::EqualsIgnoreCase(part.substr(line, i - line), nextMap)) {
            start = line;
            linesSince = 0;
        }
        ++linesSince;
        if (part[i] == '\r' && i + 1 < part.size() && part[i + 1] == '\n') ++i;
        line = i + 1;
    }
    // More lines than a block from there on: that block is not the next run's but this one's.
    if (start && linesSince > kBlockLinesAtMost) return std::nullopt;
    return start;
}

std::vector<record::DemoResult> ReadDemoResults(sys::TextLines& logLines, const DemoTicks& ticked,
                                                const KnownMissing& missing, OwnLines* own,
                                                const KnownMissing* noFigure) {
    std::vector<record::DemoResult> results;
    for (size_t i = 0; i < kDemoCount; ++i) {
        if (!ticked[i]) continue;
        const Demo& demo = kDemos[i];
        record::DemoResult& result = results.emplace_back();
        result.demo = i;
        if (missing[i]) {
            result.reason = *missing[i];
            continue;
        }
        sys::TextLines& lines = own != nullptr && (*own)[i] ? *(*own)[i] : logLines;
        const int at = lines.IndexOf(demo.map);
        if (at >= 0) {
            const size_t mapLine = static_cast<size_t>(at);
            // A caption never equals a map name, so this block is not found again.
            lines[mapLine] = demo.reportCaption;
            if (mapLine + 2 < lines.Count()) {
                result.rates = lines[mapLine + 1];
                result.figure = lines[mapLine + 2];
            }
        }
        if (result.figure) continue;
        result.reason = noFigure != nullptr && (*noFigure)[i] ? *(*noFigure)[i] : std::string(kNoResultReason);
    }
    return results;
}

namespace {
void RemoveIfPresent(const std::string& path) {
    // A deletion the system refuses is passed over: the run must go on.
    if (sys::FileExists(path)) sys::RemoveFile(path);
}
}  // namespace

void ClearGameLogs(const std::string& gameDir) {
    RemoveIfPresent(gameDir + kBenchmarkLogName);
    RemoveIfPresent(gameDir + kFrameRateLogName);
}

}  // namespace fw
