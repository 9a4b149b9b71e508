/*
 * Checks the text of the launch script at two levels. The fixture tests write framewright.bat into
 * a temporary game folder and compare its bytes with whole expected commands, while the
 * LaunchScriptLines tests fill the inputs by hand and look at the lines without touching the disk.
 * In the fixture, Write first prepares the configuration set, keeps the two ini arguments that
 * come out of it and then leaves the writing to WriteAgain. WriteAgain can also be called alone,
 * either to write a second time with the same arguments or to write where the System folder was
 * not made.
 */
#include <gtest/gtest.h>

#include "engine/Configuration.h"
#include "engine/LaunchScript.h"
#include "support/TestEngine.h"
#include "support/TestSupport.h"

namespace fw {
namespace {


// In the file, the paths of the program and the exec file have single backslashes and those of the
// two ini arguments have double ones, so four in the source are two in the script. The %1 is
// expected literally: it is a batch parameter, filled in when the script is run.
const std::string kBridgeBotmatch =
    "..\\System\\ut2004.exe ctf-bridgeoffate?spectatoronly=true?numbots=32?quickstart=true?attractcam=true "
    "-benchmark -seconds=80 -exec=..\\Benchmark\\Stuff\\botmatchexec.txt %1 "
    "ini=..\\\\Benchmark\\\\Stuff\\\\MaxDetail.ini Userini=..\\\\Benchmark\\\\Stuff\\\\MaxDetailUser.ini";
const std::string kRankinFlyby =
    "..\\System\\ut2004.exe dm-rankin?game=engine.gameinfo exec=..\\Benchmark\\Stuff\\flybyexec.txt -benchmark "
    "-seconds=70 -nosound %1 ini=..\\\\Benchmark\\\\Stuff\\\\MaxDetail.ini "
    "Userini=..\\\\Benchmark\\\\Stuff\\\\MaxDetailUser.ini";
// The custom demo's line stops after the ini argument, with no Userini part, and does not contain
// the path of the chosen demo.
const std::string kCustomMax =
    "..\\System\\ut2004.exe assault?game=engine.gameinfo exec=..\\Benchmark\\Result\\assault.txt -benchmark "
    "-seconds=70 -nosound %1 ini=..\\\\Benchmark\\\\Stuff\\\\MaxDetail.ini";

// The script of a plan, for a game whose maximum-detail set is prepared.
class LaunchScriptFile : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so dir must stay declared before
    // plan, which takes its path. The System folder is left to Write, so that a test can have the
    // script fail for want of it.
    LaunchScriptFile() : plan(test::PlanFor(dir.Path())) { test::MakeDirs(dir / "Benchmark\\Stuff"); }
    sys::Status Write() {
        test::MakeDirs(dir / "System");
        const PreparedConfiguration set = PrepareConfiguration(plan, FoldersOfGame(plan.gameDir));
        iniArg = set.iniArg;
        userIniArg = set.userIniArg;
        return WriteAgain();
    }
    // Uses whatever ini arguments the last Write kept; without a Write before it, both are empty.
    sys::Status WriteAgain() {
        sys::TextLines lines;
        return WriteLaunchScript(dir / "System\\", LaunchScriptInputsOf(plan, iniArg, userIniArg), lines);
    }
    std::string Script() const { return test::ReadBytes(dir / "System\\framewright.bat"); }

    test::TempDir dir;
    BenchmarkPlan plan;
    std::string iniArg;
    std::string userIniArg;
};

TEST_F(LaunchScriptFile, WorkedExampleByteForByte) {
    plan.demos[0] = true;
    // The first five demos are botmatches and the next five flybys over the same maps, so 8 is 5 +
    // 3: the flyby of the fourth map, Rankin.
    plan.demos[8] = true;
    ASSERT_TRUE(Write());
    // The last line ends in CR LF too, so nothing may be missing or added after it.
    const std::string expected = kBridgeBotmatch + "\r\n" + kRankinFlyby + "\r\n";
    EXPECT_EQ(Script(), expected) << test::FirstDifference(expected, Script());
}

TEST_F(LaunchScriptFile, OnlyTheCustomDemoGivesOneLineEndingInTheIniArgument) {
    test::WriteBytes(dir / "my.ut2", "demo");
    plan.customDemoPath = dir / "my.ut2";
    plan.customDemoTicked = true;
    ASSERT_TRUE(Write());
    EXPECT_EQ(Script(), kCustomMax + "\r\n");
}

TEST_F(LaunchScriptFile, ReplacesAnEarlierScriptInsteadOfAppending) {
    test::MakeDirs(dir / "System");
    test::WriteBytes(dir / "System\\framewright.bat", "old line\r\n");
    plan.demos[0] = true;
    ASSERT_TRUE(Write());
    // Each pass writes it afresh.
    ASSERT_TRUE(WriteAgain());
    // One line is expected after the old content and two writes; appending would leave three.
    EXPECT_EQ(Script(), kBridgeBotmatch + "\r\n");
}

TEST_F(LaunchScriptFile, ReportsAScriptThatCannotBeWritten) {
    plan.demos[0] = true;
    sys::Status s = WriteAgain();  // no System folder
    EXPECT_FALSE(s);
    EXPECT_NE(s.message().find("framewright.bat"), std::string::npos) << s.message();
}

TEST(LaunchScriptLines, AllTenInListOrderBotmatchesFirst) {
    LaunchScriptInputs in;
    in.demoTicked.fill(true);
    in.botCount = "32";
    in.iniArg = "ini=A";
    in.userIniArg = "Userini=B";
    sys::TextLines lines = LaunchScriptLines(in);
    ASSERT_EQ(lines.Count(), 10u);
    const char* maps[] = {"ctf-bridgeoffate", "br-colossus", "as-convoy", "dm-rankin", "ons-torlan"};
    // The map list repeats after five: i = 7 expects the third map, as-convoy, with the flyby
    // arguments.
    for (size_t i = 0; i < 10; ++i) {
        const std::string& line = lines[i];
        const std::string head = std::string("..\\System\\ut2004.exe ") + maps[i % 5] + "?";
        // With 0 as its position, rfind can match only at the start of the line, which makes this
        // a "starts with" check.
        EXPECT_EQ(line.rfind(head, 0), 0u) << line;
        // Compares positions: the expected arguments must begin at the line's first "-seconds". A
        // botmatch line with the flyby's 70 seconds would give npos on the left and fail.
        EXPECT_EQ(line.find(i < 5 ? "-seconds=80 -exec=" : "-seconds=70 -nosound"), line.find("-seconds")) << line;
        const std::string tail = " %1 ini=A Userini=B";
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
    }
}

struct CustomCase {
    const char* name;
    std::string path;
    bool ticked;
    size_t lines;
};

// No built-in demo is ticked, so the count is that of the custom line alone.
TEST(LaunchScriptLines, CustomLineNeedsBothAPathAndTheTick) {
    const CustomCase cases[] = {
        {"ticked, empty box", "", true, 0},
        {"path, not ticked", "C:\\demo.ut2", false, 0},
        {"path and tick", "C:\\demo.ut2", true, 1},
    };
    for (const CustomCase& c : cases) {
        LaunchScriptInputs in;
        in.customDemoPath = c.path;
        in.customDemoTicked = c.ticked;
        in.iniArg = "ini=X";
        EXPECT_EQ(LaunchScriptLines(in).Count(), c.lines) << c.name;
    }
}

TEST(LaunchScriptLines, GameDefaultArgumentsGoInUnchanged) {
    LaunchScriptInputs in;
    in.demoTicked[3] = true;
    // Index 3 is a botmatch and 6 a flyby, so both kinds of line are checked for the same ending.
    in.demoTicked[6] = true;
    in.botCount = "32";
    in.iniArg = "ini=..\\\\System\\\\UT2004.ini";
    in.userIniArg = "Userini=..\\\\System\\\\User.ini";
    const sys::TextLines lines = LaunchScriptLines(in);
    ASSERT_EQ(lines.Count(), 2u);
    for (const std::string& line : lines.Lines()) {
        const std::string tail = " ini=..\\\\System\\\\UT2004.ini Userini=..\\\\System\\\\User.ini";
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
    }
}

}  // namespace
}  // namespace fw
