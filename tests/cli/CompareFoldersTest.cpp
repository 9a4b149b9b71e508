// The "compare" verb given folders: which records it takes, in which order, what it passes over;
// labels set by hand; the CSV beside the page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "support/RecordingEnvironment.h"
#include "support/StandInGame.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

using test::RecordingEnvironment;

std::string GoldRecord() { return test::ReadBytes(test::DataFile("record\\benchmark.json")); }

// The gold record started at another time, and shown on another display adapter.
std::string RecordAt(const std::string& started, const std::string& adapter = "Example Graphics") {
    std::string text = GoldRecord();
    const std::string key = "\"started\": \"2004-06-15T14:35:07+02:00\"";
    // The searched text has to match the gold file to the letter, spaces included. If it did not,
    // find would give npos and replace would throw, so a test cannot go on with an unchanged
    // record.
    text.replace(text.find(key), key.size(), "\"started\": \"" + started + "\"");
    const std::string card = "\"display_adapter\": \"Example Graphics\"";
    // With the default adapter this puts the same text back, so just the start differs from the
    // gold record.
    text.replace(text.find(card), card.size(), "\"display_adapter\": \"" + adapter + "\"");
    return text;
}

// The column `name` of every row of a CSV without quoted fields, its header left out.
std::vector<std::string> Column(const std::string& csv, const std::string& name) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : test::SplitCrLf(csv)) {
        // Begins with one empty field, and each comma opens another: "a,,b" gives three fields,
        // the middle one empty, and an empty line gives one.
        std::vector<std::string> fields(1);
        for (char c : line) {
            if (c == ',')
                fields.emplace_back();
            else
                fields.back() += c;
        }
        rows.push_back(fields);
    }
    std::vector<std::string> column;
    // Without this a text with no lines would make the header lookup below read a row that is not
    // there.
    if (rows.empty()) return column;
    size_t at = 0;
    while (at < rows[0].size() && rows[0][at] != name) ++at;
    // Starts at 1 to pass over the header. A name the header lacks leaves `at` one past its end,
    // so rows no longer than the header add nothing.
    for (size_t i = 1; i < rows.size(); ++i) {
        // A value equal to the one just added is left out, so several rows of one record count
        // once: a, a, b gives a, b, while a, b, a stays as it is. Neighbouring records therefore
        // need different values in the column asked for, or they would look like one.
        if (at < rows[i].size() && (column.empty() || column.back() != rows[i][at])) column.push_back(rows[i][at]);
    }
    return column;
}

TEST(CompareFolders, TakesEveryRecordOnceInTheOrderOfTheirStarts) {
    struct File {
        const char* name;
        std::string bytes;
    };
    struct Case {
        const char* name;
        std::vector<File> files;
        std::vector<std::string> taken;  // the records' files, in the page's order
        std::string passedOver;          // what the page says; empty: nothing passed over
        std::vector<std::string> told;   // on the console, before the page's path
    };
    // Started at 12:00, 12:30 and 13:30 UTC, the second one's clock in another time zone, and a
    // record without a start, which comes last.
    const std::string first = RecordAt("2004-06-15T14:00:00+02:00", "Card A");
    // As text, 07:30 sorts before the 14:00 of the first record, though it is half an hour later
    // in UTC. An order by the written text would therefore put this one first and fail.
    const std::string second = RecordAt("2004-06-15T07:30:00-05:00", "Card B");
    const std::string third = RecordAt("2004-06-15T15:30:00+02:00", "Card C");
    const std::string untimed = RecordAt("", "Card D");
    // The names in the first case run against the starts, so an order by name would fail too. Of
    // two files with equal bytes the one whose name sorts first is expected to stay: "a -
    // Copy.json" comes before "a.json", as a space sorts before a dot.
    const Case cases[] = {
        {"records only",
         {{"a.json", third}, {"b.json", untimed}, {"c.json", second}, {"d.json", first}},
         {"d.json", "c.json", "a.json", "b.json"},
         "",
         {}},
        {"records among reports, pages and broken records",
         {{"result_14_35_07_.htm", "<html>"},
          {"result_14_35_07_.csv", "started,renderer"},
          {"compare_14_02_10_.htm", "<!DOCTYPE html>"},
          {"notes.txt", "{"},
          {"result_14_35_07_.json", first},
          {"broken.json", "{\"format\": "},
          {"newer.JSON", "{\"format\": \"framewright-run\", \"version\": 2, \"runs\": []}"},
          {"other.json", second}},
         {"result_14_35_07_.json", "other.json"},
         "2 files were passed over, not being usable run records: broken.json, newer.JSON.",
         {"broken.json: broken JSON: parse error at line 1, column 12: syntax error while parsing value - unexpected "
          "end of input; expected '[', '{', or a literal",
          "newer.JSON: a run record of format version 2, newer than this Framewright reads (1); a newer Framewright "
          "is needed"}},
        {"the same record twice",
         {{"a.json", first}, {"a - Copy.json", first}, {"b.json", second}},
         {"a - Copy.json", "b.json"},
         "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case: the time is the same in all of them, so a page left by an
        // earlier case would change the expected name to one with " (2)".
        test::TempDir dir;
        test::MakeDirs(dir / "records");
        for (const File& f : c.files) test::WriteBytes(dir / "records\\" + f.name, f.bytes);
        RecordingEnvironment env(/*console=*/true);

        // The checks below read the page and the CSV this run writes, so a failure ends the test
        // here and shows the error output.
        ASSERT_EQ(cli::Run({"compare", dir / "records", "--view", "grouped", "--csv", dir / "all.csv"}, env),
                  cli::kExitOk)
            << env.err;

        // For a folder the page goes into that folder itself, not beside it.
        const std::string page = dir / "records\\compare_14_35_07_.htm";
        EXPECT_EQ(env.out, page + "\n" + dir / "all.csv" + "\n");
        // The CSV gives the order and the choice of the records in a form that is easy to compare.
        // The page is searched just for its note on files passed over.
        EXPECT_EQ(Column(test::ReadBytes(dir / "all.csv"), "file"), c.taken);
        const std::string text = test::ReadBytes(page);
        if (c.passedOver.empty()) {
            EXPECT_EQ(text.find("passed over"), std::string::npos);
        } else {
            // The page gives the number and the bare names, while the reasons go to the console.
            // The reports and notes.txt in the folder are not counted, as they do not end in
            // .json.
            EXPECT_NE(text.find("<p class=\"passed\">" + c.passedOver + "</p>"), std::string::npos);
        }
        // Puts the full path before each expected line and compares the whole error output, so a
        // case with nothing to tell also demands that it be empty.
        std::string told;
        for (const std::string& line : c.told) told += "Passed over: " + dir / "records\\" + line + "\n";
        EXPECT_EQ(env.err, told);
    }
}

TEST(CompareFolders, NothingToTakeOrSomethingWrongWritesNothing) {
    test::TempDir dir;
    test::MakeDirs(dir / "empty");
    test::MakeDirs(dir / "reports");
    test::WriteBytes(dir / "reports\\result_14_35_07_.htm", "<html>");
    // One character, so the parser reports the missing rest at column 2. The report beside it has
    // another extension and must go unmentioned.
    test::WriteBytes(dir / "reports\\broken.json", "[");
    test::WriteBytes(dir / "a.json", RecordAt("2004-06-15T14:00:00+02:00", "Card A"));
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    // The first two cases have no usable record, the others a good one with a wrong option.
    // "A.JSON=" is refused for its empty label and not as an unknown file, so the name was matched
    // without regard to letter case.
    const Case cases[] = {
        {{"compare", dir / "empty"}, "Nothing was written: there is no run record in " + dir / "empty" + "\n"},
        {{"compare", dir / "empty", dir / "reports"},
         "Passed over: " + dir / "reports\\broken.json" +
             ": broken JSON: parse error at line 1, column 2: syntax error while parsing value - unexpected end of "
             "input; expected '[', '{', or a literal\nNothing was written: there is no run record in " +
             dir / "empty" + ", " + dir / "reports" + "\n"},
        {{"compare", dir / "a.json", "--label", "b.json=Mine"},
         "Nothing was written:\n--label b.json=Mine: no record given is called b.json\n"},
        {{"compare", dir / "a.json", "--label", "a.json"},
         "Nothing was written:\n--label a.json: give it as FILE=TEXT\n"},
        {{"compare", dir / "a.json", "--label", "A.JSON="},
         "Nothing was written:\n--label A.JSON=: the label is empty\n"},
        {{"compare", dir / "a.json", "--view", "bars"}, "--view takes ranking or grouped, not \"bars\"\n"},
    };
    for (const Case& c : cases) {
        // Traced by the last argument, as the first is "compare" in all of them.
        SCOPED_TRACE(c.arguments.back());
        RecordingEnvironment env(/*console=*/true);
        EXPECT_EQ(cli::Run(c.arguments, env), cli::kExitBadInput);
        EXPECT_EQ(env.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(env.out, "");
    }
    // The three places where a page could have gone: beside the single record and in each of the
    // two folders. They are checked after the loop, so they cover all the cases.
    EXPECT_FALSE(test::Exists(dir / "compare_14_35_07_.htm"));
    EXPECT_FALSE(test::Exists(dir / "empty\\compare_14_35_07_.htm"));
    EXPECT_FALSE(test::Exists(dir / "reports\\compare_14_35_07_.htm"));
}

TEST(CompareFolders, LabelsByHandAndFoldersDroppedOnTheIcon) {
    test::TempDir dir;
    test::MakeDirs(dir / "shelf");
    test::MakeDirs(dir / "more=cards");
    // The records differ in their display adapter, and that is what names a column when no label
    // is given, as "Card A" shows below.
    test::WriteBytes(dir / "shelf\\a.json", RecordAt("2004-06-15T14:00:00+02:00", "Card A"));
    test::WriteBytes(dir / "shelf\\b.json", RecordAt("2004-06-15T14:10:00+02:00", "Card B"));
    test::WriteBytes(dir / "more=cards\\c.json", RecordAt("2004-06-15T14:20:00+02:00", "Card C"));

    // By file name, by path (whose folder holds an "="), and a label that holds one.
    RecordingEnvironment env(/*console=*/true);
    // The second label shows why neither the first nor the last "=" can be taken blindly: the
    // first would cut the path at "more", the last would leave "2)" as the label. The first label
    // names its file in another letter case and without its folder.
    ASSERT_EQ(
        cli::Run({"compare", dir / "shelf", dir / "more=cards\\c.json", "-o", dir / "page.htm", "--csv",
                  dir / "all.csv", "--label", "B.json=My card", "--label", dir / "more=cards\\c.json=Card C (x=2)"},
                 env),
        cli::kExitOk)
        << env.err;
    EXPECT_EQ(Column(test::ReadBytes(dir / "all.csv"), "label"),
              (std::vector<std::string>{"Card A", "My card", "Card C (x=2)"}));

    // Dropped on the icon: a folder and a record, without a console; the page opens.
    EXPECT_TRUE(cli::AreDroppedRecords({dir / "shelf", dir / "more=cards\\c.json"}));
    // A name without .json counts as dropped if it is an existing folder. One that is missing
    // makes the whole list an ordinary command line.
    EXPECT_FALSE(cli::AreDroppedRecords({dir / "shelf", dir / "missing folder"}));
    RecordingEnvironment dropped(/*console=*/false);
    EXPECT_EQ(cli::Run({dir / "shelf", dir / "more=cards\\c.json"}, dropped), cli::kExitOk);
    EXPECT_TRUE(dropped.messages.empty());
    // The folder was dropped first, so the page goes into it. The check has to stop the test on
    // failure, because the next line reads the first opened page.
    ASSERT_EQ(dropped.opened, (std::vector<std::string>{dir / "shelf\\compare_14_35_07_.htm"}));
    // The two records of the folder and the one given by itself stand together in a single page,
    // in the order of their starts.
    EXPECT_NE(test::ReadBytes(dropped.opened[0]).find("<td>a.json</td><td>b.json</td><td>c.json</td>"),
              std::string::npos);
}

}  // namespace
}  // namespace fw
