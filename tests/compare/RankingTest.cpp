// The ranking view, read back from its SVG: which record each bar is, in which order, how long,
// the whiskers, the records without a figure, and the overall figures; when the page ranks, and
// the facts of many records.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "MadeRecords.h"
#include "compare/ComparePage.h"

namespace fw {
namespace {

using test::Count;
using test::Record;

// Builds comparison pages from made records and takes the drawn SVG apart again, so the tests
// judge what a reader would see. Rankings cuts a page into charts and rows at their opening tags
// and reads the rows with regular expressions; Order reduces a chart to its record numbers. The
// expected orders, bar lengths and whiskers are worked out by hand from the figures in EightCards,
// so a change there has to be carried into the tests.
struct Row {
    int record = 0;  // 1-based
    std::string label;
    double barLeft = 0;
    double barWidth = 0;                               // 0 for a record without a figure
    std::optional<std::pair<double, double>> whisker;  // from, to
    bool missing = false;
};

struct Chart {
    std::string classes;
    std::vector<Row> rows;
};

// The page's ranking charts in order, each as its rows from the top.
std::vector<Chart> Rankings(const std::string& page) {
    const std::regex bar(R"re(<rect class="bar r(\d+)" x="([0-9.]+)" y="[0-9.]+" width="([0-9.]+)")re");
    // A shortened label carries its whole text in a title element first; the optional group steps
    // over it, so the capture is the text that is drawn.
    const std::regex label(R"re(<text class="label"[^>]*>(?:<title>[^<]*</title>)?([^<]*)</text>)re");
    const std::regex whisker(R"re(<g class="spread"><line x1="([0-9.]+)" y1="[0-9.]+" x2="([0-9.]+)")re");
    // Anchored because the searched part begins right after the 13 characters of the row's opening
    // tag up to "row": a row of class "row missing r8" leaves " missing r8" at the very start.
    const std::regex missing(R"re(^ missing r(\d+)")re");
    std::vector<Chart> charts;
    size_t at = 0;
    while ((at = page.find("<svg class=\"ranking", at)) != std::string::npos) {
        const size_t end = page.find("</svg>", at);
        const std::string svg = page.substr(at, end - at);
        Chart chart;
        // The 12 characters skipped are the tag up to and including the quote that opens the class
        // list, which runs to the next quote, as in "ranking overall".
        chart.classes = svg.substr(12, svg.find('"', 12) - 12);
        for (size_t row = svg.find("<g class=\"row"); row != std::string::npos;) {
            const size_t next = svg.find("<g class=\"row", row + 1);
            // For the last row the part runs to the end of the SVG text, so anything drawn after
            // the rows is searched along with it.
            const std::string part =
                svg.substr(row + 13, next == std::string::npos ? std::string::npos : next - row - 13);
            Row r;
            std::smatch m;
            if (std::regex_search(part, m, label)) r.label = m[1];
            if (std::regex_search(part, m, missing)) {
                r.missing = true;
                r.record = std::stoi(m[1]);
                EXPECT_NE(part.find("no result"), std::string::npos) << part;
            } else if (std::regex_search(part, m, bar)) {
                r.record = std::stoi(m[1]);
                r.barLeft = std::stod(m[2]);
                r.barWidth = std::stod(m[3]);
            }
            if (std::regex_search(part, m, whisker)) r.whisker = {{std::stod(m[1]), std::stod(m[2])}};
            chart.rows.push_back(r);
            row = next;
        }
        charts.push_back(chart);
        at = end;
    }
    return charts;
}

// A row that matched neither as a bar nor as missing stands here as 0, which no expected order
// contains, so it fails the comparison.
std::vector<int> Order(const Chart& chart) {
    std::vector<int> order;
    for (const Row& r : chart.rows) order.push_back(r.record);
    return order;
}

// Eight graphics cards at 1024x768. Botmatch fps a, flyby 4a: the overall figure is 2a. The
// fifth ran three times; the first four also ran Torlan, which the others lack; the eighth has
// figures at 640x480 only.
std::vector<compare::LoadedRecord> EightCards() {
    // The overall figure is the geometric mean: for the first card sqrt(40 * 160) = 80. No two
    // values are equal, so the expected order never rests on a tie.
    const double a[7] = {40, 55, 30, 70, 45, 62, 35};
    std::vector<compare::LoadedRecord> records;
    for (int k = 0; k < 7; ++k) {
        test::Runs runs = {{{"Botmatch - Rankin", a[k]}, {"Flyby - Rankin", 4 * a[k]}}};
        // Torlan rises from 20 to 23 with k, so its order 4, 3, 2, 1 differs from that of the
        // other demos and shows that a chart is sorted by its own figures.
        if (k < 4) runs[0].push_back({"Botmatch - Torlan", 20.0 + k});
        if (k == 4) {
            // The three runs average 45 and 180, the same as a single run with a[4], so the card
            // keeps its place and merely gains a spread.
            runs = {{{"Botmatch - Rankin", 43}, {"Flyby - Rankin", 172}},
                    {{"Botmatch - Rankin", 45}, {"Flyby - Rankin", 180}},
                    {{"Botmatch - Rankin", 47}, {"Flyby - Rankin", 188}}};
        }
        records.push_back(Record("card" + std::to_string(k + 1) + ".json", "Direct3D", {{"1024x768", runs}}));
    }
    records.push_back(Record("card8.json", "Direct3D", {{"640x480", {{{"Botmatch - Rankin", 90}}}}}));
    for (size_t k = 0; k < records.size(); ++k)
        records[k].record.system.displayAdapter = "Card " + std::to_string(k + 1);
    return records;
}

TEST(Ranking, BarsFollowTheFiguresFastestFirstInProportion) {
    const std::string page = compare::ComparePage(EightCards());
    const std::vector<Chart> charts = Rankings(page);
    // 640x480: overall and Rankin; 1024x768: overall, Rankin, Rankin's flyby, Torlan.
    ASSERT_EQ(charts.size(), 6u);
    EXPECT_EQ(charts[2].classes, "ranking overall");
    EXPECT_EQ(charts[3].classes, "ranking");

    const struct {
        size_t chart;
        std::vector<int> order;      // the last ones without a figure
        std::vector<double> values;  // of those with a figure, in that order
        size_t missing;
    } expected[] = {
        {2, {4, 6, 2, 5, 1, 7, 3, 8}, {140, 124, 110, 90, 80, 70, 60}, 1},  // overall: 2a over the two Rankins
        {3, {4, 6, 2, 5, 1, 7, 3, 8}, {70, 62, 55, 45, 40, 35, 30}, 1},
        {4, {4, 6, 2, 5, 1, 7, 3, 8}, {280, 248, 220, 180, 160, 140, 120}, 1},
        {5, {4, 3, 2, 1, 5, 6, 7, 8}, {23, 22, 21, 20}, 4},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.chart);
        const Chart& chart = charts[e.chart];
        ASSERT_EQ(Order(chart), e.order);
        // Pixels per fps come from the fastest bar, so the check is on proportion and holds for
        // any chart width: in the overall chart the second bar must be 124/140 of the first.
        const double scale = chart.rows[0].barWidth / e.values[0];
        for (size_t i = 0; i < chart.rows.size(); ++i) {
            const Row& r = chart.rows[i];
            EXPECT_EQ(r.label, "Card " + std::to_string(r.record));
            if (i >= e.values.size()) {
                EXPECT_TRUE(r.missing) << i;
                continue;
            }
            EXPECT_FALSE(r.missing) << i;
            EXPECT_NEAR(r.barWidth, e.values[i] * scale, 1.0) << "bar " << i;
        }
        EXPECT_EQ(chart.rows.size() - e.values.size(), e.missing);
    }

    // Only the fifth card ran more than once: 45 +- 2 and 180 +- 8 (sample standard deviations).
    for (const auto& [chart, mean, sd] : {std::tuple{3, 45.0, 2.0}, std::tuple{4, 180.0, 8.0}}) {
        const std::vector<Row>& rows = charts[chart].rows;
        // The longest bar stands for 70 fps in chart 3 and 280 in chart 4, which turns mean and
        // deviation into pixels. The runs 43, 45 and 47 lie -2, 0 and 2 from their mean: the
        // squares sum to 8, divided by 2 that is 4, and the root is 2.
        const double scale = rows[0].barWidth / (chart == 3 ? 70.0 : 280.0);
        for (const Row& r : rows) {
            if (r.record != 5) {
                EXPECT_FALSE(r.whisker) << "card " << r.record << " ran once: no spread";
                continue;
            }
            ASSERT_TRUE(r.whisker);
            EXPECT_NEAR(r.whisker->first, r.barLeft + (mean - sd) * scale, 1.0);
            EXPECT_NEAR(r.whisker->second, r.barLeft + (mean + sd) * scale, 1.0);
            // The bar has to end midway between the whisker's tips. This compares drawn positions
            // with one another, without the derived scale, so it can be held to a closer
            // tolerance.
            EXPECT_NEAR(r.barLeft + r.barWidth, (r.whisker->first + r.whisker->second) / 2, 0.01);
        }
    }
    // The eighth card has no figures at this resolution and so does not narrow the common demos;
    // Torlan drops out because cards 5 to 7 lack it.
    EXPECT_NE(page.find("Geometric mean over the 2 demos that every record with figures here has: Botmatch - Rankin "
                        "and Flyby - Rankin."),
              std::string::npos);
    EXPECT_EQ(Count(page, "\xC2\xB1"), 2u) << "only in the two tips of the fifth card's bars";
}

// Covers both sides of the threshold, 4 and 5 records, and then shows that an explicit view
// overrides the count in both directions: eight records grouped, one or two ranked.
TEST(Ranking, FromFiveRecordsOnOrWhenAskedFor) {
    std::vector<compare::LoadedRecord> records = EightCards();
    struct Case {
        size_t records;
        compare::View view;
        bool ranking;
    } cases[] = {
        {4, compare::View::kAuto, false},    {5, compare::View::kAuto, true},    {8, compare::View::kAuto, true},
        {8, compare::View::kGrouped, false}, {1, compare::View::kRanking, true}, {2, compare::View::kRanking, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records, view " + std::to_string(static_cast<int>(c.view)));
        const std::vector<compare::LoadedRecord> some(records.begin(), records.begin() + c.records);
        compare::PageOptions options;
        options.view = c.view;
        const std::string page = compare::ComparePage(some, options);
        EXPECT_EQ(page.find("<svg class=\"chart\"") != std::string::npos, !c.ranking);
        // The closing quote is left out of the search because the overall chart has a second class
        // after "ranking".
        EXPECT_EQ(page.find("<svg class=\"ranking") != std::string::npos, c.ranking);
    }
}

TEST(Ranking, LongLabelsAreCutWithAnEllipsisAndKeptWhole) {
    std::vector<compare::LoadedRecord> records = EightCards();
    const std::string longName = "Card with a name far too long to stand beside its bar in a chart of this kind & more";
    records[0].label = longName;
    const std::string page = compare::ComparePage(records);
    // The title is required here, so plain labels such as "Card 2" are passed over and the first
    // match is a shortened one.
    const std::regex cut(R"re(<text class="label"[^>]*><title>([^<]*)</title>([^<]*)</text>)re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(page, m, cut));
    EXPECT_EQ(m[1].str(), "Card with a name far too long to stand beside its bar in a chart of this kind &amp; more");
    const std::string shown = m[2];
    EXPECT_EQ(shown.rfind("Card with a name far", 0), 0u) << shown;
    // The ellipsis takes three bytes in UTF-8, and size() counts bytes, so the limit below
    // includes them.
    EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6") << shown;
    EXPECT_LT(shown.size(), 50u) << shown;
}

TEST(Ranking, FactsOfManyRecordsARowEachAndWhatTheyShareOnce) {
    std::vector<compare::LoadedRecord> records = EightCards();
    records.resize(5);
    // One differing value is enough to move the renderer out of the shared list and into a column
    // of the table.
    records[2].record.settings.renderer = "OpenGL";
    const std::string page = compare::ComparePage(records);

    const size_t shared = page.find("<ul class=\"shared\">");
    ASSERT_NE(shared, std::string::npos);
    // Cut out so that the renderer's absence is judged on the list alone; the word does occur in
    // the table's head.
    const std::string sharedList = page.substr(shared, page.find("</ul>", shared) - shared);
    EXPECT_NE(sharedList.find("<li><span class=\"muted\">Processor:</span> Example CPU</li>"), std::string::npos);
    EXPECT_NE(sharedList.find("<li><span class=\"muted\">Detail:</span> Maximum Details</li>"), std::string::npos);
    EXPECT_EQ(sharedList.find("Renderer"), std::string::npos);

    EXPECT_NE(
        page.find(
            "<thead><tr><th>Record</th><th>File</th><th>Benchmarks</th><th>Renderer</th><th>Display adapter</th></tr>"
            "</thead>"),
        std::string::npos)
        << page.substr(page.find("<table class=\"facts many\">"));
    EXPECT_NE(
        page.find("<tr><th scope=\"row\">Card 3</th><td>card3.json</td><td>1</td><td>OpenGL</td><td>Card 3</td></tr>"),
        std::string::npos);
    EXPECT_EQ(Count(page, "<tr><th scope=\"row\">Card "), 5u);
}

}  // namespace
}  // namespace fw
