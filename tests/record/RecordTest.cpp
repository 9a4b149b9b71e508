// The pure parts of a run record: frame rates from figures, statistics, outcome, CSV fields,
// and the choices as the record words them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SampleBenchmark.h"
#include "record/Fps.h"
#include "record/FromBenchmark.h"
#include "record/RecordCsv.h"
#include "record/Summary.h"

namespace fw {
namespace {

// A figure is either one plain number or exactly three parted by slashes, of which the middle one,
// the average, is taken. Whatever does not fit gives no frame rate instead of a guess.
TEST(Fps, FromTheFigureLine) {
    struct Case {
        const char* figure;
        // No value means that the figure is not a number; this is kept apart from 0, which is a
        // valid frame rate.
        std::optional<double> fps;
    };
    // Blanks and tabs around the number and one closing "fps" in upper or lower case are allowed.
    // A sign, an exponent, a decimal comma, a second point or "inf" is refused, though common
    // number parsers would read several of these, at least in part. Two or four numbers give
    // nothing, as does an empty middle part.
    const Case cases[] = {
        {"57.31", 57.31},
        {"61", 61},
        {" 61.5 fps", 61.5},
        {"61.5FPS", 61.5},
        {"\t61.5 Fps \t", 61.5},
        {"45.2 / 61.5 / 80.1 fps", 61.5},
        {"45.2/61.5/80.1", 61.5},
        {".5", 0.5},
        {"0", 0},
        {"", std::nullopt},
        {"fps", std::nullopt},
        {"n/a", std::nullopt},
        {"45.2 / 61.5", std::nullopt},
        {"45.2 / 61.5 / 80.1 / 90", std::nullopt},
        {"45.2 / / 80.1", std::nullopt},
        {"61,5", std::nullopt},
        {"-61.5", std::nullopt},
        {"1e3", std::nullopt},
        {"6 1", std::nullopt},
        {"61.5.1", std::nullopt},
        {"61.5 fps fps", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const Case& c : cases) {
        // The optionals are compared exactly, so "0" must give 0 while "" must give no value.
        EXPECT_EQ(record::FpsOfFigure(c.figure), c.fps) << "[" << c.figure << "]";
    }
}

// The spread is the sample standard deviation, which divides by n - 1. For a single value that
// divisor would be 0, so the spread is defined as 0 there; an empty list gives zeros throughout.
TEST(Summary, StatisticsOfHandComputedCases) {
    struct Case {
        const char* name;
        std::vector<double> values;
        record::Stats expected;
    };
    // The expected numbers stand in the order n, mean, standard deviation, minimum, maximum.
    const Case cases[] = {
        {"none", {}, {0, 0, 0, 0, 0}},
        {"one run", {61.5}, {1, 61.5, 0, 61.5, 61.5}},
        {"equal runs", {40, 40, 40}, {3, 40, 0, 40, 40}},
        // mean 5; squares of deviations 9+1+1+9 = 20; 20 / 3 = 6.666...
        {"known spread", {2, 4, 6, 8}, {4, 5, 2.5819888974716112, 2, 8}},
        // mean 100; deviations -10, 0, +10; 200 / 2 = 100; sd 10
        {"unordered", {110, 90, 100}, {3, 100, 10, 90, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const record::Stats s = record::StatsOf(c.values);
        EXPECT_EQ(s.n, c.expected.n);
        // EXPECT_DOUBLE_EQ allows for rounding in the last places but fails on NaN, so a division
        // by zero for "none" or "one run" would be noticed.
        EXPECT_DOUBLE_EQ(s.mean, c.expected.mean);
        EXPECT_DOUBLE_EQ(s.stddev, c.expected.stddev);
        EXPECT_DOUBLE_EQ(s.min, c.expected.min);
        EXPECT_DOUBLE_EQ(s.max, c.expected.max);
    }
}

// Results are grouped over the runs by resolution and demo. A pair that was run but gave no frame
// rate keeps a row with n = 0, while a pair that was never run has none.
TEST(Summary, PerResolutionAndDemoOverTheRuns) {
    record::RunRecord r;
    auto result = [](const char* demo, std::optional<double> fps) {
        record::Result x;
        x.demo = demo;
        x.fps = fps;
        return x;
    };
    auto pass = [](const char* name, int w, int h, std::vector<record::Result> results) {
        record::PassRecord p;
        p.resolution = name;
        p.width = w;
        p.height = h;
        p.results = std::move(results);
        return p;
    };
    // Passes out of order in the second run; Torlan has a figure only once.
    r.runs.resize(2);
    r.runs[0].passes = {pass("1024x768", 1024, 768, {result("Rankin", 50), result("Torlan", std::nullopt)}),
                        pass("1600x1200", 1600, 1200, {result("Rankin", 30)})};
    r.runs[1].passes = {pass("1600x1200", 1600, 1200, {result("Rankin", 34)}),
                        pass("1024x768", 1024, 768, {result("Rankin", 54), result("Torlan", 70)}),
                        pass("640x480", 640, 480, {result("Torlan", std::nullopt)})};
    // Rows come out by size, not in order of appearance: 640x480 occurs only at the end of the
    // second run, yet leads. The order is that of numbers, since as text "1024x768" would come
    // before "640x480".
    const std::vector<record::SummaryRow> rows = record::Summarize(r);
    // ASSERT stops the test on a wrong count, because the loop below indexes four rows.
    ASSERT_EQ(rows.size(), 4u);
    const struct {
        const char* resolution;
        const char* demo;
        size_t n;
        double mean;
    } expected[] = {{"640x480", "Torlan", 0, 0},
                    {"1024x768", "Rankin", 2, 52},
                    {"1024x768", "Torlan", 1, 70},
                    {"1600x1200", "Rankin", 2, 32}};  // Torlan never ran at 1600 x 1200: no row
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].resolution, expected[i].resolution);
        EXPECT_EQ(rows[i].demo, expected[i].demo);
        EXPECT_EQ(rows[i].stats.n, expected[i].n);
        EXPECT_DOUBLE_EQ(rows[i].stats.mean, expected[i].mean);
    }
    // Row 1 is Rankin at 1024x768 with 50 and 54: the mean is 52, the deviations are -2 and +2,
    // and the squares add up to 8, divided by n - 1 = 1.
    EXPECT_DOUBLE_EQ(rows[1].stats.stddev, std::sqrt(8.0));
}

// "stopped" outranks "incomplete", which outranks "complete", whatever the place of the benchmark
// in the list.
TEST(Outcome, OfTheBenchmarks) {
    record::Benchmark full = test::SampleBenchmark();
    // This fills the sample's only result without a figure. The text "n/a, "crashed"" in the
    // second pass stays, and the outcome is still "complete": a figure need not be a number to
    // count as present.
    full.passes[0].results[1].figure = "12";
    record::Benchmark stopped = full;
    stopped.stopped = "The benchmark interrupted by the user.";
    EXPECT_EQ(record::OutcomeOf({full}), "complete");
    EXPECT_EQ(record::OutcomeOf({test::SampleBenchmark()}), "incomplete");
    EXPECT_EQ(record::OutcomeOf({full, test::SampleBenchmark()}), "incomplete");
    EXPECT_EQ(record::OutcomeOf({test::SampleBenchmark(), stopped}), "stopped");
    EXPECT_EQ(record::OutcomeOf({record::Benchmark{}}), "complete") << "nothing ticked went without a figure";
}

// A comma, a quote, a carriage return or a line feed makes a field quoted, and quotes inside it
// are doubled. Blanks at the ends do not, and are kept as they are.
TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"lf\n", "\"lf\n\""},
        {" blanks ", " blanks "},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(record::CsvField(text), field) << text;
}

// A text whose first character is =, +, - or @ gets an apostrophe before it and is quoted even
// without a comma. Only the first character counts, so "a=b" and " -3" pass unchanged. The
// ordinary quoting rules still apply, as the doubled quotes in the HYPERLINK case show.
TEST(Csv, TextsASpreadsheetWouldTakeForFormulasAreWrittenAsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"=1+1", "\"'=1+1\""},
        {"+x", "\"'+x\""},
        {"-3", "\"'-3\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"61.5", "61.5"},
        {"45.2 / 61.5 / 80.1 fps", "45.2 / 61.5 / 80.1 fps"},
        {"", ""},
        {"a=b", "a=b"},
        {" -3", " -3"},
        {"n/a, \"crashed\"", "\"n/a, \"\"crashed\"\"\""},
    };
    for (const auto& [text, cell] : cases) EXPECT_EQ(record::CsvTextCell(text), cell) << text;

    // In a record: the figure is a text cell, the frame rate a number, the other rows as before.
    record::Benchmark b = test::SampleBenchmark();
    // Neither "-3" nor "=1+1" is a frame rate, so the last column is empty in these rows while the
    // figure column keeps the marked text.
    b.passes[0].results[0].figure = "-3";
    b.passes[1].results[0].figure = "=1+1";
    // The rows carry the benchmark's start, 14:35:07, not the start of their pass, 14:35:09 for
    // the first. The sample's offset of 120 minutes is written as +02:00.
    const std::string lead = "2004-06-15T14:35:07+02:00,Direct3D,Maximum Details,";
    EXPECT_EQ(record::RecordCsvText(record::RecordOfBenchmarks({b})),
              std::string(record::kCsvHeader) + "\r\n" +                                       //
                  lead + "800x600,Botmatch - Rankin,dm-rankin,botmatch,\"'-3\",\r\n" +           //
                  lead + "800x600,Flyby - Torlan,ons-torlan,flyby,,\r\n" +                       //
                  lead + "1600x1200,Botmatch - Rankin,dm-rankin,botmatch,\"'=1+1\",\r\n" +       //
                  lead + "1600x1200,Flyby - Torlan,ons-torlan,flyby,\"n/a, \"\"crashed\"\"\",\r\n");
}

// The window's wording and tick marks become the record's own values: ticks 3 and 9 become demo
// names, and resolution ticks 1 and 4 become "800x600" and "1600x1200".
TEST(FromBenchmark, ChoicesInTheRecordsWords) {
    record::Benchmark b = test::SampleBenchmark();
    b.choices.detail = "Custom Ini File:";
    b.choices.customIniPath = "C:\\Configs\\caf\xE9.ini";  // é in the ANSI code page (1252)
    // A bot count that is not a number leaves the setting unset instead of turning into 0.
    b.choices.botCount = "many";
    const record::RunRecord r = record::RecordOfBenchmarks({b});
    // The single byte E9 becomes the two UTF-8 bytes C3 A9, the encoding JSON text needs.
    EXPECT_EQ(r.settings.customIni, std::optional<std::string>("C:\\Configs\\caf\xC3\xA9.ini"));
    EXPECT_EQ(r.settings.botCount, std::nullopt);
    EXPECT_EQ(r.settings.demos, (std::vector<std::string>{"Botmatch - Rankin", "Flyby - Torlan"}));
    EXPECT_EQ(r.settings.resolutions, (std::vector<std::string>{"800x600", "1600x1200"}));
    EXPECT_EQ(r.runs[0].passes[1].results[1].kind, "flyby");
    EXPECT_EQ(r.runs[0].passes[1].results[1].map, "ons-torlan");
}

}  // namespace
}  // namespace fw
