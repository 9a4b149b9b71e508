// The comparison page from records made here: its charts' bars, the table's changes, the marks
// for missing results and differing facts, and that it needs nothing from outside.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "MadeRecords.h"
#include "compare/ComparePage.h"
#include "compare/TextWidth.h"
#include "record/RecordJson.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

using test::Count;
using test::Record;

// A bar as read from the page's markup: the record's number from its class, counted from 1, and
// the height in the drawing's own units, not in frames per second.
struct Bar {
    int record;
    double height;
};

// The page's charts in order, each as its bars in order.
std::vector<std::vector<Bar>> Charts(const std::string& page) {
    std::vector<std::vector<Bar>> charts;
    // The attributes must stand in exactly this order to match. The first group is the record's
    // number and the second the height; a bar drawn any other way would be left out and show up as
    // a wrong bar count.
    const std::regex bar(R"re(<rect class="bar r(\d+)" x="[-0-9.]+" y="[-0-9.]+" width="[0-9.]+" height="([0-9.]+)")re");
    size_t at = 0;
    // Each round cuts out one drawing, so bars are never counted for a neighbouring chart. Going
    // on from its closing tag is what moves the search to the next one.
    while ((at = page.find("<svg", at)) != std::string::npos) {
        const size_t end = page.find("</svg>", at);
        const std::string svg = page.substr(at, end - at);
        std::vector<Bar> bars;
        for (std::sregex_iterator it(svg.begin(), svg.end(), bar), none; it != none; ++it) {
            bars.push_back({std::stoi((*it)[1]), std::stod((*it)[2])});
        }
        // A chart without bars is kept as an empty list, so the indexes still follow the order on
        // the page.
        charts.push_back(bars);
        at = end;
    }
    return charts;
}

// The cells of the table row of `demo` after the `n`th chart (1-based), as text.
std::vector<std::string> TableRow(const std::string& page, int n, const std::string& demo) {
    size_t at = 0;
    // Starting one character after the last match keeps the search from finding the same table
    // again.
    for (int i = 0; i < n; ++i) at = page.find("<table class=\"figures\">", at + 1);
    at = page.find("<th scope=\"row\">" + demo + "</th>", at);
    const std::string row = page.substr(at, page.find("</tr>", at) - at);
    std::vector<std::string> cells;
    // The lazy group ends at the first closing tag, so each cell is caught on its own. Markup
    // inside a cell, such as a span, stays in the text and has to appear in the expected strings.
    const std::regex cell(R"(<td[^>]*>(.*?)</td>)");
    for (std::sregex_iterator it(row.begin(), row.end(), cell), none; it != none; ++it) cells.push_back((*it)[1]);
    return cells;
}

TEST(ComparePage, TwoRecordsGiveABarPerRecordAndDemoInProportion) {
    // B ran twice at 1024x768 and has no Torlan there; A ran once.
    const std::vector<compare::LoadedRecord> records = {
        Record("a.json", "Direct3D",
               {{"1024x768", {{{"Botmatch - Rankin", 50}, {"Flyby - Torlan", 80}}}},
                {"640x480", {{{"Botmatch - Rankin", 90}}}}}),
        Record("b.json", "OpenGL",
               {{"1024x768", {{{"Botmatch - Rankin", 54}}, {{"Botmatch - Rankin", 56}}}},
                {"640x480", {{{"Botmatch - Rankin", 72}}}}}),
    };
    const std::string page = compare::ComparePage(records);

    const auto charts = Charts(page);
    ASSERT_EQ(charts.size(), 2u);
    // Smallest resolution first; bars in demo order, records in order within a demo.
    const struct {
        size_t chart;
        std::vector<int> records;
        std::vector<double> fps;
    } expected[] = {{0, {1, 2}, {90, 72}}, {1, {1, 2, 1}, {50, 55, 80}}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.chart);
        const std::vector<Bar>& bars = charts[e.chart];
        ASSERT_EQ(bars.size(), e.records.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i].record, e.records[i]);
            EXPECT_NEAR(bars[i].height / e.fps[i], bars[0].height / e.fps[0], 0.01) << "bar " << i;
        }
    }
    EXPECT_EQ(Count(page, "<g class=\"missing r2\">"), 1u) << "B's Torlan at 1024x768";
    EXPECT_EQ(Count(page, "<g class=\"missing r1\">"), 0u);
    EXPECT_EQ(Count(page, "<g class=\"spread\">"), 1u) << "only B's two runs of Rankin have a spread";

    const std::string oneRun = " <span class=\"muted\">(one run: spread unknown)</span>";
    const std::string unknown = " <span class=\"muted\">spread unknown</span>";
    EXPECT_EQ(TableRow(page, 1, "Botmatch - Rankin"),
              (std::vector<std::string>{"90.00" + oneRun, "72.00" + oneRun, "-20.0 %" + unknown}));
    // 55 -/+ t(0.975, 1) x 1.41421 / sqrt 2 = 55 -/+ 12.7062
    EXPECT_EQ(TableRow(page, 2, "Botmatch - Rankin"),
              (std::vector<std::string>{
                  "50.00" + oneRun,
                  "55.00 \xC2\xB1 1.41 <span class=\"muted\">(2 runs, 95 % CI 42.29 to 67.71)</span>",
                  "+10.0 %" + unknown}));
    EXPECT_EQ(TableRow(page, 2, "Flyby - Torlan"), (std::vector<std::string>{"80.00" + oneRun, "no result", ""}));

    EXPECT_NE(page.find("<tr class=\"differs\"><th scope=\"row\">Renderer</th><td>Direct3D</td><td>OpenGL</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<tr><th scope=\"row\">Processor</th><td>Example CPU</td><td>Example CPU</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<tr><th scope=\"row\">File</th><td>a.json</td><td>b.json</td>"), std::string::npos)
        << "a record's own name is not a difference to mark";
}

// Two records as the files hold them: a single benchmark (an older record, whose summary says 0
// for the spread of one run) and two benchmarks of another renderer, one figure missing.
TEST(ComparePage, TwoRecordsAreTheGoldPage) {
    std::vector<compare::LoadedRecord> records;
    for (const char* name : {"a.json", "b.json"}) {
        const std::string text = test::ReadBytes(test::DataFile(std::string("compare\\") + name));
        record::RecordReading reading = record::ReadRecordJson(text);
        // The record is moved out of its optional below, so a failed reading must end the test
        // here.
        ASSERT_TRUE(reading.record) << name << ": " << reading.error;
        records.push_back({name, std::move(*reading.record), ""});
    }
    const std::string page = compare::ComparePage(records);
    const std::string gold = test::ReadBytes(test::DataFile("compare\\two-records.htm"));
    // The whole page is compared byte for byte, so any change to its markup or wording needs a new
    // gold file.
    EXPECT_EQ(gold, page) << test::FirstDifference(gold, page);
}

// Changes are real only where Welch's test tells the records apart; equal figures are no change;
// the ranking ties what is within noise. Read from the markup.
TEST(ComparePage, WithinNoiseIsMarkedAndTiedAndEqualFiguresAreNoLoss) {
    auto runs = [](const char* demo, std::vector<double> figures) {
        std::vector<std::vector<std::pair<std::string, double>>> list;
        for (double f : figures) list.push_back({{demo, f}});
        return list;
    };
    // A and B: 0.4 % apart with a 2 % spread; C: 20 % faster, clearly; D: equal runs of A's mean;
    // E: falling run after run, within noise of the others.
    const std::vector<compare::LoadedRecord> records = {
        Record("a.json", "Direct3D", {{"1024x768", runs("Botmatch - Rankin", {60.0, 61.2, 62.4})}}),
        Record("b.json", "Direct3D", {{"1024x768", runs("Botmatch - Rankin", {60.3, 61.5, 62.6})}}),
        Record("c.json", "Direct3D", {{"1024x768", runs("Botmatch - Rankin", {73.0, 73.4, 73.8})}}),
        Record("d.json", "Direct3D", {{"1024x768", runs("Botmatch - Rankin", {61.2, 61.2, 61.2})}}),
        Record("e.json", "Direct3D", {{"1024x768", runs("Botmatch - Rankin", {64.0, 62.0, 60.0})}}),
    };
    compare::PageOptions groupedView;
    groupedView.view = compare::View::kGrouped;
    const std::string grouped = compare::ComparePage(records, groupedView);
    const std::vector<std::string> row = TableRow(grouped, 1, "Botmatch - Rankin");
    ASSERT_EQ(row.size(), 9u);
    EXPECT_EQ(row[2], "+0.4 % <span class=\"muted\">within noise</span>");
    EXPECT_EQ(row[4], "+19.9 %");
    EXPECT_EQ(row[6], "no change");
    EXPECT_NE(grouped.find("<td class=\"change noise\">+0.4 %"), std::string::npos);
    EXPECT_NE(grouped.find("<td class=\"change up\">+19.9 %</td>"), std::string::npos);
    EXPECT_NE(grouped.find("<td class=\"change same\">no change</td>"), std::string::npos);
    EXPECT_EQ(Count(grouped, "class=\"change down\""), 0u) << "equal figures are never a loss";
    EXPECT_NE(grouped.find("61.20 \xC2\xB1 0.00 <span class=\"muted\">(3 runs, 95 % CI 61.20 to 61.20)</span>"),
              std::string::npos);

    compare::PageOptions ranking;
    ranking.view = compare::View::kRanking;
    const std::string page = compare::ComparePage(records, ranking);
    // Per demo: C first alone; then E, B, A and D within noise of each other, sharing rank 2.
    const size_t demo = page.find("<h3>Botmatch - Rankin</h3>");
    ASSERT_NE(demo, std::string::npos);
    const std::string chart = page.substr(demo, page.find("</svg>", demo) - demo);
    const std::regex rank(R"re(<g class="row( tied)?"><text class="rank" x="4" y="[0-9.]+">([0-9]+=?)</text>)re");
    std::vector<std::string> ranks;
    for (std::sregex_iterator it(chart.begin(), chart.end(), rank), none; it != none; ++it) {
        ranks.push_back((*it)[2].str() + ((*it)[1].matched ? " tied" : ""));
    }
    EXPECT_EQ(ranks, (std::vector<std::string>{"1", "2= tied", "2= tied", "2= tied", "2= tied"}));
    const std::string falls = "<li>e.json, Botmatch - Rankin: falls from 64.0 to 60.0 over 3 runs: heat or throttling?</li>";
    EXPECT_NE(page.find(falls), std::string::npos) << "on the ranking page";
    EXPECT_NE(grouped.find(falls), std::string::npos) << "and below the grouped table";
}

TEST(ComparePage, OneRecordAloneHasOneBarPerDemoAndNoChanges) {
    const std::string page = compare::ComparePage(
        {Record("only <one> & \"me\".json", "Direct3D",
                {{"800x600", {{{"Botmatch - Rankin", 61.5}, {"Flyby - Rankin", 99}, {"Botmatch - Convoy", 40}}}}})});
    const auto charts = Charts(page);
    ASSERT_EQ(charts.size(), 1u);
    ASSERT_EQ(charts[0].size(), 3u);
    // With no second record, proportion is checked within the one chart: 99 / 61.5 is about 1.61.
    EXPECT_NEAR(charts[0][1].height / charts[0][0].height, 99 / 61.5, 0.001);
    EXPECT_EQ(Count(page, "against 1"), 0u);
    EXPECT_EQ(Count(page, "class=\"differs\""), 0u);
    // The file name carries angle brackets, an ampersand and quotes, which must all reach the page
    // escaped; the next check makes sure the raw form is nowhere in it.
    EXPECT_NE(page.find("only &lt;one&gt; &amp; &quot;me&quot;.json"), std::string::npos);
    EXPECT_EQ(page.find("only <one>"), std::string::npos);
}

TEST(ComparePage, StandsAloneWithoutScriptOrAnythingFetched) {
    const std::string page = compare::ComparePage(
        {Record("a.json", "Direct3D", {{"800x600", {{{"Botmatch - Rankin", 61.5}}}}}),
         Record("b.json", "Direct3D", {})});
    // rfind with position 0 can only match at the very start, so this is a test of how the page
    // begins.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">", 0), 0u);
    // These are searched for as plain text anywhere in the page, so even a namespace address on an
    // inline drawing, or a file name holding one of them, would fail.
    for (const char* outside : {"<script", "http:", "https:", "src=", "href=", "url(", "@import", "<link"}) {
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    }
    // B brings no resolution of its own, so the one chart comes from A, and B is marked missing in
    // it.
    EXPECT_EQ(Charts(page).size(), 1u);
    EXPECT_EQ(Count(page, "<g class=\"missing r2\">"), 1u) << "a record without any pass has no result anywhere";
}

// A box on the chart, from the SVG's own numbers.
struct Box {
    double left, top, right, bottom;
    bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// Twelve records (and others) in the grouped view: every record its own fill, every value label
// clear of the others and of every bar (where the slots are too narrow for any, none), the records
// named as the ranking names them, and the figures a row per record so that the table fits.
TEST(ComparePage, GroupedViewOfManyRecordsKeepsThemApart) {
    const char* demos[] = {"Botmatch - Bridge of Fate", "Botmatch - Colossus", "Botmatch - Convoy",
                           "Botmatch - Rankin", "Botmatch - Torlan", "Flyby - Bridge of Fate", "Flyby - Colossus",
                           "Flyby - Convoy", "Flyby - Rankin", "Flyby - Torlan"};
    const struct {
        size_t count;
        size_t demos;
        bool values;  // whether the slots leave room for values
    } cases[] = {{4, 10, true}, {12, 3, true}, {12, 1, true}, {14, 2, true}, {12, 10, false}};
    for (const auto& [count, demoCount, withValues] : cases) {
        SCOPED_TRACE(std::to_string(count) + " records of " + std::to_string(demoCount) + " demos");
        std::vector<compare::LoadedRecord> records;
        for (size_t k = 0; k < count; ++k) {
            std::vector<std::pair<std::string, double>> run;
            for (size_t d = 0; d < demoCount; ++d) run.push_back({demos[d], 20.0 + static_cast<double>((k * 37 + d * 11) % 90)});
            records.push_back(Record("record" + std::to_string(k) + ".json", "Direct3D", {{"1024x768", {run}}}));
            records.back().record.system.displayAdapter = "Card " + std::to_string(100 + k);
        }
        compare::PageOptions grouped;
        grouped.view = compare::View::kGrouped;
        const std::string page = compare::ComparePage(records, grouped);

        const size_t svgAt = page.find("<svg class=\"chart\"");
        const std::string svg = page.substr(svgAt, page.find("</svg>", svgAt) - svgAt);
        std::map<int, std::string> fills;
        std::vector<Box> bars;
        const std::regex bar(R"re(<rect class="bar r(\d+)" x="([-0-9.]+)" y="([-0-9.]+)" width="([0-9.]+)" height="([0-9.]+)" fill="([^"]+)")re");
        for (std::sregex_iterator it(svg.begin(), svg.end(), bar), none; it != none; ++it) {
            const double x = std::stod((*it)[2]), y = std::stod((*it)[3]);
            bars.push_back({x, y, x + std::stod((*it)[4]), y + std::stod((*it)[5])});
            const int r = std::stoi((*it)[1]);
            if (fills.count(r) != 0) {
                EXPECT_EQ(fills[r], (*it)[6].str()) << "record " << r << " in one fill";
            }
            fills[r] = (*it)[6];
        }
        ASSERT_EQ(bars.size(), count * demoCount);
        std::set<std::string> distinct;
        for (const auto& [r, fill] : fills) distinct.insert(fill);
        EXPECT_EQ(distinct.size(), count) << "records that share a fill";
        for (const auto& [r, fill] : fills) {
            if (fill.rfind("url(#", 0) == 0) {
                EXPECT_NE(page.find("<pattern id=\"" + fill.substr(5, fill.size() - 6) + "\""), std::string::npos) << fill;
            }
        }

        // A value upwards is rotated about its start: its line runs up from there, the font's
        // height across it.
        std::vector<Box> values;
        const std::regex value(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)" (transform="rotate\(-90[^"]*" )?class="value"( text-anchor="middle")?>([^<]*)</text>)re");
        for (std::sregex_iterator it(svg.begin(), svg.end(), value), none; it != none; ++it) {
            const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
            const double length = compare::TextWidth((*it)[5].str(), 11);
            if ((*it)[3].matched) {
                values.push_back({x - 11 * 0.8, y - length, x + 11 * 0.25, y});
            } else {
                values.push_back({x - length / 2, y - 11 * 0.8, x + length / 2, y + 11 * 0.25});
            }
        }
        EXPECT_EQ(values.size(), withValues ? count * demoCount : 0u);
        for (size_t i = 0; i < values.size(); ++i) {
            for (size_t j = i + 1; j < values.size(); ++j) EXPECT_FALSE(values[i].Meets(values[j])) << i << " and " << j;
            for (const Box& b : bars) EXPECT_FALSE(values[i].Meets(b)) << "value " << i << " over a bar";
        }

        const std::string list = page.substr(page.find("<ol class=\"records\">"));
        EXPECT_EQ(list.substr(0, list.find("</ol>")).find(".json"), std::string::npos) << "named by their files";
        EXPECT_NE(list.find("Card 101"), std::string::npos);
        EXPECT_EQ(Count(page, "<table class=\"figures rows\">"), count > 6 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace fw
