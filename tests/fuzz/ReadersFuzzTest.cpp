// The readers of files that come from outside (the game's frame-rate log, the settings file, run
// records, the records a comparison loads) fed damaged copies of real samples: none may crash,
// let an exception out, or take a second over one input. Where a reader's output goes on to a
// writer, what is written must read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Mutator.h"
#include "compare/CompareCsv.h"
#include "compare/ComparePage.h"
#include "compare/Labels.h"
#include "record/FromBenchmark.h"
#include "record/RecordCsv.h"
#include "record/RecordJson.h"
#include "record/SampleBenchmark.h"
#include "results/LogReader.h"
#include "results/Report.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

constexpr std::size_t kInputs = 20000;
constexpr double kSlowestSeconds = 1.0;

void ExpectSafe(const test::FuzzOutcome& outcome) {
    EXPECT_LT(outcome.slowestSeconds, kSlowestSeconds) << "slowest input: \"" << test::Printable(outcome.slowestInput)
                                                       << "\"";
    EXPECT_TRUE(outcome.escaped.empty()) << outcome.escaped.size() << " exceptions got out; the first: "
                                         << outcome.escaped.front();
}

std::string Sample(const std::string& name) {
    std::string bytes = test::ReadBytes(test::DataFile(name));
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

// The first figure of a pass goes on into the record and out as JSON and CSV, as at the end of
// a benchmark; the record must read back.
void ExpectRecordReadsBack(const std::vector<record::DemoResult>& results) {
    record::Benchmark benchmark = test::SampleBenchmark();
    benchmark.passes.resize(1);
    benchmark.passes[0].results = results;
    const record::RunRecord made = record::RecordOfBenchmarks({benchmark});
    const record::RecordReading back = record::ReadRecordJson(record::RecordJsonText(made));
    ASSERT_TRUE(back.record) << back.error;
    record::RecordCsvText(made);
}

TEST(ReadersUnderFuzz, FrameRateLog) {
    test::Mutator mutator({Sample("fuzz/lowframerate.log")}, 2004);
    const test::FuzzOutcome outcome = test::Fuzz(mutator, kInputs, [&](const std::string& log) {
        // Ticked demos, runs ended at the limit and where each run's part of the log lies: as the
        // launcher would have seen them, some of them no longer fitting the damaged log.
        DemoTicks ticked{};
        KnownMissing missing{};
        for (std::size_t i = 0; i < kDemoCount; ++i) {
            ticked[i] = mutator.Below(4) != 0;
            if (ticked[i] && mutator.Below(10) == 0) missing[i] = RunEndedAfter(900);
        }
        const bool customRan = mutator.Below(4) == 0;
        const std::uint64_t offset = mutator.Below(3) == 0 ? mutator.Below(100000) : 0;
        std::vector<RunSpan> spans;
        std::uint64_t at = offset;
        const std::size_t runs = static_cast<std::size_t>(std::count(ticked.begin(), ticked.end(), true)) + customRan;
        for (std::size_t i = 0; i < runs; ++i) {
            const std::uint64_t end = at + mutator.Below(log.size() / (runs ? runs : 1) + 2);
            spans.push_back({at, end});
            at = end;
        }

        sys::TextLines lines;
        lines.SetText(log);
        std::optional<OwnLines> own = SplitByRun(log, offset, spans, ticked, customRan);
        const std::vector<record::DemoResult> results =
            ReadDemoResults(lines, ticked, missing, own ? &*own : nullptr);
        ExpectRecordReadsBack(results);
        sys::TextLines report;
        AppendReportResults(report, results);
    });
    ExpectSafe(outcome);
}

TEST(ReadersUnderFuzz, SettingsFile) {
    test::Mutator mutator({Sample("fuzz/Framewright.ini")}, 2004);
    const std::vector<std::pair<const char*, const char*>> entries = {
        {settings::kExePathSection, settings::kPathKey},   {settings::kDemoSection, "F4"},
        {settings::kRenderSection, settings::kRenderKey},  {settings::kResolutionSection, "1600"},
        {settings::kResultsPathSection, settings::kPathKey}, {settings::kRunLimitsSection, settings::kDemoSecondsKey},
        {"New Section", "Key"},
    };
    const test::FuzzOutcome outcome = test::Fuzz(mutator, kInputs, [&](const std::string& bytes) {
        settings::ReadChoices(settings::SettingsEntries(bytes));
        // Written at close over whatever the file holds: the entry written is the one read next.
        const auto& [section, key] = entries[mutator.Below(entries.size())];
        const std::string written = sys::ini::WithValue(bytes, section, key, "1");
        std::string value;
        ASSERT_TRUE(sys::ini::FindValue(written, section, key, value) && value == "1")
            << section << " " << key << " in \"" << test::Printable(bytes, 2000) << "\"";
        int number = 0;
        if (sys::ini::FindValue(bytes, section, key, value)) sys::ini::ParseInteger(value, number);
    });
    ExpectSafe(outcome);
}

TEST(ReadersUnderFuzz, RunRecord) {
    test::Mutator mutator({Sample("record/benchmark.json"), Sample("compare/a.json"), Sample("compare/b.json")}, 2004);
    const test::FuzzOutcome outcome = test::Fuzz(mutator, kInputs, [&](const std::string& text) {
        const record::RecordReading reading = record::ReadRecordJson(text);
        EXPECT_NE(reading.record.has_value(), !reading.error.empty());
        if (!reading.record) return;
        // A record taken in is written as it was read: writing it again changes nothing.
        const std::string written = record::RecordJsonText(*reading.record);
        const record::RecordReading again = record::ReadRecordJson(written);
        ASSERT_TRUE(again.record) << again.error << " after reading \"" << test::Printable(text, 4000) << "\"";
        EXPECT_EQ(record::RecordJsonText(*again.record), written);
        record::RecordCsvText(*reading.record);
    });
    ExpectSafe(outcome);
}

TEST(ReadersUnderFuzz, ComparisonOfRecords) {
    const std::vector<std::string> samples = {Sample("record/benchmark.json"), Sample("compare/a.json"),
                                              Sample("compare/b.json")};
    test::Mutator mutator(samples, 2004);
    std::size_t compared = 0;
    const test::FuzzOutcome outcome = test::Fuzz(mutator, kInputs, [&](const std::string& text) {
        // One damaged record among good ones, as a folder of records holds them.
        std::vector<compare::LoadedRecord> records;
        const std::size_t damaged = mutator.Below(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            record::RecordReading reading = record::ReadRecordJson(i == damaged ? text : samples[i]);
            if (!reading.record) continue;
            records.push_back({"record " + std::to_string(i) + ".json", std::move(*reading.record), ""});
        }
        if (records.empty()) return;
        ++compared;
        compare::PageOptions options;
        options.view = mutator.Below(2) == 0 ? compare::View::kGrouped : compare::View::kRanking;
        compare::ComparePage(records, options);
        compare::CompareCsvText(records);
        compare::Labels(records);
    });
    ExpectSafe(outcome);
    EXPECT_GT(compared, kInputs / 2);  // most damaged records still make a page with the others
}

}  // namespace
}  // namespace fw
