// The run record beside the report: its names follow the report's, no earlier record is
// replaced, and a record that cannot be written is told without costing the report.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "../record/SampleBenchmark.h"
#include "engine/ReportSteps.h"
#include "results/Report.h"
#include "results/RunRecordFiles.h"
#include "support/TestEngine.h"
#include "support/TestSupport.h"
#include "sys/CodePages.h"
#include "sys/Status.h"

namespace fw {
namespace {

// The end of a benchmark started at the fixed clock's moment: its report and record saved
// into the game's results folder.
struct FinishedEngine {
    FinishedEngine() {
        test::MakeDirs(Results());
        benchmark.started = benchmark.ended = t.services.clock.now;
        benchmark.startStamp = "2004-06-15 14:35:07";
    }
    std::string Results() const { return game / "Benchmark\\Results\\"; }
    void Finish() {
        sys::Clock& clock = t.services.clock;
        const ReportPlace place = ReportPlaceFor("", game.Path(), ExeFolder().Path(),
                                                 ReportTimeText(clock.LongTimeText(clock.Now())));
        SaveReportAndRecord(benchmark, place, true, t.listener, t.services.Get().pause);
    }
    std::string Page() const { return ReportOf(benchmark, sys::AnsiCodePageName()).Text(); }
    const std::vector<std::string>& Saved() const { return t.listener.reportsSaved; }
    const std::vector<std::string>& Messages() const { return t.listener.messages; }
    const test::TempDir& ExeFolder() const { return t.services.exeFolder; }

    test::TempDir game;
    test::TestEngine t;
    record::Benchmark benchmark;
};

// The gold record as FinishReport leaves it: ended when the fixed clock says.
std::string GoldJsonEndedAtTheClock() {
    std::string json = test::ReadBytes(test::DataFile("record\\benchmark.json"));
    const std::string ended = "\"ended\": \"2004-06-15T14:40:21+02:00\"";
    for (size_t at = json.find(ended); at != std::string::npos; at = json.find(ended, at)) {
        json.replace(at, ended.size(), "\"ended\": \"2004-06-15T14:35:07+02:00\"");
    }
    return json;
}

TEST(RunRecordFiles, BesideTheReportUnderItsStemAndNeverOverAnEarlierOne) {
    struct Case {
        const char* name;
        std::vector<std::string> files;    // already in the results folder
        std::vector<std::string> folders;  // likewise
        std::string stem;
    };
    const Case cases[] = {
        {"empty folder", {}, {}, "result_14_35_07_"},
        {"an earlier report", {"result_14_35_07_.htm"}, {}, "result_14_35_07 (2)_"},
        {"an earlier record alone", {"result_14_35_07_.csv"}, {}, "result_14_35_07 (2)_"},
        {"a folder of a record's name", {"result_14_35_07 (2)_.htm"}, {"result_14_35_07_.json"},
         "result_14_35_07 (3)_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinishedEngine f;
        for (const std::string& name : c.files) test::WriteBytes(f.Results() + name, "earlier");
        for (const std::string& name : c.folders) test::MakeDirs(f.Results() + name);

        f.Finish();

        const std::string stem = f.Results() + c.stem;
        EXPECT_EQ(f.Saved(), std::vector<std::string>{stem + ".htm"});
        EXPECT_EQ(test::ReadBytes(stem + ".htm"), f.Page());
        EXPECT_EQ(test::ReadBytes(stem + ".json").rfind("{\n  \"format\": \"framewright-run\",", 0), 0u);
        EXPECT_EQ(test::ReadBytes(stem + ".csv").rfind("started,renderer,detail,resolution,demo,map,kind,figure,fps,min_fps,max_fps,score\r\n", 0), 0u);
        for (const std::string& name : c.files) EXPECT_EQ(test::ReadBytes(f.Results() + name), "earlier");
        EXPECT_TRUE(f.Messages().empty());
    }
}

// What the record's writer puts beside a report: the gold files of the sample benchmark.
TEST(RunRecordFiles, TheWriterWritesTheRecordsBytes) {
    test::TempDir results;
    record::Benchmark benchmark = test::SampleBenchmark();
    benchmark.ended = test::FixedClock().now;
    RunRecordWriter writer(results / "result_14_35_07_.htm", benchmark, sys::WriteFileReplacing);
    EXPECT_TRUE(writer.Failures().empty());

    const std::string json = test::ReadBytes(results / "result_14_35_07_.json");
    const std::string gold = GoldJsonEndedAtTheClock();
    EXPECT_EQ(gold, json) << test::FirstDifference(gold, json);
    EXPECT_EQ(test::ReadBytes(results / "result_14_35_07_.csv"), test::ReadBytes(test::DataFile("record\\benchmark.csv")));
}

TEST(RunRecordFiles, ARecordThatCannotBeWrittenIsToldAndTheReportIsKept) {
    FinishedEngine f;
    // A folder where the record's temporary file must go: the system refuses to make the file.
    test::MakeDirs(f.Results() + "result_14_35_07_.json.fwtmp");

    f.Finish();

    const std::string report = f.Results() + "result_14_35_07_.htm";
    const std::string json = f.Results() + "result_14_35_07_.json";
    EXPECT_EQ(test::ReadBytes(report), f.Page());
    EXPECT_FALSE(test::Exists(json));
    EXPECT_TRUE(test::Exists(f.Results() + "result_14_35_07_.csv"));
    EXPECT_EQ(f.Messages(),
              (std::vector<std::string>{std::string(kRecordNotSavedText) + "\n\nCannot write " + json + ": " +
                                        sys::SystemErrorText(ERROR_ACCESS_DENIED) + "\n\n" + kRecordReportSavedText +
                                        "\n" + report}));
    EXPECT_EQ(f.Saved(), std::vector<std::string>{report});
    EXPECT_EQ(f.t.services.pauses, (std::vector<unsigned>{500}));
}

TEST(RunRecordFiles, ReportAndRecordFailuresShareOneMessage) {
    FinishedEngine f;
    test::RemoveTree(f.Results());  // the report goes to the tool's folder instead
    test::MakeDirs(f.ExeFolder() / "result_14_35_07_.csv.fwtmp");

    f.Finish();

    const std::string report = f.ExeFolder() / "result_14_35_07_.htm";
    ASSERT_EQ(f.Messages().size(), 1u);
    const std::string& message = f.Messages()[0];
    const std::string recordPart = std::string(kRecordNotSavedText) + "\n\nCannot write " +
                                   f.ExeFolder() / "result_14_35_07_.csv" + ": " +
                                   sys::SystemErrorText(ERROR_ACCESS_DENIED) + "\n\n" + kRecordReportSavedText +
                                   "\n" + report;
    EXPECT_EQ(message.rfind(kReportNotSavedText, 0), 0u) << message;
    ASSERT_GT(message.size(), recordPart.size());
    EXPECT_EQ(message.substr(message.size() - recordPart.size() - 2), "\n\n" + recordPart) << message;
    EXPECT_TRUE(test::Exists(f.ExeFolder() / "result_14_35_07_.json"));
}

// No folder takes the report (a folder stands where each copy's temporary file goes): what was
// measured still goes where the report would have gone, and the message says where.
TEST(RunRecordFiles, ARecordWithoutItsReportStillGoesWhereAReportWould) {
    FinishedEngine f;
    f.t.services.clock.now.hour = 3;  // a name no other test's report takes in the shared temporary folder
    const std::string name = "result_03_35_07_.htm";
    const std::vector<std::string> folders = {f.Results(), f.ExeFolder().Path(), sys::TempFolder()};
    for (const std::string& folder : folders) test::MakeDirs(folder + name + ".fwtmp");

    f.Finish();
    for (const std::string& folder : folders) test::RemoveTree(folder + name + ".fwtmp");

    EXPECT_TRUE(f.Saved().empty());
    const std::string json = f.Results() + "result_03_35_07_.json";
    EXPECT_TRUE(test::Exists(json));
    EXPECT_TRUE(test::Exists(f.Results() + "result_03_35_07_.csv"));
    ASSERT_EQ(f.Messages().size(), 1u);
    const std::string& message = f.Messages()[0];
    EXPECT_EQ(message.rfind(kReportNotSavedText, 0), 0u) << message;
    const std::string tail = std::string("\n\n") + kReportLostText + "\n\nThe run record of what was measured was saved as:\n" + json;
    ASSERT_GT(message.size(), tail.size());
    EXPECT_EQ(message.substr(message.size() - tail.size()), tail) << message;
}

TEST(RunRecordFiles, StemSiblings) {
    EXPECT_EQ(StemSiblingPath("C:\\R\\result_14_35_07_.htm", ".json"), "C:\\R\\result_14_35_07_.json");
    EXPECT_EQ(StemSiblingPath("C:\\R\\result_2_35_07 PM (2)_.htm", ".csv"), "C:\\R\\result_2_35_07 PM (2)_.csv");
    EXPECT_EQ(StemSiblingPath("C:\\R.d\\result", ".csv"), "C:\\R.d\\result.csv");
}

}  // namespace
}  // namespace fw
