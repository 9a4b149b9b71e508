// The run record beside the report: its names follow the report's, no earlier record is
// replaced, and a record that cannot be written is told without costing the report.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "../record/SampleBenchmark.h"
#include "GameFolderForm.h"
#include "results/Report.h"
#include "results/RunRecordFiles.h"
#include "sys/Status.h"

namespace fw {
namespace {

struct FinishedForm : test::GameFolderForm {
    FinishedForm() {
        form.state.StartStamp = "2004-06-15 14:35:07";
        form.state.StartTimeText = "14_35_07";
        form.state.QualityLabel = "High Quality";
        form.render.SetItemIndex(0);
        form.resultspathedit.SetText(kReportFolderMarker);
        test::MakeDirs(Results());
        form.lastBenchmark = test::SampleBenchmark();
    }
    std::string Results() const { return game / "Benchmark\\Results\\"; }
    void Finish() {
        form.StartReport();
        form.FinishReport();
    }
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
        FinishedForm f;
        for (const std::string& name : c.files) test::WriteBytes(f.Results() + name, "earlier");
        for (const std::string& name : c.folders) test::MakeDirs(f.Results() + name);

        f.Finish();

        const std::string stem = f.Results() + c.stem;
        ASSERT_EQ(f.services.shell.calls.size(), 1u);
        EXPECT_EQ(f.services.shell.calls[0].target, stem + ".htm");
        EXPECT_EQ(test::ReadBytes(stem + ".htm"), f.form.state.ReportLines.Text());
        const std::string json = test::ReadBytes(stem + ".json");
        const std::string gold = GoldJsonEndedAtTheClock();
        EXPECT_EQ(gold, json) << test::FirstDifference(gold, json);
        EXPECT_EQ(test::ReadBytes(stem + ".csv"), test::ReadBytes(test::DataFile("record\\benchmark.csv")));
        for (const std::string& name : c.files) EXPECT_EQ(test::ReadBytes(f.Results() + name), "earlier");
        EXPECT_TRUE(f.services.messageBox.texts.empty());
    }
}

TEST(RunRecordFiles, ARecordThatCannotBeWrittenIsToldAndTheReportIsKept) {
    FinishedForm f;
    // A folder where the record's temporary file must go: the system refuses to make the file.
    test::MakeDirs(f.Results() + "result_14_35_07_.json.fwtmp");

    f.Finish();

    const std::string report = f.Results() + "result_14_35_07_.htm";
    const std::string json = f.Results() + "result_14_35_07_.json";
    EXPECT_EQ(test::ReadBytes(report), f.form.state.ReportLines.Text());
    EXPECT_FALSE(test::Exists(json));
    EXPECT_EQ(test::ReadBytes(f.Results() + "result_14_35_07_.csv"),
              test::ReadBytes(test::DataFile("record\\benchmark.csv")));
    EXPECT_EQ(f.services.messageBox.texts,
              (std::vector<std::string>{std::string(kRecordNotSavedText) + "\n\nCannot write " + json + ": " +
                                        sys::SystemErrorText(ERROR_ACCESS_DENIED) + "\n\n" + kRecordReportSavedText +
                                        "\n" + report}));
    ASSERT_EQ(f.services.shell.calls.size(), 1u);
    EXPECT_EQ(f.services.shell.calls[0].target, report);
    EXPECT_EQ(f.services.pauses, (std::vector<unsigned>{500}));
}

TEST(RunRecordFiles, ReportAndRecordFailuresShareOneMessage) {
    FinishedForm f;
    test::RemoveTree(f.Results());  // the report goes to the tool's folder instead
    test::MakeDirs(f.services.exeFolder / "result_14_35_07_.csv.fwtmp");

    f.Finish();

    const std::string report = f.services.exeFolder / "result_14_35_07_.htm";
    ASSERT_EQ(f.services.messageBox.texts.size(), 1u);
    const std::string& message = f.services.messageBox.texts[0];
    const std::string recordPart = std::string(kRecordNotSavedText) + "\n\nCannot write " +
                                   f.services.exeFolder / "result_14_35_07_.csv" + ": " +
                                   sys::SystemErrorText(ERROR_ACCESS_DENIED) + "\n\n" + kRecordReportSavedText +
                                   "\n" + report;
    EXPECT_EQ(message.rfind(kReportNotSavedText, 0), 0u) << message;
    ASSERT_GT(message.size(), recordPart.size());
    EXPECT_EQ(message.substr(message.size() - recordPart.size() - 2), "\n\n" + recordPart) << message;
    EXPECT_TRUE(test::Exists(f.services.exeFolder / "result_14_35_07_.json"));
}

TEST(RunRecordFiles, StemSiblings) {
    EXPECT_EQ(StemSiblingPath("C:\\R\\result_14_35_07_.htm", ".json"), "C:\\R\\result_14_35_07_.json");
    EXPECT_EQ(StemSiblingPath("C:\\R\\result_2_35_07 PM (2)_.htm", ".csv"), "C:\\R\\result_2_35_07 PM (2)_.csv");
    EXPECT_EQ(StemSiblingPath("C:\\R.d\\result", ".csv"), "C:\\R.d\\result.csv");
}

}  // namespace
}  // namespace fw
