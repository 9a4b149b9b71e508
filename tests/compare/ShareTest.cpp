// The tables `share` prints: byte for byte as the gold files hold them (a pair of records, eight
// machines, one record), and read back from BBCode and Markdown as the same figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compare/ComparePage.h"
#include "compare/ShareTables.h"
#include "record/RecordJson.h"
#include "support/TestSupport.h"
#include "text/Html.h"

namespace fw {
namespace {

using Table = std::vector<std::vector<std::string>>;  // rows of cells, the head row first

// Reads the named records from the test data, in the order given, with no label set by hand. It
// returns a value, so it cannot use gtest's ASSERT macros: a record that does not parse is
// reported by EXPECT and left out, and the list comes back shorter.
std::vector<compare::LoadedRecord> Gold(const std::vector<std::string>& names) {
    std::vector<compare::LoadedRecord> records;
    for (const std::string& name : names) {
        const std::string text = test::ReadBytes(test::DataFile("compare\\" + name));
        record::RecordReading reading = record::ReadRecordJson(text);
        EXPECT_TRUE(reading.record) << name << ": " << reading.error;
        // The check must stay, since the EXPECT above does not stop the function and an empty
        // reading must not be dereferenced.
        if (reading.record) records.push_back({name, std::move(*reading.record), ""});
    }
    return records;
}

std::vector<std::string> Eight() {
    std::vector<std::string> names;
    for (int i = 1; i <= 8; ++i) names.push_back("eight-" + std::to_string(i) + ".json");
    return names;
}

// Each of the three sets of records is printed in each of the three formats, so a change to one
// layout shows up in its own gold file.
TEST(Share, TablesAreTheGoldFiles) {
    const struct {
        std::vector<std::string> records;
        compare::ShareFormat format;
        const char* gold;
    } cases[] = {
        {{"a.json", "b.json"}, compare::ShareFormat::kBbcode, "share-pair.bbcode"},
        {{"a.json", "b.json"}, compare::ShareFormat::kMarkdown, "share-pair.md"},
        {{"a.json", "b.json"}, compare::ShareFormat::kText, "share-pair.txt"},
        {Eight(), compare::ShareFormat::kBbcode, "share-eight.bbcode"},
        {Eight(), compare::ShareFormat::kMarkdown, "share-eight.md"},
        {Eight(), compare::ShareFormat::kText, "share-eight.txt"},
        {{"a.json"}, compare::ShareFormat::kBbcode, "share-one.bbcode"},
        {{"a.json"}, compare::ShareFormat::kMarkdown, "share-one.md"},
        {{"a.json"}, compare::ShareFormat::kText, "share-one.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        const std::string gold = test::ReadBytes(test::DataFile(std::string("compare\\") + c.gold));
        // An empty gold file would match an empty output, so the test stops here rather than pass
        // on nothing.
        ASSERT_FALSE(gold.empty());
        const std::string shared = compare::ShareTables(Gold(c.records), c.format);
        EXPECT_EQ(gold, shared) << test::FirstDifference(gold, shared);
    }
}

// The text between `open` and `close` from `at` on, moving `at` past it; false when there is none.
bool Between(const std::string& text, const std::string& open, const std::string& close, size_t& at,
             std::string& inside) {
    // On failure `at` and `inside` keep their values. For "[td]5[/td]" from 0, the opening tag is
    // at 0 and the closing one at 5, so `inside` is "5" and `at` becomes 10.
    const size_t from = text.find(open, at);
    if (from == std::string::npos) return false;
    // The first closing tag after the opening one ends the text, so tags of the same kind must not
    // be nested.
    const size_t to = text.find(close, from + open.size());
    if (to == std::string::npos) return false;
    inside = text.substr(from + open.size(), to - from - open.size());
    at = to + close.size();
    return true;
}

// A phpBB board's reading of the tables: rows of [th] and [td] cells.
std::vector<Table> BbcodeTables(const std::string& text) {
    // Three scans lie inside one another, for tables, rows and cells, each with its own position
    // in the text the outer one cut out. The loops have no step of their own because Between moves
    // the position.
    std::vector<Table> tables;
    std::string table;
    for (size_t at = 0; Between(text, "[table]", "[/table]", at, table);) {
        Table rows;
        std::string row;
        for (size_t r = 0; Between(table, "[tr]", "[/tr]", r, row);) {
            std::vector<std::string> cells;
            std::string cell;
            for (size_t c = 0; c < row.size();) {
                // The kind of cell is read from the tag right at `c`, so a head cell must follow
                // the previous cell directly. Head and data cells end up alike in the row.
                const bool head = row.compare(c, 4, "[th]") == 0;
                // Without the break, a row with text after its last cell would loop forever, as a
                // failed Between leaves `c` where it was.
                if (!Between(row, head ? "[th]" : "[td]", head ? "[/th]" : "[/td]", c, cell)) break;
                cells.push_back(cell);
            }
            rows.push_back(cells);
        }
        tables.push_back(rows);
    }
    return tables;
}

// A Markdown reader's: lines between bars, the alignment row left out, escapes undone.
std::vector<Table> MarkdownTables(const std::string& text) {
    std::vector<Table> tables;
    // Tells a table's first line, which opens a new entry in `tables`, from its later ones. A line
    // that does not begin with a bar ends the table, so two tables need such a line between them.
    bool inTable = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its newline; `start` then lands past the end and the loop stops.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] != '|') {
            inTable = false;
            continue;
        }
        if (!inTable) tables.emplace_back();
        inTable = true;
        std::vector<std::string> cells;
        std::string cell;
        // Starts after the leading bar, which would otherwise give an empty first cell. A cell is
        // stored when its closing bar is reached.
        for (size_t i = 1; i < line.size(); ++i) {
            // Taking the escaped character here keeps an escaped bar from ending the cell, as in
            // the record name that holds brackets, a bar and asterisks.
            if (line[i] == '\\' && i + 1 < line.size()) {
                cell += line[++i];
            } else if (line[i] == '|') {
                // Drops one character on either side, the padding: " Demo " becomes "Demo". It
                // does not check that they are spaces, so it relies on padded cells.
                cells.push_back(std::string(cell.size() >= 2 ? cell.substr(1, cell.size() - 2) : cell));
                cell.clear();
            } else {
                cell += line[i];
            }
        }
        // Only the first cell is looked at, and two hyphens in a row decide it. A name such as
        // "Botmatch - Rankin" has a single one and is kept.
        if (cells.size() > 0 && cells[0].find("--") != std::string::npos) continue;  // the alignment row
        tables.back().push_back(cells);
    }
    return tables;
}

TEST(Share, BbcodeAndMarkdownReadBackAsTheFigures) {
    // The expected cells are written as Markdown reads back. An interval can be checked by hand: a
    // mean of 55.70 with a spread of 0.85 over two runs gives 12.706 x 0.85 / sqrt 2, about 7.62
    // either way, hence 48.08 to 63.32.
    const struct {
        const char* name;
        std::vector<std::string> records;
        std::vector<Table> tables;
    } cases[] = {
        {"a pair: the demos as rows, a record a column",
         {"a.json", "b.json"},
         {{{"Demo", "driver 31.0.15.3179", "driver 31.0.15.4601"},
           {"Botmatch - Rankin", "61.50", "55.70 +/- 0.85 (2 runs, 95 % CI 48.08 to 63.32)"},
           {"Flyby - Torlan", "no result", "97.90 +/- 0.42 (2 runs, 95 % CI 94.09 to 101.71)"}},
          {{"Demo", "driver 31.0.15.3179", "driver 31.0.15.4601"},
           {"Botmatch - Rankin", "52.75", "47.10 +/- 0.28 (2 runs, 95 % CI 44.56 to 49.64)"},
           {"Flyby - Torlan", "no result", "80.05"}}}},
        {"a pair holding the game's lowest frame rates",
         {"eight-1.json", "eight-2.json"},
         {{{"Demo", "ATI Radeon 9800 Pro", "NVIDIA GeForce 6800 GT"},
           {"Botmatch - Rankin", "20.00, lowest 12.00", "67.50, lowest 40.50"},
           {"Flyby - Torlan", "35.00, lowest 21.00", "118.12, lowest 70.87"}},
          {{"Demo", "ATI Radeon 9800 Pro", "NVIDIA GeForce 6800 GT"},
           {"Botmatch - Rankin", "12.50, lowest 7.50", "42.19, lowest 25.31"},
           {"Flyby - Torlan", "21.88, lowest 13.13", "73.83, lowest 44.30"}}}},
        {"eight machines: ranked by the demo all of them have",
         Eight(),
         {{{"#", "Record", "Overall fps"},
           {"1", "ATI Radeon X800 XT", "86.50"},
           {"2", "3dfx Voodoo5 5500", "77.00"},
           {"3", "NVIDIA GeForce 6800 GT", "67.50"},
           {"4", "NVIDIA GeForce 7800 GTX", "59.00 (95 % CI 59.00 to 59.00)"},
           {"5", "S3 DeltaChrome S8", "48.50"},
           {"6", "NVIDIA GeForce FX 5900 [Ultra] | *128 MB*", "39.00"},
           {"7", "Matrox Parhelia", "29.50"},
           {"8", "ATI Radeon 9800 Pro", "20.00"}},
          {{"#", "Record", "Overall fps"},
           {"1", "ATI Radeon X800 XT", "54.06"},
           {"2", "3dfx Voodoo5 5500", "48.12"},
           {"3", "NVIDIA GeForce 6800 GT", "42.19"},
           {"4", "NVIDIA GeForce 7800 GTX", "37.25 (95 % CI 37.25 to 37.25)"},
           {"5", "S3 DeltaChrome S8", "30.31"},
           {"6", "NVIDIA GeForce FX 5900 [Ultra] | *128 MB*", "24.38"},
           {"7", "Matrox Parhelia", "18.44"},
           {"8", "ATI Radeon 9800 Pro", "12.50"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto records = Gold(c.records);
        EXPECT_EQ(MarkdownTables(compare::ShareTables(records, compare::ShareFormat::kMarkdown)), c.tables);
        // A copy, because the cases are const and the Markdown check needs the brackets as they
        // are.
        std::vector<Table> bbcode = c.tables;
        // phpBB cannot show a bracket of its own: round ones stand in.
        for (Table& t : bbcode) {
            for (auto& row : t) {
                for (std::string& cell : row) {
                    // "[Ultra]" becomes "(Ultra)", while the bar and the asterisks in the same
                    // name stay.
                    for (char& ch : cell) ch = ch == '[' ? '(' : ch == ']' ? ')' : ch;
                }
            }
        }
        EXPECT_EQ(BbcodeTables(compare::ShareTables(records, compare::ShareFormat::kBbcode)), bbcode);
    }
}

// The comparison page holds the same tables, to copy from.
TEST(Share, TheComparisonPageHoldsTheTablesToCopy) {
    // The pair gives tables with a column per record, the eight machines ranked ones, so both
    // layouts are looked for on the page.
    for (const std::vector<std::string>& names : {std::vector<std::string>{"a.json", "b.json"}, Eight()}) {
        const auto records = Gold(names);
        const std::string page = compare::ComparePage(records);
        for (compare::ShareFormat format : {compare::ShareFormat::kBbcode, compare::ShareFormat::kMarkdown}) {
            // The ">" before and the closing tag after make the match cover the whole content of
            // the box, so extra text at either end would fail. The tables are escaped first, as
            // they stand in HTML.
            const std::string inBox = ">" + text::EscapeHtml(compare::ShareTables(records, format)) + "</textarea>";
            EXPECT_NE(page.find(inBox), std::string::npos) << names.size() << " records";
        }
    }
}

}  // namespace
}  // namespace fw
