// The record's files byte for byte against gold files, reading them back, and the reader's
// answer to each kind of bad input.

#include <gtest/gtest.h>

#include <string>

#include "SampleBenchmark.h"
#include "record/FromBenchmark.h"
#include "record/RecordCsv.h"
#include "record/RecordJson.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

// The backslash makes this a Windows path below the test data folder, so names are given without
// their folder.
std::string Gold(const std::string& name) { return test::ReadBytes(test::DataFile("record\\" + name)); }

TEST(RecordFiles, JsonAndCsvOfABenchmarkAreTheGoldFiles) {
    const record::RunRecord r = record::RecordOfBenchmarks({test::SampleBenchmark()});
    const std::string json = record::RecordJsonText(r);
    const std::string csv = record::RecordCsvText(r);
    const std::string goldJson = Gold("benchmark.json");
    const std::string goldCsv = Gold("benchmark.csv");
    // ASSERT ends the test here when the JSON gold text is empty, before a comparison with nothing
    // can print the whole record as one difference.
    ASSERT_FALSE(goldJson.empty());
    // EXPECT lets the test go on to the CSV when the JSON differs, so one run shows the state of
    // both files. The message gives the first difference, then the whole text produced.
    EXPECT_EQ(goldJson, json) << test::FirstDifference(goldJson, json) << "\n" << json;
    EXPECT_EQ(goldCsv, csv) << test::FirstDifference(goldCsv, csv) << "\n" << csv;
}

TEST(RecordFiles, ARecordReadBackIsWrittenAgainByteForByte) {
    // Two benchmarks, so that the summary is over more than one run.
    record::Benchmark second = test::SampleBenchmark();
    // The first sample's figure here is "45.2 / 61.5 / 80.1 fps", which counts as its middle
    // number, 61.5. With 59.5 in the second benchmark, the summary row has two different values to
    // work on.
    second.passes[0].results[0].figure = "59.5";
    // The quotes inside this text have to be escaped in the JSON and restored by the reader, or
    // the second writing would not match.
    second.stopped = "The benchmark stopped: the game left the width \"1152\"";
    second.system.displayMode->refreshHz.reset();
    const std::string json = record::RecordJsonText(record::RecordOfBenchmarks({test::SampleBenchmark(), second}));

    const record::RecordReading reading = record::ReadRecordJson(json);
    // ASSERT is needed because the lines below dereference the optional record; on failure the
    // reader's own error is printed.
    ASSERT_TRUE(reading.record) << reading.error;
    // Comparing the two texts covers all that the writer puts out: a value lost or altered in
    // reading shows up as a difference without a check for each field.
    EXPECT_EQ(record::RecordJsonText(*reading.record), json);
    EXPECT_EQ(reading.record->runs.size(), 2u);
    // One stopped benchmark is enough to make the whole record "stopped", although the first one
    // was not.
    EXPECT_EQ(reading.record->outcome, "stopped");
    // The mean is (61.5 + 59.5) / 2 = 60.5. The deviations are +1 and -1, so the squares add up to
    // 2; divided by n - 1 = 1 that leaves 2, whose root is 1.4142135623730951.
    EXPECT_NE(json.find("\"n\": 2,\n      \"mean\": 60.5,\n      \"stddev\": 1.4142135623730951,\n"
                        "      \"min\": 59.5,\n      \"max\": 61.5"),
              std::string::npos)
        << json;
}

TEST(RecordFiles, ReadingTellsWhatIsWrong) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // The object is left open on purpose: a case adds its own keys and the closing brace. The text
    // is 44 characters long, which is why the "cut short" case, using it alone, is reported at
    // column 45.
    const std::string head = R"({"format": "framewright-run", "version": 1, )";
    // The answers fall into four kinds: text that does not parse, JSON that is not a run record, a
    // record of a newer format version, and a record with a wrong or absent value. The last kind
    // names the place by its path with indexes from 0, so results[1] is the second result. The
    // number 1e400 is refused under a key the format does not use, since it already fails in
    // parsing. Version 2.0 counts as the whole number 2 and is reported as "2".
    const Case cases[] = {
        {"empty", "", "broken JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected "
                      "end of input; expected '[', '{', or a literal"},
        {"cut short", head, "broken JSON: parse error at line 1, column 45: syntax error while parsing object key - "
                            "unexpected end of input; expected string literal"},
        {"a number beyond any double", head + R"("runs": [], "x": 1e400})",
         "broken JSON: number overflow parsing '1e400'"},
        {"a list", "[1, 2]", record::kNotARecordText},
        {"another format", R"({"format": "something-else", "version": 1, "runs": []})", record::kNotARecordText},
        {"no format", R"({"version": 1, "runs": []})", record::kNotARecordText},
        {"newer", R"({"format": "framewright-run", "version": 2, "runs": []})",
         "a run record of format version 2, newer than this Framewright reads (1); a newer Framewright is needed"},
        {"no version", R"({"format": "framewright-run", "runs": []})",
         "not a valid run record: \"version\" should be a whole number from 1 on"},
        {"no runs", head + R"("started": "x"})", "not a valid run record: \"runs\" should be present"},
        {"runs not a list", head + R"("runs": {}})", "not a valid run record: \"runs\" should be a list"},
        {"fps as text", head + R"("runs": [{"passes": [{"resolution": "800x600", "results": [{"demo": "d"},
            {"demo": "e", "fps": "61.5"}]}]}]})",
         "not a valid run record: \"runs[0].passes[0].results[1].fps\" should be a number"},
        {"demo missing", head + R"("runs": [{"passes": [{"resolution": "800x600", "results": [{"fps": 1}]}]}]})",
         "not a valid run record: \"runs[0].passes[0].results[0].demo\" should be present"},
        {"bots as text", head + R"("settings": {"bot_count": "32"}, "runs": []})",
         "not a valid run record: \"settings.bot_count\" should be a whole number"},
        {"display mode as text", head + R"("system": {"display_mode": "1280x1024"}, "runs": []})",
         "not a valid run record: \"system.display_mode\" should be an object"},
        {"bots a fraction", head + R"("settings": {"bot_count": 32.5}, "runs": []})",
         "not a valid run record: \"settings.bot_count\" should be a whole number"},
        {"summary's spread as text", head + R"("runs": [], "summary": [{"n": 1, "stddev": "0"}]})",
         "not a valid run record: \"summary[0].stddev\" should be a number"},
        {"newer, written 2.0", R"({"format": "framewright-run", "version": 2.0, "runs": []})",
         "a run record of format version 2, newer than this Framewright reads (1); a newer Framewright is needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const record::RecordReading reading = record::ReadRecordJson(c.text);
        // A failed reading must hand back no record at all, not a partly filled one beside the
        // error.
        EXPECT_FALSE(reading.record);
        EXPECT_EQ(reading.error, c.error);
    }
}

// Unknown keys such as "later" are passed over, and absent optional ones stay unset instead of
// failing. A whole number may be written 1.0 or 32.0, whereas 32.5 for the same bot count is
// refused in the test above.
TEST(RecordFiles, KeysAReaderDoesNotKnowAndMissingOptionalOnesAreFine) {
    // Whole numbers written with a point, and a spread of 0 for one run (as earlier versions wrote it).
    const record::RecordReading reading = record::ReadRecordJson(
        R"({"format": "framewright-run", "version": 1.0, "later": {"x": 1}, "settings": {"bot_count": 32.0},
            "runs": [{"passes": [{"resolution": "800x600", "results": [{"demo": "Botmatch - Rankin", "fps": 40}]}]}],
            "summary": [{"resolution": "800x600", "demo": "Botmatch - Rankin", "n": 1, "mean": 40, "stddev": 0.0,
                         "min": 40, "max": 40}]})");
    ASSERT_TRUE(reading.record) << reading.error;
    EXPECT_EQ(reading.record->runs[0].passes[0].results[0].fps, 40.0);
    EXPECT_EQ(reading.record->settings.botCount, 32);
    // The text has no "system" object, so its values must be unset rather than empty strings.
    EXPECT_FALSE(reading.record->system.processor);
    EXPECT_FALSE(reading.record->gameFolder);
}

}  // namespace
}  // namespace fw
