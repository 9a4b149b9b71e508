// The stand-in game run for real under Wine, directly and through cmd.exe, in a throw-away
// game tree: what it reads from its command line and ini file, what it logs, and the behaviour
// its control file chooses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "support/StandInGame.h"
#include "sys/Handle.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

// The raw string keeps both backslashes of each pair, so the game receives doubled separators. The
// batch test expects the run record to repeat them unchanged.
const std::string kMaxIni = R"(ini=..\\Benchmark\\Stuff\\MaxDetail.ini)";
const std::string kMaxUserIni = R"(Userini=..\\Benchmark\\Stuff\\MaxDetailUser.ini)";
// gtest's simple regular expressions: the game's "%f / %f / %f fps" and "Score = %f".
const std::string kSix = "\\d+\\.\\d\\d\\d\\d\\d\\d";
// MatchesRegex has to match the whole line, so "12.345678 / 45.678901 / 98.765432 fps" passes,
// while a number with five decimals or any text after "fps" fails.
const std::string kRatesPattern = kSix + " / " + kSix + " / " + kSix + " fps";
const std::string kScorePattern = "Score = " + kSix;

std::string BotmatchLine(const std::string& map, const std::string& ini = kMaxIni,
                         const std::string& userIni = kMaxUserIni) {
    return R"(..\System\ut2004.exe )" + map +
           R"(?spectatoronly=true?numbots=32?quickstart=true?attractcam=true -benchmark -seconds=80 -exec=..\Benchmark\Stuff\botmatchexec.txt %1 )" +
           ini + " " + userIni;
}

// Differs from a botmatch line in ?game=engine.gameinfo, in exec= standing without a dash before
// -benchmark, in 70 seconds instead of 80 and in -nosound. The tests expect kind=flyby and bots=0
// for it.
std::string FlybyLine(const std::string& map, const std::string& ini = kMaxIni,
                      const std::string& userIni = kMaxUserIni) {
    return R"(..\System\ut2004.exe )" + map +
           R"(?game=engine.gameinfo exec=..\Benchmark\Stuff\flybyexec.txt -benchmark -seconds=70 -nosound %1 )" + ini +
           " " + userIni;
}

// A line as the game receives it from cmd.exe, which expands the missing %1 to nothing.
std::string AsGiven(std::string line) {
    // Only the two characters go, so the blanks on both sides stay: "-nosound %1 ini=" becomes
    // "-nosound  ini=" with two spaces. The npos check is needed because erase throws for a
    // position past the end; a line without %1 comes back unchanged.
    size_t at = line.find("%1");
    if (at != std::string::npos) line.erase(at, 2);
    return line;
}

// The average of the last block: the middle one of its "min / avg / max fps".
double LastAverage(const StandInGame& game) {
    // A full block is four lines (map, rates, score, low-frame-time line), so the rates stand
    // third from the end: index 1 of 4, or 5 of 8. strtod skips the blank after the first slash
    // and stops at the next one, giving 45.678901 for "12.345678 / 45.678901 / 98.765432 fps".
    // Fewer than four lines give -1.0, which no real average can be.
    auto lines = game.FrameRateLogLines();
    if (lines.size() < 4) return -1.0;
    const std::string& rates = lines[lines.size() - 3];
    return std::strtod(rates.c_str() + rates.find('/') + 1, nullptr);
}

TEST(StandInBatch, RunsEachLineToItsEndInOrderWithOneBlockPerRun) {
    StandInGame game;
    // The ini and exec files must exist before the batch starts, since the record is expected to
    // mark each of them "(found)". The values written here come back in the message log and in the
    // record.
    WriteBytes(game.StuffDir() + "MaxDetail.ini",
               StandInGameIni("OpenGLDrv.OpenGLRenderDevice", 1280, 1024, "UltraHigh", "1.000000"));
    WriteBytes(game.StuffDir() + "MaxDetailUser.ini", "[DefaultPlayer]\r\nName=Player\r\n");
    WriteBytes(game.StuffDir() + "botmatchexec.txt", "stat fps\r\n");
    WriteBytes(game.StuffDir() + "flybyexec.txt", "stat fps\r\n");
    // The first run takes longest: if cmd.exe did not wait for each run, the second block would
    // come first, or be missing when the batch ends.
    game.SetControl("[StandIn:ctf-bridgeoffate]\r\nRunTimeMs=1500\r\n[StandIn]\r\nRunTimeMs=0\r\n");

    // The lines go in with their %1, so this also covers the expansion by cmd.exe. A failed batch
    // ends the test here, as the checks below need both runs.
    ASSERT_EQ(game.RunBatch({BotmatchLine("ctf-bridgeoffate"), FlybyLine("dm-rankin")}), 0u);

    std::string log = game.FrameRateLog();
    // Compares the first LF with the first CR LF: after the 16 characters of "ctf-bridgeoffate"
    // the CR is at 16 and the LF at 17. A log without any line end fails too, because npos + 1
    // wraps to 0.
    EXPECT_EQ(log.find('\n'), log.find("\r\n") + 1) << "lines end in CR LF";
    EXPECT_THAT(game.FrameRateLogLines(),
                ElementsAre("ctf-bridgeoffate", MatchesRegex(kRatesPattern), MatchesRegex(kScorePattern), "",
                            "dm-rankin", MatchesRegex(kRatesPattern), MatchesRegex(kScorePattern), ""));
    const std::string messages = ReadBytes(game.BenchmarkDir() + "benchmark.log");
    EXPECT_THAT(messages, HasSubstr("Stand-in botmatch, 32 bots, 1280x1024, OpenGL, textures UltraHigh, "
                                    "draw distance 1.000000"));
    EXPECT_THAT(messages, HasSubstr("Stand-in flyby, 1280x1024, OpenGL, textures UltraHigh, draw distance 1.000000"));
    EXPECT_TRUE(Exists(game.BenchmarkDir() + "benchmark.log"));

    auto record = game.RunRecord();
    // An ASSERT, because the checks below index record[0] and record[1].
    ASSERT_EQ(record.size(), 2u);
    EXPECT_THAT(record[0], HasSubstr("map=ctf-bridgeoffate | kind=botmatch | bots=32 | benchmark=yes | seconds=80 | "
                                     R"(nosound=no | exec=..\Benchmark\Stuff\botmatchexec.txt (found) | )"
                                     R"(ini=..\\Benchmark\\Stuff\\MaxDetail.ini (found) | )"
                                     R"(userini=..\\Benchmark\\Stuff\\MaxDetailUser.ini (found) | )"
                                     "render=OpenGLDrv.OpenGLRenderDevice | res=1280x1024"));
    EXPECT_THAT(record[0], HasSubstr("| cwd=" + game.SystemDir() + " | cmd="));
    // The recorded command line must have lost its %1 but kept both blanks around it, which shows
    // that AsGiven gives direct runs the same text that cmd.exe passes on.
    EXPECT_THAT(record[0], HasSubstr(AsGiven(BotmatchLine("ctf-bridgeoffate"))));
    EXPECT_THAT(record[1], HasSubstr("map=dm-rankin | kind=flyby | bots=0 | benchmark=yes | seconds=70 | nosound=yes | "
                                     R"(exec=..\Benchmark\Stuff\flybyexec.txt (found))"));
}

// Each command-line form reaches the ini file it names, relative to the System folder.
TEST(StandInCommandLine, ReadsTheIniFileEachFormNames) {
    struct Case {
        const char* name;
        std::string line;
        // Each part is searched for separately, so a case names just the fields it is about and
        // the fields between them may hold anything.
        std::vector<std::string> recordParts;
        std::string loggedMap;  // first line of the block; empty: no block
    };
    const std::vector<Case> cases = {
        {"custom demo, no Userini",
         R"(..\System\ut2004.exe assault?game=engine.gameinfo exec=..\Benchmark\Result\assault.txt -benchmark -seconds=70 -nosound  ini=..\\Benchmark\\Stuff\\CustomIni.ini)",
         {"map=assault | kind=flyby", R"(ini=..\\Benchmark\\Stuff\\CustomIni.ini (found) | userini=(none))",
          "render=D3DDrv.D3DRenderDevice | res=800x600 | textures=Low"},
         "assault"},
        {"game default", AsGiven(BotmatchLine("dm-rankin", R"(ini=..\\System\\UT2004.ini)", R"(Userini=..\\System\\User.ini)")),
         {R"(ini=..\\System\\UT2004.ini (found))", "render=PixoDrv.PixoRenderDevice | res=1600x1200"},
         "dm-rankin"},
        {"no ini= means the game's own", R"(..\System\ut2004.exe dm-rankin -benchmark -seconds=80)",
         {"System\\UT2004.ini (found) | userini=(none) | render=PixoDrv.PixoRenderDevice | res=1600x1200"},
         "dm-rankin"},
        {"missing ini file: defaults", AsGiven(FlybyLine("br-colossus", R"(ini=..\\Benchmark\\Stuff\\Nothing.ini)")),
         {R"(ini=..\\Benchmark\\Stuff\\Nothing.ini (missing))", "render=D3DDrv.D3DRenderDevice (default) | res=640x480"},
         "br-colossus"},
        {"no -benchmark: no frame rate", R"(..\System\ut2004.exe dm-rankin -seconds=80 ini=..\\System\\UT2004.ini)",
         {"map=dm-rankin | kind=botmatch | bots=0 | benchmark=no"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInGame game;
        // The two files differ in every setting, so the record tells which one was read: 800x600
        // comes from CustomIni.ini and 1600x1200 from UT2004.ini. The 640x480 expected for the
        // missing file is in neither, so it must be the built-in default.
        WriteBytes(game.StuffDir() + "CustomIni.ini",
                   StandInGameIni("D3DDrv.D3DRenderDevice", 800, 600, "Low", "0.500000"));
        WriteBytes(game.SystemDir() + "UT2004.ini",
                   StandInGameIni("PixoDrv.PixoRenderDevice", 1600, 1200, "UltraHigh", "1.000000"));
        game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");

        EXPECT_EQ(game.RunLine(c.line), 0u);

        auto record = game.RunRecord();
        ASSERT_EQ(record.size(), 1u);
        for (const std::string& part : c.recordParts) EXPECT_THAT(record[0], HasSubstr(part));
        // The last field must repeat the line exactly as started, doubled blanks and backslashes
        // included.
        EXPECT_THAT(record[0], HasSubstr("| cmd=" + c.line));
        auto log = game.FrameRateLogLines();
        if (!c.loggedMap.empty()) {
            ASSERT_EQ(log.size(), 4u);
            EXPECT_EQ(log[0], c.loggedMap);
            EXPECT_THAT(log[1], MatchesRegex(kRatesPattern));
            EXPECT_THAT(log[2], MatchesRegex(kScorePattern));
        } else {
            EXPECT_TRUE(log.empty());
        }
    }
}

// Someone reading a report must be able to tell that the settings reached the game.
TEST(StandInFigure, FollowsTheSettingsTheGameWasGiven) {
    // The defaults are the base case; a case overrides just what it wants to measure.
    struct Setting {
        std::string renderDevice = "D3DDrv.D3DRenderDevice";
        int width = 1024;
        int height = 768;
        std::string textures = "UltraHigh";
        std::string drawDistance = "1.000000";
        bool flyby = false;
    };
    // Every call gets a fresh game tree, so the log holds one block and LastAverage cannot pick up
    // an earlier setting's run. MaxDetail.ini is the file that both line builders name by default.
    auto figureFor = [](const Setting& s) {
        StandInGame game;
        WriteBytes(game.StuffDir() + "MaxDetail.ini",
                   StandInGameIni(s.renderDevice, s.width, s.height, s.textures, s.drawDistance));
        game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
        EXPECT_EQ(game.RunLine(AsGiven(s.flyby ? FlybyLine("ctf-bridgeoffate") : BotmatchLine("ctf-bridgeoffate"))), 0u);
        return LastAverage(game);
    };
    const Setting base;
    const double baseFigure = figureFor(base);
    // Guards the divisions below: it rejects zero as well as the -1.0 that LastAverage gives when
    // no full block was logged.
    ASSERT_GT(baseFigure, 10.0);
    // Exact equality is intended, as both values are parsed from logged text. If the figure varied
    // between equal runs, the ratios below would measure chance and not the setting.
    EXPECT_EQ(figureFor(base), baseFigure) << "the same settings give the same figure";

    struct Case {
        const char* name;
        Setting setting;
        double lowest;  // the figure over the base figure lies in [lowest, highest]
        double highest;
    };
    // Each copy changes one aspect of the base, so its ratio shows the effect of that aspect
    // alone; "minimum" lowers textures and draw distance together.
    Setting highRes = base, lowRes = base, openGl = base, software = base, minimum = base, flyby = base;
    highRes.width = 1600, highRes.height = 1200;
    lowRes.width = 640, lowRes.height = 480;
    openGl.renderDevice = "OpenGLDrv.OpenGLRenderDevice";
    software.renderDevice = "PixoDrv.PixoRenderDevice";
    minimum.textures = "UltraLow", minimum.drawDistance = "0.000000";
    flyby.flyby = true;
    const std::vector<Case> cases = {
        {"higher resolution", highRes, 0.3, 0.8},  {"lower resolution", lowRes, 1.3, 2.5},
        {"OpenGL", openGl, 0.7, 0.97},             {"software renderer", software, 0.05, 0.3},
        {"minimum detail", minimum, 1.2, 2.0},     {"flyby", flyby, 1.4, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bounds are relative, so they hold whatever the base figure is: with a base of 50,
        // the flyby case would accept 70 to 150. A run without a block gives a negative ratio and
        // fails the lower bound.
        double ratio = figureFor(c.setting) / baseFigure;
        EXPECT_GE(ratio, c.lowest);
        EXPECT_LE(ratio, c.highest);
    }
}

// The control file chooses per run, the most specific section winning, what the game logs and
// how it ends.
TEST(StandInControl, FigureNoBlockAndExitCodeByMapAndKind) {
    // Values are looked up one by one, not section by section. A dm-rankin flyby takes ExitCode=0
    // from its map-and-kind section, Figure from the map section and RunTimeMs from the general
    // one. The quotes preserve the two leading blanks of "  61.5 fps" and are not logged
    // themselves.
    const std::string control =
        "[StandIn]\r\nRunTimeMs=0\r\nFigure=1.00\r\n"
        "[StandIn:dm-rankin]\r\nFigure=\"  61.5 fps\"\r\nExitCode=3\r\n"
        "[StandIn:dm-rankin:flyby]\r\nExitCode=0\r\n"
        "[StandIn:br-colossus]\r\nNoBlock=1\r\n"
        "[StandIn:as-convoy]\r\nNoBlock=1\r\nExitCode=7\r\n";
    struct Case {
        std::string line;
        unsigned long exitCode;
        std::string loggedMap;  // empty: no block
        std::string figureLine;
    };
    const std::vector<Case> cases = {
        {BotmatchLine("ons-torlan"), 0, "ons-torlan", "1.00"},
        {BotmatchLine("dm-rankin"), 3, "dm-rankin", "  61.5 fps"},
        {FlybyLine("dm-rankin"), 0, "dm-rankin", "  61.5 fps"},
        {FlybyLine("br-colossus"), 0, "", ""},
        {BotmatchLine("as-convoy"), 7, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        StandInGame game;
        game.SetControl(control);
        EXPECT_EQ(game.RunLine(AsGiven(c.line)), c.exitCode);
        if (c.loggedMap.empty()) {
            // Without a block the log file must not even be created; an empty one would fail here.
            EXPECT_FALSE(Exists(game.BenchmarkDir() + "lowframerate.log"));
        } else {
            // A figure given alone makes a block of three lines, with no empty line at the end.
            EXPECT_THAT(game.FrameRateLogLines(), ElementsAre(c.loggedMap, HasSubstr("Stand-in"), c.figureLine));
        }
        // A run is recorded even when it logs no block or ends with a code other than 0.
        EXPECT_EQ(game.RunRecord().size(), 1u);
    }
}

// Figures in turn give the spread that repeated runs of a demo show: each map and kind counts
// its own runs.
TEST(StandInControl, FiguresAreTakenInTurnPerMapAndKind) {
    StandInGame game;
    // The blanks around the commas are deliberate: the values must come back as "50", "60" and
    // "70" without them.
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\nFigure=1.00\r\n[StandIn:dm-rankin:botmatch]\r\nFigures=50, 60 ,70\r\n");
    // The flyby in second place gets the general 1.00 and must not use up a botmatch figure. The
    // four botmatches then take 50, 60, 70 and, with the list used up, 50 again.
    const std::string lines[] = {BotmatchLine("dm-rankin"), FlybyLine("dm-rankin"), BotmatchLine("dm-rankin"),
                                 BotmatchLine("dm-rankin"), BotmatchLine("dm-rankin")};
    // All runs share one game tree and one control file, so the place in the list has to carry
    // over from one run to the next.
    for (const std::string& line : lines) EXPECT_EQ(game.RunLine(AsGiven(line)), 0u);
    EXPECT_THAT(game.RunValues("figure"), ElementsAre("50", "1.00", "60", "70", "50"));
}

// The block as the game writes it: the map, "%f / %f / %f fps", "Score = %f", the low-frame-time
// line or an empty one, CR LF after each; the numbers as the control file sets them.
TEST(StandInControl, WritesTheGamesOwnBlock) {
    StandInGame game;
    // Short values show the formatting: 20.5 must be logged as 20.500000 and 160 as 160.000000.
    // Just the second map sets LowLine, so the first block ends in an empty line and the second in
    // that text.
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n"
                    "[StandIn:dm-rankin]\r\nMin=12.345678\r\nAvg=45.678901\r\nMax=98.765432\r\nScore=54.3\r\n"
                    "[StandIn:ons-torlan]\r\nMin=20.5\r\nAvg=83.25\r\nMax=160\r\nScore=79.6\r\n"
                    "LowLine=low frame times: 3 frames over 100 ms\r\n");
    EXPECT_EQ(game.RunLine(AsGiven(BotmatchLine("dm-rankin"))), 0u);
    EXPECT_EQ(game.RunLine(AsGiven(FlybyLine("ons-torlan"))), 0u);
    const std::string gold = ReadBytes(DataFile("standin\\game-block.log"));
    // Stops the test if the expected file is missing or empty, before the comparison.
    ASSERT_FALSE(gold.empty());
    EXPECT_EQ(FirstDifference(gold, game.FrameRateLog()), "");
    // With no Figure set, the record's figure is the block's whole score line.
    EXPECT_THAT(game.RunValues("figure"), ElementsAre("Score = 54.300000", "Score = 79.600000"));
}

// A figure given with the game's numbers takes the third line of the game's block; given alone,
// it makes the older three-line block.
TEST(StandInControl, AGivenFigureIsTheThirdLine) {
    StandInGame game;
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n[StandIn:dm-rankin:botmatch]\r\nFigure=57.31\r\n"
                    "[StandIn:dm-rankin:flyby]\r\nFigure=\"odd line\"\r\nAvg=99\r\n");
    EXPECT_EQ(game.RunLine(AsGiven(BotmatchLine("dm-rankin"))), 0u);
    EXPECT_EQ(game.RunLine(AsGiven(FlybyLine("dm-rankin"))), 0u);
    EXPECT_THAT(game.FrameRateLogLines(),
                ElementsAre("dm-rankin", HasSubstr("Stand-in botmatch"), "57.31", "dm-rankin",
                            MatchesRegex(kSix + " / 99.000000 / " + kSix + " fps"), "odd line", ""));
}

TEST(StandInControl, RewritesOnlyTheWidthInItsIniFile) {
    StandInGame game;
    // The text holds what a careless rewrite would lose: a comment, blanks around an equals sign,
    // a second FullscreenViewportX, a line ending in a bare LF and a last line without any line
    // end.
    const std::string before = "; own comment\r\n[WinDrv.WindowsClient]\r\nTextureDetailWorld=High\r\n"
                               "FullscreenViewportX = 1024\r\nFullscreenViewportY=768\r\nFullscreenViewportX=1\r\n"
                               "\r\n[Engine.Engine]\nRenderDevice=D3DDrv.D3DRenderDevice";
    WriteBytes(game.StuffDir() + "MaxDetail.ini", before);
    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\nRewriteWidth=640\r\n");

    EXPECT_EQ(game.RunLine(AsGiven(BotmatchLine("dm-rankin"))), 0u);

    std::string expected = before;
    // The blank after the equals sign goes with the old value while the one before it stays:
    // "FullscreenViewportX = 1024" becomes "FullscreenViewportX =640". The later
    // FullscreenViewportX=1 must not change.
    expected.replace(expected.find(" 1024"), 5, "640");
    EXPECT_EQ(FirstDifference(expected, ReadBytes(game.StuffDir() + "MaxDetail.ini")), "");
    EXPECT_THAT(game.FrameRateLogLines(), ElementsAre("dm-rankin", MatchesRegex(kRatesPattern), MatchesRegex(kScorePattern), ""));
    EXPECT_THAT(ReadBytes(game.BenchmarkDir() + "benchmark.log"), HasSubstr("1024x768"))
        << "the run itself used the width it found";
}

// A run that could not leave what was asked of it says so by its exit code.
TEST(StandInControl, EndsWithCodeTwoWhenItCannotWriteWhatItShould) {
    struct Case {
        const char* name;
        std::string control;
        const char* blockingFolder;  // a folder in the place of a file the run must write
        unsigned long exitCode;
    };
    // In the last case the log is blocked too, but the ExitCode from the control file takes
    // precedence over the 2.
    const std::vector<Case> cases = {
        {"frame-rate log", "[StandIn]\r\nRunTimeMs=0\r\n", "Benchmark\\lowframerate.log", 2},
        {"width", "[StandIn]\r\nRunTimeMs=0\r\nRewriteWidth=800\r\n", "Benchmark\\Stuff\\MaxDetail.ini", 2},
        {"asked code wins", "[StandIn]\r\nRunTimeMs=0\r\nExitCode=5\r\n", "Benchmark\\lowframerate.log", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInGame game;
        game.SetControl(c.control);
        // A folder bearing the file's name makes it impossible to open that name for writing. It
        // has to be there before the run starts.
        MakeDirs(game.Root() + c.blockingFolder);
        EXPECT_EQ(game.RunLine(AsGiven(BotmatchLine("dm-rankin"))), c.exitCode);
    }
}

// A window or message box of the game's own would stall an unattended run behind the tool's.
struct WindowSearch {
    DWORD processId;
    bool found;
};

// A named CALLBACK: a lambda would take the default calling convention, wrong in 32-bit builds.
BOOL CALLBACK NoteVisibleWindow(HWND window, LPARAM param) {
    // The LPARAM carries the address of the caller's WindowSearch. A window counts only if it
    // belongs to the process and is visible, so hidden helper windows do no harm.
    auto* s = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == s->processId && IsWindowVisible(window)) s->found = true;
    // TRUE keeps the enumeration going. Later windows cannot undo a hit, because found is only
    // ever set to true.
    return TRUE;
}

bool HasVisibleWindow(DWORD processId) {
    WindowSearch search{processId, false};
    // EnumWindows returns after the last callback, so passing the address of a local is fine. It
    // visits top-level windows only.
    EnumWindows(&NoteVisibleWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST(StandInControl, RunTimeDelaysTheEndAndHangNeverEnds) {
    StandInGame game;
    struct Running {
        sys::UniqueHandle process;
        DWORD id = 0;
    };
    // Unlike RunLine, this returns while the game still runs. The line is taken by value because
    // CreateProcessA wants a writable buffer. The thread handle closes on return, and the process
    // handle passes to the caller for waiting.
    auto start = [&](std::string line) {
        STARTUPINFOA si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        EXPECT_TRUE(CreateProcessA((game.SystemDir() + "UT2004.exe").c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, game.SystemDir().c_str(), &si, &pi));
        sys::UniqueHandle thread(pi.hThread);
        return Running{sys::UniqueHandle(pi.hProcess), pi.dwProcessId};
    };

    game.SetControl("[StandIn]\r\nRunTimeMs=2000\r\n");
    Running slow = start(AsGiven(FlybyLine("dm-rankin")));
    // After 300 ms of the 2000 the run must still be going; the following wait allows a full
    // minute, so a slow machine does not fail the test.
    EXPECT_EQ(WaitForSingleObject(slow.process.get(), 300), static_cast<DWORD>(WAIT_TIMEOUT));
    ASSERT_EQ(WaitForSingleObject(slow.process.get(), 60000), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(game.FrameRateLogLines().size(), 4u);

    game.SetControl("[StandIn]\r\nRunTimeMs=0\r\nHang=1\r\n");
    Running hung = start(AsGiven(FlybyLine("br-colossus")));
    // Polls for up to 30 seconds (600 times 50 ms). The record already holds the slow run, so the
    // hanging one shows as the second entry. Looking for windows before that could pass simply
    // because the game had not got far enough.
    for (int i = 0; i < 600 && game.RunRecord().size() < 2; ++i) Sleep(50);
    ASSERT_EQ(game.RunRecord().size(), 2u) << "the hanging run has started";
    EXPECT_EQ(WaitForSingleObject(hung.process.get(), 1000), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_FALSE(HasVisibleWindow(hung.id));
    TerminateProcess(hung.process.get(), 1);
    // TerminateProcess only starts the ending, so the test waits for the process to be gone before
    // it reads the log and the game tree is cleaned up.
    WaitForSingleObject(hung.process.get(), 10000);
    // The four lines are those of the slow run.
    EXPECT_EQ(game.FrameRateLogLines().size(), 4u) << "the hanging run logged nothing";
}

}  // namespace
}  // namespace fw::test
