// The pure parts of a run record: frame rates from figures, statistics, outcome, CSV fields,
// and the choices as the record words them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SampleBenchmark.h"
#include "record/Fps.h"
#include "record/FromBenchmark.h"
#include "record/RecordCsv.h"
#include "record/Drift.h"
#include "record/Outliers.h"
#include "record/StudentT.h"
#include "record/Summary.h"

namespace fw {
namespace {

// Values built in memory go through the record functions and come back compared with results
// worked out by hand or taken from a table. Log lines become figures, figures of several runs
// become statistics, and those feed the Welch test and the summary rows, while whole benchmarks
// are turned into a record and then into CSV text. The tests share no state and can run in any
// order. Exact comparison is used where a result must come out as a given decimal, and a tolerance
// where the expected number is itself rounded.
TEST(Fps, FromTheFigureLine) {
    struct Case {
        const char* figure;
        std::optional<double> fps;
    };
    // Of three numbers the middle one is the frame rate; two or four give nothing. The unit may be
    // missing or in any case, but may not be repeated. Signs, exponents and decimal commas are
    // refused, and "0" is a real rate of 0, not an absent one.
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
        // With no line above, the rate has to come from the figure line alone.
        EXPECT_EQ(record::FiguresOfBlock(std::nullopt, c.figure).fps, c.fps) << "[" << c.figure << "]";
    }
}

// The game's block gives its figures from its second line and its score from the third; lines
// of other forms give what they hold.
TEST(Fps, TheGamesBlockAndOtherLines) {
    using N = std::optional<double>;
    struct Case {
        std::optional<const char*> rates;  // the line above the figure
        const char* figure;
        N fps, minFps, maxFps, score;
    };
    const N none;
    // Rates and score are found independently of each other. "12 / 45 / 98 fps" above "Score =
    // high" still gives 45, 12 and 98 but no score, and a score below a plain description stands
    // without rates. A single number in the figure line fills only the average, leaving minimum
    // and maximum empty.
    const Case cases[] = {
        {"12.345678 / 45.678901 / 98.765432 fps", "Score = 54.300000", 45.678901, 12.345678, 98.765432, 54.3},
        {"Stand-in botmatch, 1024x768", "12.345678 / 45.678901 / 98.765432 fps", 45.678901, 12.345678, 98.765432,
         none},
        {std::nullopt, "Score = 54.300000", none, none, none, 54.3},
        {"a description", "Score = 54.300000", none, none, none, 54.3},
        {"text", "25.10 / 61.50 / 140.20", 61.5, 25.1, 140.2, none},
        {"text", "61.5", 61.5, none, none, none},
        {"text", " 61.5 fps", 61.5, none, none, none},
        {"text", "61,5", none, none, none, none},
        {"text", "61.5 70.2", none, none, none, none},
        {"text", "61.5 / 70.2", none, none, none, none},
        {"text", "no frame rate", none, none, none, none},
        {"text", "", none, none, none, none},
        {"61.5", "Score = 54.3", none, none, none, 54.3},  // a lone number above is not the game's line
        {"12 / 45 / 98 fps", "score=44", 45, 12, 98, 44},
        {"12 / 45 / 98 fps", "Score = high", 45, 12, 98, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.rates.value_or("(none)") + "] [" + c.figure + "]");
        // The optional is rebuilt because the function takes string views. They point at the
        // string literals of the table, so they stay valid during the call.
        const std::optional<std::string_view> rates =
            c.rates ? std::optional<std::string_view>(*c.rates) : std::nullopt;
        const record::GameFigures f = record::FiguresOfBlock(rates, c.figure);
        EXPECT_EQ(f.fps, c.fps);
        EXPECT_EQ(f.minFps, c.minFps);
        EXPECT_EQ(f.maxFps, c.maxFps);
        EXPECT_EQ(f.score, c.score);
    }
}

TEST(Fps, AScoreNearTheCapWithAFasterAverageIsCapped) {
    struct Case {
        std::optional<double> fps, score;
        bool capped;
    };
    // Two things must come together: a score near the cap and an average clearly above it. 81 with
    // 78.5 is capped, 80 with 79.2 is not, and 108.86 with 60 is not because the score is far from
    // the cap. When either value is missing the answer is no.
    const Case cases[] = {
        {108.86, 79.2, true}, {95, 80, true},    {81, 78.5, true},  {75, 74.25, false},
        {108.86, 60, false},  {80, 79.2, false}, {std::nullopt, 79.2, false}, {108.86, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // The -1 stands for a missing value in the failure text only; the function itself gets the
        // optionals.
        EXPECT_EQ(record::ScoreIsCapped(c.fps, c.score), c.capped) << c.fps.value_or(-1) << " " << c.score.value_or(-1);
    }
}

TEST(Summary, StatisticsOfHandComputedCases) {
    struct Case {
        const char* name;
        std::vector<double> values;
        size_t n;
        double mean, stddev, min, max;
        std::optional<double> ciLow, ciHigh;  // mean -/+ t(0.975, n - 1) x stddev / sqrt(n)
    };
    // One run has a spread of 0 but no interval, since n - 1 would leave no degrees of freedom.
    // Equal runs do have an interval, which shrinks to the mean.
    const Case cases[] = {
        {"none", {}, 0, 0, 0, 0, 0, std::nullopt, std::nullopt},
        {"one run", {61.5}, 1, 61.5, 0, 61.5, 61.5, std::nullopt, std::nullopt},
        {"equal runs", {40, 40, 40}, 3, 40, 0, 40, 40, 40.0, 40.0},
        // mean 5; squares of deviations 9+1+1+9 = 20; 20 / 3 = 6.666...; t(0.975, 3) = 3.1824463,
        // half the interval 3.1824463 x 2.5819889 / 2 = 4.108520
        {"known spread", {2, 4, 6, 8}, 4, 5, 2.5819888974716112, 2, 8, 0.891480, 9.108520},
        // mean 100; deviations -10, 0, +10; 200 / 2 = 100; sd 10; t(0.975, 2) = 4.3026527,
        // half the interval 4.3026527 x 10 / sqrt 3 = 24.841377
        {"unordered", {110, 90, 100}, 3, 100, 10, 90, 110, 75.158623, 124.841377},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const record::Stats s = record::StatsOf(c.values);
        EXPECT_EQ(s.n, c.n);
        EXPECT_DOUBLE_EQ(s.mean, c.mean);
        EXPECT_DOUBLE_EQ(s.stddev, c.stddev);
        EXPECT_DOUBLE_EQ(s.min, c.min);
        EXPECT_DOUBLE_EQ(s.max, c.max);
        ASSERT_EQ(s.ciLow.has_value(), c.ciLow.has_value());
        if (c.ciLow) {
            // The expected bounds are rounded to six decimals, so they cannot be compared as
            // exactly as the mean and the deviation above.
            EXPECT_NEAR(*s.ciLow, *c.ciLow, 1e-5);
            EXPECT_NEAR(*s.ciHigh, *c.ciHigh, 1e-5);
        }
    }
}

// Figures summed as the decimals they were logged as: equal figures give exactly their value
// and no spread, where summing doubles gives 61.20000000000001 and 8.7e-15.
TEST(Summary, EqualFiguresGiveExactlyTheirValueAndNoSpread) {
    for (const std::vector<double>& values : std::vector<std::vector<double>>{
             {61.2, 61.2, 61.2}, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, {99.99, 99.99}, {45.678901, 45.678901, 45.678901}}) {
        // Exact equality is meant from here on; a tolerance would hide the very rounding errors
        // this test is about.
        const record::Stats s = record::StatsOf(values);
        EXPECT_EQ(s.mean, values[0]);
        EXPECT_EQ(s.stddev, 0.0);
        // An absent bound would fail here too, because an empty optional does not equal a number.
        EXPECT_EQ(s.ciLow, values[0]);
        EXPECT_EQ(s.ciHigh, values[0]);
    }
    EXPECT_EQ(record::StatsOf({61.1, 61.2, 61.3}).mean, 61.2) << "a decimal mean comes out as that decimal";
    // Added as doubles, 0.1 and 0.2 give 0.30000000000000004, and half of that is not the double
    // nearest to 0.15.
    EXPECT_EQ(record::StatsOf({0.1, 0.2}).mean, 0.15);
    // Each figure as its shortest decimal, also where that takes 16 or 17 digits or an exponent.
    EXPECT_EQ(record::StatsOf({4.78e-07, 6.71e-07, 4.16e-07}).mean, 5.216666666666667e-07);
    EXPECT_EQ(record::StatsOf({0.04080818397832808, 0.07547399202937521}).mean, 0.05814108800385164);
    // Mean 110, deviations -10, 0 and 10, so 200 / 2 = 100 and its root is exactly 10.
    EXPECT_EQ(record::StatsOf({100, 110, 120}).stddev, 10.0);
}

// Student's t quantiles against the published table (two-sided 95 %, t(0.975, df), three
// decimals), and the distribution function against its closed forms for 2 and 4 degrees of
// freedom.
TEST(StudentT, QuantilesOfThePublishedTable) {
    // The entry for df degrees of freedom is at index df - 1: 12.706 belongs to 1 and 2.042 to 30.
    const double table[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                            2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                            2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};
    for (int df = 1; df <= 30; ++df) {
        // Half a unit of the third decimal is allowed, which is just the rounding of the table.
        EXPECT_NEAR(record::StudentTQuantile(0.975, df), table[df - 1], 0.0005) << df << " degrees of freedom";
    }
    // One-sided 95 %: t(0.95, df).
    EXPECT_NEAR(record::StudentTQuantile(0.95, 1), 6.314, 0.0005);
    EXPECT_NEAR(record::StudentTQuantile(0.95, 5), 2.015, 0.0005);
    EXPECT_NEAR(record::StudentTQuantile(0.95, 10), 1.812, 0.0005);
    // A large number of degrees checks the far end, where the quantile comes close to the 1.960 of
    // the normal distribution.
    EXPECT_NEAR(record::StudentTQuantile(0.975, 120), 1.980, 0.0005);
    // df 2: F(t) = 1/2 + t / (2 sqrt(2 + t^2)); F(2) = 0.5 + 2 / (2 sqrt 6) = 0.908248.
    EXPECT_NEAR(record::StudentTCdf(2, 2), 0.908248, 1e-6);
    // The distribution is symmetric, so F(-2) = 1 - F(2) = 1 - 0.908248.
    EXPECT_NEAR(record::StudentTCdf(-2, 2), 0.091752, 1e-6);
}

// Welch's test on two small samples whose degrees of freedom come out whole (equal sizes and
// spreads: df = 4), so that the closed form for 4 degrees of freedom gives the answer:
// x = t / sqrt(t^2 + 4), F(t) = 1/2 + x/2 (1 + (1 - x^2) / 2).
TEST(StudentT, WelchOnSamplesWithAKnownAnswer) {
    // The samples go through StatsOf first, so the test gets its mean, spread and count the same
    // way as from recorded runs.
    auto estimate = [](const std::vector<double>& v) { return record::StatsOf(v).AsEstimate(); };
    // {1,2,3} against {4,5,6}: t = -3 / sqrt(2/3) = -3.674235, x^2 = 13.5 / 17.5; p = 0.021306.
    const auto p = record::WelchP(estimate({1, 2, 3}), estimate({4, 5, 6}));
    ASSERT_TRUE(p);
    EXPECT_NEAR(*p, 0.021306, 1e-5);
    // The probability of about 0.0213 has to lie below the limit, which ties this case to the
    // verdict expected from WelchDiffers further down.
    EXPECT_LT(*p, record::kSignificance);
    // {60,62,64} against {61,63,65}: t = -1 / sqrt(8/3) = -0.612372, x^2 = 0.375 / 4.375; p = 0.573392.
    const auto q = record::WelchP(estimate({60, 62, 64}), estimate({61, 63, 65}));
    ASSERT_TRUE(q);
    EXPECT_NEAR(*q, 0.573392, 1e-5);
    // Only the absence of a value is checked here: a probability of 0 would still count as present
    // and fail.
    EXPECT_FALSE(record::WelchP(estimate({61.5}), estimate({61, 63, 65}))) << "one run has no spread to test";
    // Without spread on either side t would be a division by zero, so these cases have fixed
    // answers: equal means give 1, different means give 0.
    EXPECT_EQ(record::WelchP(estimate({61.2, 61.2}), estimate({61.2, 61.2, 61.2})), 1.0);
    EXPECT_EQ(record::WelchP(estimate({61.2, 61.2}), estimate({61.3, 61.3})), 0.0);
    // The verdict by the critical value agrees with the probability.
    EXPECT_EQ(record::WelchDiffers(estimate({1, 2, 3}), estimate({4, 5, 6})), true);
    EXPECT_EQ(record::WelchDiffers(estimate({60, 62, 64}), estimate({61, 63, 65})), false);
    EXPECT_FALSE(record::WelchDiffers(estimate({61.5}), estimate({61, 63, 65})));
}

TEST(Drift, AFallRunAfterRunBeyondItsNoiseIsFlagged) {
    struct Case {
        const char* name;
        std::vector<double> runs;
        bool flagged;
    };
    // Only a fall counts, it needs at least three runs, and it must stand out from the noise. The
    // runs ending in 59.0 have a slope of -0.41 with a standard error of 0.27, so t is about -1.5
    // and nothing is flagged. Three runs exactly on a line leave no residuals at all and must
    // still be flagged.
    const Case cases[] = {
        // slope -1.37 per run, residuals small: t = -46 on 3 degrees of freedom
        {"steady fall", {64.1, 62.9, 61.4, 60.0, 58.7}, true},
        {"three runs in a line", {64, 62, 60}, true},
        {"noise", {61.0, 62.3, 60.4, 61.9, 60.8}, false},
        {"rising", {58.7, 60.0, 61.4, 62.9, 64.1}, false},
        {"a fall of a hair", {61.22, 61.21, 61.20, 61.19}, false},  // below 1 % of the mean
        {"one run low at the end", {61.0, 61.4, 60.9, 61.3, 59.0}, false},
        {"two runs", {64, 58}, false},
    };
    for (const Case& c : cases) {
        const auto drift = record::FallingDrift(c.runs);
        EXPECT_EQ(drift.has_value(), c.flagged) << c.name;
        if (drift) {
            // The ends reported are the measured first and last runs, not points of the fitted
            // line: for the steady fall 64.1 and 58.7, where the line would give 64.16 and 58.68.
            EXPECT_EQ(drift->from, c.runs.front());
            EXPECT_EQ(drift->to, c.runs.back());
            EXPECT_EQ(drift->runs, c.runs.size());
        }
    }
}

TEST(Outliers, MoreThanThreeAndAHalfScaledMadsFromTheMedian) {
    // median 61.1, absolute deviations 0.1 0.1 0.3 0 6.1: MAD 0.1, 3.5 x 1.4826 x 0.1 = 0.519
    EXPECT_EQ(record::Outliers({61.2, 61.0, 61.4, 61.1, 55.0}), std::vector<size_t>{4});
    // Median 61.2, deviations 0, 0.2, 0.2, 0.1 and 0.3: the MAD is 0.2 and the limit about 1.04,
    // so 61.5 stays in.
    EXPECT_EQ(record::Outliers({61.2, 61.0, 61.4, 61.1, 61.5}), std::vector<size_t>{});
    // With most runs equal the MAD is 0 and the usual limit would flag every difference. 64.0 is
    // still reported, but the 61.21 in the next case must not be.
    EXPECT_EQ(record::Outliers({61.2, 61.2, 61.2, 64.0}), std::vector<size_t>{3}) << "most runs equal";
    EXPECT_EQ(record::Outliers({61.2, 61.2, 61.2, 61.21}), std::vector<size_t>{}) << "a hair's difference";
    EXPECT_EQ(record::Outliers({61.2, 30.0}), std::vector<size_t>{}) << "two runs tell nothing";

    record::RunRecord r;
    for (double fps : {61.2, 61.0, 61.4, 61.1, 55.0}) {
        record::Result result;
        result.demo = "Botmatch - Rankin";
        result.fps = fps;
        // One run with one pass and one demo for each frame rate, so that Summarize joins all five
        // into a single row.
        r.runs.push_back({"", "", std::nullopt, {{"1024x768", 1024, 768, "", "", 0, {result}}}});
    }
    const auto rows = record::Summarize(r);
    ASSERT_EQ(rows.size(), 1u);
    // Outliers gives positions counted from 0, the summary gives run numbers counted from 1:
    // position 4 becomes run 5.
    EXPECT_EQ(rows[0].outlierRuns, std::vector<size_t>{5});
    // (61.2 + 61.0 + 61.4 + 61.1) / 4 = 244.7 / 4 = 61.175.
    EXPECT_EQ(rows[0].meanWithoutOutliers, 61.175);
    EXPECT_EQ(rows[0].stats.n, 5u) << "the outlier stays in the mean";
}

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
    // The first run lists Torlan without a figure, so its row at this resolution counts only the
    // 70 of the second run: n is 1, not 2.
    r.runs[0].passes = {pass("1024x768", 1024, 768, {result("Rankin", 50), result("Torlan", std::nullopt)}),
                        pass("1600x1200", 1600, 1200, {result("Rankin", 30)})};
    r.runs[1].passes = {pass("1600x1200", 1600, 1200, {result("Rankin", 34)}),
                        pass("1024x768", 1024, 768, {result("Rankin", 54), result("Torlan", 70)}),
                        pass("640x480", 640, 480, {result("Torlan", std::nullopt)})};
    const std::vector<record::SummaryRow> rows = record::Summarize(r);
    // The rows are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 4u);
    // Rows are ordered by the size of the resolution, not by its text, which would put 640x480
    // last. Passes of different runs are joined by resolution, wherever they stand. A demo that
    // ran without a figure still gets a row, with n = 0.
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
    // Rankin at 1024x768: 50 and 54 around 52 give 4 + 4 = 8, divided by n - 1 = 1.
    EXPECT_DOUBLE_EQ(rows[1].stats.stddev, std::sqrt(8.0));
}

TEST(Outcome, OfTheBenchmarks) {
    record::Benchmark full = test::SampleBenchmark();
    // The sample lacks a figure only here, so filling it makes the benchmark complete. Another
    // result of the sample reads n/a, which still counts: the outcome asks for a figure, not for a
    // frame rate.
    full.passes[0].results[1].figure = "12";
    record::Benchmark stopped = full;
    stopped.stopped = "The benchmark interrupted by the user.";
    EXPECT_EQ(record::OutcomeOf({full}), "complete");
    EXPECT_EQ(record::OutcomeOf({test::SampleBenchmark()}), "incomplete");
    EXPECT_EQ(record::OutcomeOf({full, test::SampleBenchmark()}), "incomplete");
    // A stop outweighs missing figures, whichever benchmark of the list it happened in.
    EXPECT_EQ(record::OutcomeOf({test::SampleBenchmark(), stopped}), "stopped");
    EXPECT_EQ(record::OutcomeOf({record::Benchmark{}}), "complete") << "nothing ticked went without a figure";
}

TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    // A comma, a quote or a line break forces quotes, and quotes inside are doubled. Blanks at the
    // ends are kept as they are and need no quoting.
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

TEST(Csv, TextsASpreadsheetWouldTakeForFormulasAreWrittenAsText) {
    // Only the first character decides: =, +, - or @ gets an apostrophe in front, and the field is
    // quoted even without a comma in it. "a=b" and " -3" therefore pass unchanged. The apostrophe
    // goes in before the quoting, so inner quotes are doubled as usual.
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
    // Only the figure texts are changed. The rates are fields of their own, so the row with "=1+1"
    // still shows 52.75, 20.125 and 101.5 as plain numbers.
    b.passes[0].results[0].figure = "-3";
    b.passes[1].results[0].figure = "=1+1";
    const std::string lead = "2004-06-15T14:35:07+02:00,Direct3D,Maximum Details,";
    // One row per pass and demo, in the order of the benchmark, each ended by CRLF including the
    // last. A result without rates leaves its columns empty instead of writing 0.
    EXPECT_EQ(record::RecordCsvText(record::RecordOfBenchmarks({b})),
              std::string(record::kCsvHeader) + "\r\n" +                                       //
                  lead + "800x600,Botmatch - Rankin,dm-rankin,botmatch,\"'-3\",,,,\r\n" +        //
                  lead + "800x600,Flyby - Torlan,ons-torlan,flyby,,,,,\r\n" +                    //
                  lead + "1600x1200,Botmatch - Rankin,dm-rankin,botmatch,\"'=1+1\",52.75,20.125,101.5,\r\n" +
                  lead + "1600x1200,Flyby - Torlan,ons-torlan,flyby,\"n/a, \"\"crashed\"\"\",,,,\r\n");
}

TEST(FromBenchmark, ChoicesInTheRecordsWords) {
    record::Benchmark b = test::SampleBenchmark();
    b.choices.detail = "Custom Ini File:";
    b.choices.customIniPath = "C:\\Configs\\caf\xE9.ini";  // é in the ANSI code page (1252)
    // Not a number, so the record has no bot count at all rather than 0.
    b.choices.botCount = "many";
    const record::RunRecord r = record::RecordOfBenchmarks({b});
    // The path must arrive as UTF-8: the single byte E9 becomes the two bytes C3 A9. The dot after
    // the escape ends it, since a hexadecimal escape takes every hex digit that follows.
    EXPECT_EQ(r.settings.customIni, std::optional<std::string>("C:\\Configs\\caf\xC3\xA9.ini"));
    EXPECT_EQ(r.settings.botCount, std::nullopt);
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments.
    EXPECT_EQ(r.settings.demos, (std::vector<std::string>{"Botmatch - Rankin", "Flyby - Torlan"}));
    EXPECT_EQ(r.settings.resolutions, (std::vector<std::string>{"800x600", "1600x1200"}));
    // The second result of the second pass is Torlan's flyby, so kind and map are checked for a
    // demo that is not a botmatch.
    EXPECT_EQ(r.runs[0].passes[1].results[1].kind, "flyby");
    EXPECT_EQ(r.runs[0].passes[1].results[1].map, "ons-torlan");
}

}  // namespace
}  // namespace fw
