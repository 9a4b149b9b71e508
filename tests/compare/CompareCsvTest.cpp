// The comparison's CSV read back with a small RFC 4180 reader: the header, one row per record,
// resolution and demo, the machine's facts that differ, and exactly the records' figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MadeRecords.h"
#include "compare/CompareCsv.h"

namespace fw {
namespace {

using Table = std::vector<std::vector<std::string>>;

// Fields may be quoted; quotes inside are doubled; records end in CR LF.
Table ParseCsv(const std::string& text) {
    Table table;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(field);
            table.push_back(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(field.empty() && row.empty()) << "the last line ends in CR LF";
    return table;
}

TEST(CompareCsv, ReadsBackToExactlyTheFigures) {
    std::vector<compare::LoadedRecord> records = {
        test::Record(
            "a.json", "Direct3D",
            {{"1024x768", {{{"Botmatch - Rankin", 50}, {"Flyby - Torlan", 80.125}}, {{"Botmatch - Rankin", 54}}}},
             {"640x480", {{{"Botmatch - Rankin", 61.3}}}}}),
        test::Record("b, \"quoted\".json", "OpenGL", {{"1024x768", {{{"Botmatch - Rankin", 0.1 + 0.2}}}}}),
    };
    records[0].record.started = "2004-06-15T14:35:07+02:00";
    records[0].record.system.displayAdapter = "Radeon 9800 Pro";
    records[1].record.system.displayAdapter = "=GeForce";  // a text a spreadsheet would take for a formula
    records[1].label = "-my \"fast\" one";

    Table table = ParseCsv(compare::CompareCsvText(records));
    // 52 -/+ t(0.975, 1) x 2.8284271 / sqrt 2 = 52 -/+ 12.7062047 x 2 = 52 -/+ 25.4124094
    ASSERT_EQ(table.size(), 5u);
    ASSERT_EQ(table[2].size(), 16u);
    EXPECT_NEAR(std::stod(table[2][11]), 26.5875906, 1e-6);
    EXPECT_NEAR(std::stod(table[2][12]), 77.4124094, 1e-6);
    table[2][11] = table[2][12] = "(checked)";
    const Table expected = {
        {"label", "file", "started", "display_adapter", "renderer", "detail", "resolution", "demo", "runs", "mean_fps",
         "stddev_over_runs", "ci95_low", "ci95_high", "slowest_run_fps", "fastest_run_fps", "mean_lowest_fps"},
        {"Radeon 9800 Pro", "a.json", "2004-06-15T14:35:07+02:00", "Radeon 9800 Pro", "Direct3D", "Maximum Details",
         "640x480", "Botmatch - Rankin", "1", "61.3", "", "", "", "61.3", "61.3", ""},
        {"Radeon 9800 Pro", "a.json", "2004-06-15T14:35:07+02:00", "Radeon 9800 Pro", "Direct3D", "Maximum Details",
         "1024x768", "Botmatch - Rankin", "2", "52.0", "2.8284271247461903", "(checked)", "(checked)", "50.0", "54.0",
         ""},
        {"Radeon 9800 Pro", "a.json", "2004-06-15T14:35:07+02:00", "Radeon 9800 Pro", "Direct3D", "Maximum Details",
         "1024x768", "Flyby - Torlan", "1", "80.125", "", "", "", "80.125", "80.125", ""},
        {"'-my \"fast\" one", "b, \"quoted\".json", "", "'=GeForce", "OpenGL", "Maximum Details", "1024x768",
         "Botmatch - Rankin", "1", "0.30000000000000004", "", "", "", "0.30000000000000004", "0.30000000000000004", ""},
    };
    EXPECT_EQ(table, expected);
    // The numbers are written as the JSON record writes them: the shortest texts that read back
    // as the same doubles.
    EXPECT_EQ(std::stod(table[4][9]), 0.1 + 0.2);
    EXPECT_EQ(std::stod(table[2][10]), 2.8284271247461903);
}

// Three runs of 61.2: exactly 61.2, a spread of exactly 0, an interval of no width.
TEST(CompareCsv, EqualRunsGiveTheirValueAndNoSpread) {
    const Table table = ParseCsv(compare::CompareCsvText(
        {test::Record("a.json", "Direct3D",
                      {{"1024x768", {{{"Botmatch - Rankin", 61.2}}, {{"Botmatch - Rankin", 61.2}},
                                     {{"Botmatch - Rankin", 61.2}}}}})}));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(table[1].end() - 8, table[1].end()),
              (std::vector<std::string>{"3", "61.2", "0.0", "61.2", "61.2", "61.2", "61.2", ""}));
}

}  // namespace
}  // namespace fw
