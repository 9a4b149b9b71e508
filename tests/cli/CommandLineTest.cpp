// The command line: what dropped records and the "compare" verb do, told through a recording
// environment, and bad input through the real program started as a user starts it.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CompareCommand.h"
#include "record/RecordJson.h"
#include "ProgramRunner.h"
#include "support/RecordingEnvironment.h"
#include "support/TestSupport.h"
#include "sys/Files.h"
#include "sys/Handle.h"
#include "sys/Status.h"

namespace fw {
namespace {

using test::RecordingEnvironment;

// Reads the file anew on each call and returns its bytes, so a test can change its copy without
// touching what other tests get.
std::string GoldRecord() { return test::ReadBytes(test::DataFile("record\\benchmark.json")); }

// Another record: the gold one with OpenGL (the same record twice is taken once).
std::string OtherRecord() {
    std::string text = GoldRecord();
    // The 10 is the length of the searched text with its two quotes (8 + 2). If the text were not
    // found, replace would throw on the npos position, so the test fails instead of going on with
    // two equal records.
    text.replace(text.find("\"Direct3D\""), 10, "\"OpenGL\"");
    return text;
}

// The two records lie in different folders, which shows that the first one decides where the page
// goes, and the second has its extension in capitals, which must not matter.
TEST(CommandLine, DroppedRecordsWriteThePageBesideTheFirstAndOpenIt) {
    test::TempDir dir;
    test::MakeDirs(dir / "other");
    test::WriteBytes(dir / "a.json", GoldRecord());
    test::WriteBytes(dir / "other\\b.JSON", OtherRecord());
    RecordingEnvironment env(/*console=*/false);
    const std::vector<std::string> dropped = {dir / "a.json", dir / "other\\b.JSON"};

    EXPECT_EQ(cli::Run(dropped, env), cli::kExitOk);
    // The same records again: the environment's time is still 14:35:07, so the name is already
    // taken and the second page gets " (2)" instead of replacing the first.
    EXPECT_EQ(cli::Run(dropped, env), cli::kExitOk);

    EXPECT_EQ(env.opened, (std::vector<std::string>{dir / "compare_14_35_07_.htm", dir / "compare_14_35_07 (2)_.htm"}));
    EXPECT_TRUE(env.messages.empty());
    const std::string page = test::ReadBytes(env.opened[0]);
    // The columns stand in the order of dropping and carry the bare file names, without the folder
    // "other".
    EXPECT_NE(page.find("<td>a.json</td><td>b.JSON</td>"), std::string::npos);
    EXPECT_EQ(page, test::ReadBytes(env.opened[1]));
}

// The test creates none of these files, so the names ending in .json are accepted by name alone,
// in any letter case. One other word, such as a verb, an option or b.htm, turns the whole list
// into an ordinary command line, and so does an empty list or a bare extension with no name before
// it.
TEST(CommandLine, WhatCountsAsDroppedRecords) {
    EXPECT_TRUE(cli::AreDroppedRecords({"a.json"}));
    EXPECT_TRUE(cli::AreDroppedRecords({"C:\\x y\\A.Json", "b.json"}));
    EXPECT_FALSE(cli::AreDroppedRecords({}));
    EXPECT_FALSE(cli::AreDroppedRecords({"a.json", "b.htm"}));
    EXPECT_FALSE(cli::AreDroppedRecords({"compare", "a.json"}));
    EXPECT_FALSE(cli::AreDroppedRecords({"--open", "a.json"}));
    EXPECT_FALSE(cli::AreDroppedRecords({".json"}));
}

TEST(CommandLine, BadRecordsWithoutAConsoleAreOneMessageAndWriteNothing) {
    test::TempDir dir;
    test::WriteBytes(dir / "a.json", GoldRecord());
    test::WriteBytes(dir / "broken.json", "{\"format\": ");
    RecordingEnvironment env(/*console=*/false);

    // The good record comes first, yet the two bad ones are enough to stop the page. Both are
    // reported in a single run, in the order given, so the user can mend them together.
    EXPECT_EQ(cli::Run({dir / "a.json", dir / "missing.json", dir / "broken.json"}, env), cli::kExitBadInput);

    ASSERT_EQ(env.messages.size(), 1u);
    // The broken file holds 11 characters, so the parser meets the end of the input at column 12.
    // The system's own error text is asked for rather than written out, as it depends on the
    // language of Windows.
    EXPECT_EQ(env.messages[0], "Nothing was written:\nCannot read " + dir / "missing.json" + ": " +
                                   sys::SystemErrorText(ERROR_FILE_NOT_FOUND) + "\n" + dir / "broken.json" +
                                   ": broken JSON: parse error at line 1, column 12: syntax error while parsing value "
                                   "- unexpected end of input; expected '[', '{', or a literal");
    EXPECT_TRUE(env.opened.empty());
    // Just the two input files are left, so no page was begun and abandoned beside them.
    EXPECT_EQ(test::NamesIn(dir.Path()), (std::vector<std::string>{"a.json", "broken.json"}));
}

TEST(CommandLine, UsageOnTheConsole) {
    test::TempDir dir;
    test::WriteBytes(dir / "a.json", GoldRecord());
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;  // what the error output starts with
        std::string out;  // what the output starts with
    };
    // The wrong calls come first and the two that succeed last. The last one also leaves page.htm
    // behind, which is checked after the loop.
    const Case cases[] = {
        {{"compare"},
         cli::kExitBadInput,
         "compare needs run records: .json files, or folders of them; for example framewright compare A.json B.json "
         "(framewright compare /? tells more)\n",
         ""},
        {{"share"},
         cli::kExitBadInput,
         "share needs run records: .json files, or folders of them; for example framewright share A.json B.json "
         "(framewright share /? tells more)\n",
         ""},
        {{"frob", dir / "a.json"},
         cli::kExitBadInput,
         "There is no command \"frob\": use run, compare or share (framewright /? tells more)\n",
         ""},
        {{"--open"}, cli::kExitBadInput, "Say what to do first: run, compare or share (framewright /? tells more)\n", ""},
        {{"compare", dir / "a.json", "--bogus"},
         cli::kExitBadInput,
         "Not an option of compare: --bogus (framewright compare /? tells more)\n",
         ""},
        {{"compare", dir / "a.json", "--view", "pie"}, cli::kExitBadInput, "--view takes ranking or grouped, not \"pie\"\n",
         ""},
        {{"share", dir / "a.json", "--format", "html"},
         cli::kExitBadInput,
         "--format takes bbcode, markdown or text, not \"html\"\n",
         ""},
        {{"share", dir / "a.json", "--label-by", "processor,gpu"},
         cli::kExitBadInput,
         "--label-by takes facts among file, started, ended, outcome, benchmarks, made_by, renderer, detail, "
         "custom_ini, bots, demos, resolutions, processor, logical_processors, processor_cores, memory, windows, wine, "
         "display_adapter, display_driver, display_mode, game_folder, game_version, separated by commas, not \"gpu\"\n",
         ""},
        {{"--help"}, cli::kExitOk, "", "Framewright benchmarks the Unreal Tournament 2004 demo."},
        {{"compare", dir / "a.json", "-o", dir / "page.htm"}, cli::kExitOk, "", dir / "page.htm" + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        // A new environment for each case, so that output recorded for one cannot satisfy or spoil
        // the next.
        RecordingEnvironment env(/*console=*/true);
        EXPECT_EQ(cli::Run(c.arguments, env), c.exitCode);
        // Compared over the length of the expected text: the long help needs just its opening
        // sentence in the table, and an empty entry claims nothing about that stream. The full
        // text is printed on failure.
        EXPECT_EQ(env.err.substr(0, c.err.size()), c.err) << env.err;
        EXPECT_EQ(env.out.substr(0, c.out.size()), c.out) << env.out;
        EXPECT_TRUE(env.messages.empty());
        EXPECT_TRUE(env.opened.empty());
    }
    // With -o the page went to this name and not to the one made from the time, which is why the
    // first --open run below still gets the name without " (2)".
    EXPECT_TRUE(test::Exists(dir / "page.htm"));

    RecordingEnvironment shared(/*console=*/true);
    // The facts are asked for as driver, then renderer, and the label must join them in that
    // order.
    EXPECT_EQ(cli::Run({"share", dir / "a.json", "--label-by", "display_driver,renderer", "--format", "markdown"}, shared),
              cli::kExitOk);
    EXPECT_NE(shared.out.find("| Demo | driver 31.0.15.3179, Direct3D |\n"), std::string::npos) << shared.out;

    RecordingEnvironment env(/*console=*/true);
    // --open stands before the record here: it is a switch, so it must not take the path after it
    // as its value.
    EXPECT_EQ(cli::Run({"compare", "--open", dir / "a.json"}, env), cli::kExitOk);
    EXPECT_EQ(env.opened, (std::vector<std::string>{dir / "compare_14_35_07_.htm"}));
    // The path is printed even though the page was also opened.
    EXPECT_EQ(env.out, dir / "compare_14_35_07_.htm\n");

    // No browser takes the page: said, with where it is.
    RecordingEnvironment noBrowser(/*console=*/true);
    noBrowser.openAnswer = sys::Status::Failed("no program is set to open this kind of file");
    // The page itself was written, so the exit code stays OK and the failed opening is just told
    // on the error output. The run before took the plain name, hence the " (2)" in the path.
    EXPECT_EQ(cli::Run({"compare", "--open", dir / "a.json"}, noBrowser), cli::kExitOk);
    EXPECT_EQ(noBrowser.err, "The page could not be opened: no program is set to open this kind of file. Open it by "
                             "hand: " + dir / "compare_14_35_07 (2)_.htm\n");
}

// Each of the four ways of asking gives the help of the verb it follows, and only that.
TEST(CommandLine, HelpOnEveryVerbInEveryWay) {
    const struct {
        std::string verb;
        std::string first;  // the help's first line
    } verbs[] = {
        {"", "Framewright benchmarks the Unreal Tournament 2004 demo. Started without anything after its name,\n"},
        {"run", "framewright run [options]\n"},
        {"compare", "framewright compare RECORD... [options]\n"},
        {"share", "framewright share RECORD... [options]\n"},
    };
    for (const auto& v : verbs) {
        for (const char* word : {"/?", "-?", "-h", "--help"}) {
            SCOPED_TRACE(v.verb + " " + word);
            std::vector<std::string> arguments;
            // An option comes between the verb and the help word, and no record is named, though
            // compare and share need one: the request for help must win over both. Without a verb
            // the help word stands alone.
            if (!v.verb.empty()) arguments = {v.verb, "--open"};
            arguments.push_back(word);
            RecordingEnvironment env(/*console=*/true);
            EXPECT_EQ(cli::Run(arguments, env), cli::kExitOk);
            EXPECT_EQ(env.out.substr(0, v.first.size()), v.first);
            EXPECT_NE(env.out.find("\nExamples:\n  framewright "), std::string::npos) << "examples";
            // Notation of the kind an option parser puts into the help it generates. Finding it
            // would mean that such text had got through to the user in place of the written help.
            for (const char* notation : {":INT", ":TEXT", "[1 - 1000]", "REQUIRED", "OPTIONS:"}) {
                EXPECT_EQ(env.out.find(notation), std::string::npos) << notation;
            }
            EXPECT_TRUE(env.err.empty());
        }
    }
    // Without a console (the window program started from a shortcut) the help is a message.
    RecordingEnvironment env(/*console=*/false);
    EXPECT_EQ(cli::Run({"/?"}, env), cli::kExitOk);
    ASSERT_EQ(env.messages.size(), 1u);
    // The 24 characters run to the first letter of the third word (11 + 1 + 10 + 1 + 1), enough to
    // tell that this is the general help.
    EXPECT_EQ(env.messages[0].substr(0, 24), "Framewright benchmarks t");
}

// --- The real program ---

using test::Finished;

// Starts framewright.exe with `arguments` (already quoted), its output and errors into files.
Finished RunProgram(const std::string& arguments) {
    test::ProgramStart start;
    start.commandLine = test::ProgramPath("framewright.exe") + " " + arguments;
    return test::RunProgram(start);
}

// Keeps a path with spaces together as one argument. The path must not end in a backslash, since
// Windows programs commonly read a backslash before a quote as a literal quote.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

TEST(CompareProgram, BadInputIsToldOnTheConsoleAndNothingIsWritten) {
    test::TempDir dir;
    test::WriteBytes(dir / "good.json", GoldRecord());
    test::WriteBytes(dir / "report.json", "<html>not json</html>");
    test::WriteBytes(dir / "list.json", "[\"framewright-run\", 1]");
    test::WriteBytes(dir / "newer.json", "{\"format\": \"framewright-run\", \"version\": 7, \"runs\": []}");
    struct Case {
        const char* name;
        std::string error;
    };
    // One case for each stage of reading: the file is not there, it is not JSON, it is JSON but an
    // array instead of an object, and it is a record of a version too new to read.
    const Case cases[] = {
        {"missing.json", "Cannot read " + dir / "missing.json" + ": " + sys::SystemErrorText(ERROR_FILE_NOT_FOUND)},
        {"report.json", dir / "report.json" + ": broken JSON: parse error at line 1, column 1: syntax error while "
                                              "parsing value - invalid literal; last read: '<'"},
        {"list.json", dir / "list.json" + ": " + record::kNotARecordText},
        {"newer.json", dir / "newer.json" + ": " + record::NewerVersionText(7)},
    };
    // Taken once, before the first start, so that each case is also checked for files left by the
    // cases before it.
    const std::vector<std::string> before = test::NamesIn(dir.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The good record goes first to show that it is not turned into a page on its own when the
        // second one fails.
        const Finished f = RunProgram("compare " + Quoted(dir / "good.json") + " " + Quoted(dir / c.name));
        EXPECT_EQ(f.exitCode, static_cast<unsigned long>(cli::kExitBadInput));
        // Compared as a whole, so the real program may add nothing to the error, such as the usage
        // text.
        EXPECT_EQ(f.err, "Nothing was written:\n" + c.error + "\n");
        EXPECT_EQ(f.out, "");
        EXPECT_EQ(test::NamesIn(dir.Path()), before);
    }
}

TEST(CompareProgram, WritesThePageAndSaysWhere) {
    test::TempDir dir;
    test::MakeDirs(dir / "with space");
    test::WriteBytes(dir / "with space\\a.json", GoldRecord());
    test::WriteBytes(dir / "b.json", OtherRecord());

    // The first record lies in the folder with a space: this tests at once that the quoted path
    // arrives whole and that the page is put beside that record.
    const Finished f = RunProgram("compare " + Quoted(dir / "with space\\a.json") + " " + Quoted(dir / "b.json"));

    EXPECT_EQ(f.exitCode, static_cast<unsigned long>(cli::kExitOk)) << f.err;
    EXPECT_EQ(f.err, "");
    // Takes the first line of the output. The comparison with written plus a line break below then
    // proves that there is exactly one line and that it is ended.
    const std::string written = f.out.substr(0, f.out.find('\n'));
    // A search from the end limited to position 0 means "starts with". The rest of the name holds
    // the time of the run, which this test does not set.
    EXPECT_EQ(written.rfind(dir / "with space\\compare_", 0), 0u) << f.out;
    EXPECT_EQ(f.out, written + "\n");
    EXPECT_NE(test::ReadBytes(written).find("<td>a.json</td><td>b.json</td>"), std::string::npos);
}

}  // namespace
}  // namespace fw
