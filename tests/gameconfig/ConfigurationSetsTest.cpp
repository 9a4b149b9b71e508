// The configuration step of the benchmark start: which files each detail level binds, what is
// written into the Stuff folder for each renderer, and how the start stops when it cannot go on.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "game/Renderers.h"
#include "gameconfig/ConfigurationSets.h"
#include "gameconfig/Templates.h"
#include "engine/Configuration.h"
#include "support/TestEngine.h"
#include "support/TestSupport.h"
#include "sys/Handle.h"
#include "sys/Files.h"

namespace fw {
namespace {

// Each test builds a Bench, changes its plan, calls Prepare and compares the result, the messages
// and the bytes in the Stuff folder with what is expected. A Bench keeps one game folder for its
// whole life, so calling Prepare again plays a later start over the files of an earlier one. The
// prepared result is replaced at each call while messages pile up, so a message count covers all
// calls so far. WithBlock builds the expected game files from the built-in templates. WrittenFiles
// reports names in the order of this array, and expected lists must follow it.
const char* const kStuffFiles[] = {"MaxDetail.ini", "MinDetail.ini", "MaxDetailUser.ini", "MinDetailUser.ini",
                                   "CustomIni.ini"};

// A plan for a game in a throw-away place, Direct3D and maximum detail chosen, and what
// preparing its configuration gave.
struct Bench {
    // The plan takes its path from game, so game must stay declared above plan: members are
    // initialised in the order of their declaration, whatever is written here.
    Bench() : plan(test::PlanFor(game.Path())) {
        stuff = game / "Benchmark\\Stuff\\";
        system = game / "System\\";
        // The start does not make the Stuff folder itself: when it is missing, preparing stops at
        // the first file, as the last test shows.
        test::MakeDirs(stuff);
        test::MakeDirs(system);
    }
    // Runs the step with the plan as it stands at this moment. Only a non-empty message is
    // recorded, so an empty list means that no call so far had anything to report.
    void Prepare() {
        prepared = PrepareConfiguration(plan, FoldersOfGame(plan.gameDir));
        if (!prepared.message.empty()) messages.push_back(prepared.message);
    }
    const std::vector<std::string>& Messages() const { return messages; }
    // Lists the known names that exist as files. A folder under one of these names must not count,
    // because tests put folders there to make a write or a copy fail.
    std::vector<std::string> WrittenFiles() const {
        std::vector<std::string> names;
        for (const char* name : kStuffFiles)
            if (sys::FileExists(stuff + name)) names.push_back(name);
        return names;
    }

    test::TempDir game;
    BenchmarkPlan plan;
    PreparedConfiguration prepared;
    std::vector<std::string> messages;
    std::string stuff;
    std::string system;
};

using Block = std::vector<std::string>;
// The three blocks hold the same five devices in the same order. Choosing a renderer only moves
// the missing semicolon: one line is active and the other four are commented out.
const Block kDirect3DBlock = {"RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=D3D9Drv.D3D9RenderDevice",
                              ";RenderDevice=Engine.NullRenderDevice", ";RenderDevice=OpenGLDrv.OpenGLRenderDevice",
                              ";RenderDevice=PixoDrv.PixoRenderDevice"};
const Block kOpenGLBlock = {";RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=D3D9Drv.D3D9RenderDevice",
                            ";RenderDevice=Engine.NullRenderDevice", "RenderDevice=OpenGLDrv.OpenGLRenderDevice",
                            ";RenderDevice=PixoDrv.PixoRenderDevice"};
const Block kSoftwareBlock = {";RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=D3D9Drv.D3D9RenderDevice",
                              ";RenderDevice=Engine.NullRenderDevice", ";RenderDevice=OpenGLDrv.OpenGLRenderDevice",
                              "RenderDevice=PixoDrv.PixoRenderDevice"};

// The template's bytes with the five lines after "[Engine.Engine]" (the 20th line) replaced.
std::string WithBlock(ConfigTemplate which, const Block& block) {
    std::string text(TemplateText(which));
    // An empty block means that the template's own five lines are expected, not that they are
    // removed.
    if (block.empty()) return text;
    size_t begin = 0;
    for (int line = 0; line < 20; ++line) begin = text.find("\r\n", begin) + 2;
    size_t end = begin;
    for (int line = 0; line < 5; ++line) end = text.find("\r\n", end) + 2;
    std::string replacement;
    for (const std::string& l : block) replacement += l + "\r\n";
    return text.replace(begin, end - begin, replacement);
}

TEST(PrepareConfigurationSet, WritesTheChosenRendererIntoTheGameFiles) {
    struct Case {
        const char* name;
        int renderer;
        Block maxBlock;  // empty: the built-in block stays
        Block minBlock;
        const char* rendererName;
    };
    // Software has a block for maximum detail only, so MinDetail.ini keeps the template's lines.
    // This fits the window, which allows no other level with that renderer.
    const Case cases[] = {
        {"Direct3D", 0, kDirect3DBlock, kDirect3DBlock, "Direct3D"},
        {"OpenGL", 1, kOpenGLBlock, kOpenGLBlock, "OpenGL"},
        {"Software", 2, kSoftwareBlock, {}, "Software"},
        {"none", -1, {}, {}, ""},  // no name: the engine keeps the one of an earlier start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        // A start with OpenGL comes first so that its lines are already in both files. With no
        // renderer chosen, both files must then be back at the template's block; patching what the
        // earlier start left would keep the OpenGL lines.
        bench.plan.renderer = kRendererOpenGL;
        bench.Prepare();
        bench.plan.renderer = c.renderer;
        bench.Prepare();

        EXPECT_TRUE(bench.prepared.ready);
        // With renderer -1 the name must be empty although the start just before gave OpenGL, so
        // the result carries nothing over from one call to the next.
        EXPECT_EQ(bench.prepared.rendererName, c.rendererName);
        const std::string expectedMax = WithBlock(ConfigTemplate::MaxDetailGame, c.maxBlock);
        const std::string expectedMin = WithBlock(ConfigTemplate::MinDetailGame, c.minBlock);
        // FirstDifference gives an empty text for equal contents, so a failure prints the
        // differing place instead of two whole files.
        EXPECT_EQ(test::FirstDifference(expectedMax, test::ReadBytes(bench.stuff + "MaxDetail.ini")), "");
        EXPECT_EQ(test::FirstDifference(expectedMin, test::ReadBytes(bench.stuff + "MinDetail.ini")), "");
        EXPECT_EQ(test::ReadBytes(bench.stuff + "MaxDetailUser.ini"), TemplateText(ConfigTemplate::MaxDetailUser));
        EXPECT_EQ(test::ReadBytes(bench.stuff + "MinDetailUser.ini"), TemplateText(ConfigTemplate::MinDetailUser));
        // The next start begins again from the built-in templates.
        bench.plan.renderer = kRendererDirect3D;
        bench.Prepare();
        EXPECT_EQ(test::ReadBytes(bench.stuff + "MaxDetail.ini"), WithBlock(ConfigTemplate::MaxDetailGame, kDirect3DBlock));
        EXPECT_EQ(test::ReadBytes(bench.stuff + "MinDetail.ini"), WithBlock(ConfigTemplate::MinDetailGame, kDirect3DBlock));
    }
}

TEST(PrepareConfigurationSet, RewritesGameFilesButKeepsExistingPlayerFiles) {
    Bench bench;
    // Both files are there before the start, but only the game file may be overwritten: the hand
    // edit has to vanish, while the width of 640 in the player file has to survive.
    test::WriteBytes(bench.stuff + "MaxDetail.ini", "[Engine.Engine]\r\nhand edit\r\n");
    test::WriteBytes(bench.stuff + "MaxDetailUser.ini", "[WinDrv.WindowsClient]\r\nFullscreenViewportX=640\r\n");
    bench.Prepare();

    EXPECT_EQ(test::ReadBytes(bench.stuff + "MaxDetail.ini"),
              WithBlock(ConfigTemplate::MaxDetailGame, kDirect3DBlock));
    EXPECT_EQ(test::ReadBytes(bench.stuff + "MaxDetailUser.ini"), "[WinDrv.WindowsClient]\r\nFullscreenViewportX=640\r\n");
    // Keeping or creating is decided for each player file by itself: this one was missing, so it
    // comes from its template although the other one was kept.
    EXPECT_EQ(test::ReadBytes(bench.stuff + "MinDetailUser.ini"), TemplateText(ConfigTemplate::MinDetailUser));
}

TEST(PrepareConfigurationSet, EachDetailLevelBindsItsFiles) {
    struct Case {
        int detail;
        const char* label;
        const char* iniArg;
        const char* userIniArg;
        const char* gameIni;  // below the game folder
        const char* userIni;
    };
    // The arguments are raw strings, so their doubled backslashes are really part of the text,
    // while the file paths in the last two columns have single ones. The custom level has its own
    // game file but shares the player file of maximum detail.
    const Case cases[] = {
        {0, "High Quality", R"(ini=..\\Benchmark\\Stuff\\MaxDetail.ini)",
         R"(Userini=..\\Benchmark\\Stuff\\MaxDetailUser.ini)", R"(Benchmark\Stuff\MaxDetail.ini)",
         R"(Benchmark\Stuff\MaxDetailUser.ini)"},
        {1, "Low Quality", R"(ini=..\\Benchmark\\Stuff\\MinDetail.ini)",
         R"(Userini=..\\Benchmark\\Stuff\\MinDetailUser.ini)", R"(Benchmark\Stuff\MinDetail.ini)",
         R"(Benchmark\Stuff\MinDetailUser.ini)"},
        {2, "Game Default", R"(ini=..\\System\\UT2004.ini)", R"(Userini=..\\System\\User.ini)",
         R"(System\UT2004.ini)", R"(System\User.ini)"},
        {3, "Custom Settings", R"(ini=..\\Benchmark\\Stuff\\CustomIni.ini)",
         R"(Userini=..\\Benchmark\\Stuff\\MaxDetailUser.ini)", R"(Benchmark\Stuff\CustomIni.ini)",
         R"(Benchmark\Stuff\MaxDetailUser.ini)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Bench bench;
        // The custom path is valid at every level, so the file count below also shows that only
        // level 3 makes the copy.
        test::WriteBytes(bench.game / "mine.ini", "[Engine.Engine]\r\n");
        bench.plan.customIniPath = bench.game / "mine.ini";
        bench.plan.detail = c.detail;
        bench.Prepare();

        const PreparedConfiguration& s = bench.prepared;
        EXPECT_TRUE(s.ready);
        EXPECT_EQ(s.qualityLabel, c.label);
        EXPECT_EQ(s.iniArg, c.iniArg);
        EXPECT_EQ(s.userIniArg, c.userIniArg);
        // Both optionals are dereferenced next, so the test has to end here when one is empty.
        ASSERT_TRUE(s.gameIni && s.userIni);
        EXPECT_EQ(s.gameIni->Path(), bench.game / c.gameIni);
        EXPECT_EQ(s.userIni->Path(), bench.game / c.userIni);
        // Whatever the level, both game files and the two player files are provided.
        EXPECT_EQ(bench.WrittenFiles().size(), c.detail == 3 ? 5u : 4u);
        // The game's own files are only bound, never written here.
        EXPECT_FALSE(test::Exists(bench.system + "UT2004.ini"));
        EXPECT_FALSE(test::Exists(bench.system + "User.ini"));
        EXPECT_TRUE(bench.Messages().empty());
    }
}

TEST(PrepareConfigurationSet, CustomFileIsCopiedAfreshAtEachStart) {
    Bench bench;
    const std::string picked = bench.game / "mine.ini";
    test::WriteBytes(picked, "[WinDrv.WindowsClient]\r\nFullscreenViewportX=800\r\n");
    bench.plan.detail = kDetailCustom;
    bench.plan.customIniPath = picked;

    bench.Prepare();
    // The passes write into the copy; the user's own file stays as it was.
    ASSERT_TRUE(sys::IniFile(bench.prepared.gameIni->Path()).WriteString("WinDrv.WindowsClient", "FullscreenViewportX", "1600"));
    EXPECT_EQ(test::ReadBytes(bench.stuff + "CustomIni.ini"), "[WinDrv.WindowsClient]\r\nFullscreenViewportX=1600\r\n");
    EXPECT_EQ(test::ReadBytes(picked), "[WinDrv.WindowsClient]\r\nFullscreenViewportX=800\r\n");

    test::WriteBytes(picked, "[WinDrv.WindowsClient]\r\nFullscreenViewportX=640\r\n");
    // The copy now holds 1600 and the picked file 640. Ending with 640 shows that an existing copy
    // is replaced, unlike an existing player file, which a start keeps.
    bench.Prepare();
    EXPECT_EQ(test::ReadBytes(bench.stuff + "CustomIni.ini"), "[WinDrv.WindowsClient]\r\nFullscreenViewportX=640\r\n");
}

TEST(PrepareConfigurationSet, MissingCustomFileStopsWithItsMessageAndWritesNothing) {
    for (const char* path : {"", "missing.ini"}) {
        SCOPED_TRACE(path);
        Bench bench;
        bench.Prepare();  // an earlier start with maximum detail
        // The folder is emptied after the earlier start, so a file found at the end can only come
        // from the start that fails.
        for (const char* name : kStuffFiles) sys::RemoveFile(bench.stuff + name);

        bench.plan.detail = kDetailCustom;
        // An empty path has to stay empty; joined to the game folder it would name that folder
        // instead of nothing.
        bench.plan.customIniPath = *path ? bench.game / path : std::string();
        // The earlier start used Direct3D, so OpenGL in the result proves that the failed start
        // set the name.
        bench.plan.renderer = kRendererOpenGL;
        bench.Prepare();

        const PreparedConfiguration& s = bench.prepared;
        EXPECT_FALSE(s.ready);
        EXPECT_EQ(bench.Messages(), std::vector<std::string>{"The Custom Ini File path not found !"});
        // The custom file is looked for before the templates are written, so even the four files
        // that every other start provides are absent.
        EXPECT_EQ(bench.WrittenFiles(), std::vector<std::string>{});
        // Nothing is bound (the engine keeps the set of its earlier start); the renderer is
        // still taken over.
        EXPECT_FALSE(s.gameIni.has_value());
        EXPECT_EQ(s.rendererName, "OpenGL");
    }
}

// A copy that fails would leave the passes running on an older copy, or none, under the custom
// level's name: the start stops with the file and the system's reason.
TEST(PrepareConfigurationSet, ACustomFileThatCannotBeCopiedStopsTheStart) {
    struct Case {
        const char* name;
        bool lockSource;  // another program holds the user's file without sharing it
        bool folderThere;  // a folder stands where the copy goes
        // Asked from Windows at run time, because the wording of a system error depends on the
        // language of the installation.
        std::string reason;
        const char* hint;
    };
    // The closing hint follows from the error: a sharing violation points to another program, a
    // denied access to the state of the Stuff folder.
    const Case cases[] = {
        {"the user's file is locked", true, false,
         sys::SystemErrorText(ERROR_SHARING_VIOLATION),
         "Another program (a virus scanner, say) kept the file open for longer than a second. Please start the "
         "benchmark again in a moment, or close that program first."},
        {"a folder where the copy goes", false, true, sys::SystemErrorText(ERROR_ACCESS_DENIED),
         "Please check that the game's Benchmark\\Stuff folder exists and can be written."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        const std::string picked = bench.game / "mine.ini";
        const std::string copy = bench.stuff + "CustomIni.ini";
        test::WriteBytes(picked, "[WinDrv.WindowsClient]\r\nFullscreenViewportX=800\r\n");
        if (c.folderThere) {
            test::MakeDirs(copy);
        } else {
            test::WriteBytes(copy, "older copy\r\n");
        }
        // Declared after bench so that it is destroyed first: the file must be closed before the
        // game folder is cleared away, and it must stay open while Prepare runs.
        sys::UniqueHandle held;
        if (c.lockSource) held.reset(CreateFileA(picked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        bench.plan.detail = kDetailCustom;
        bench.plan.customIniPath = picked;

        bench.Prepare();

        EXPECT_FALSE(bench.prepared.ready);
        EXPECT_FALSE(bench.prepared.gameIni.has_value()) << "nothing is bound to the older copy";
        // The expected text has three paragraphs: what failed, both full paths with the system's
        // reason, and the hint. It is compared as a whole, so a change of wording has to be made
        // here too.
        EXPECT_EQ(bench.Messages(),
                  std::vector<std::string>{
                      "The benchmark cannot start: the custom configuration file could not be copied for the game.\n\n"
                      "Cannot copy " + picked + " to " + copy + ": " + c.reason + "\n\n" +
                      c.hint});
    }
}

TEST(PrepareConfigurationSet, NoDetailLevelChosenStopsWithAMessageAndBindsNothing) {
    Bench bench;
    bench.plan.detail = -1;
    bench.Prepare();

    EXPECT_FALSE(bench.prepared.ready);
    EXPECT_EQ(bench.Messages(), std::vector<std::string>{
        "No detail level is chosen. Please choose one under \"Detail Level\" and start the benchmark again."});
    // The condition is false only when neither file is bound, so a start that bound just one of
    // them would fail here.
    EXPECT_FALSE(bench.prepared.gameIni || bench.prepared.userIni);
    // The level is checked before any template is written, which is why the files shared by all
    // levels are missing as well.
    EXPECT_EQ(bench.WrittenFiles(), std::vector<std::string>{});
}

// The files are written in a fixed order: MaxDetail.ini, MinDetail.ini, MaxDetailUser.ini,
// MinDetailUser.ini. The first failure ends the start. With the third one blocked, the first two
// stay on disk and the fourth is not tried, so nothing is rolled back.
TEST(PrepareConfigurationSet, AFileThatCannotBeWrittenStopsTheStartThere) {
    struct Case {
        const char* blocked;  // a folder stands where this file goes; empty: no Stuff folder at all
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {"", {}},
        {"MinDetail.ini", {"MaxDetail.ini"}},
        {"MaxDetailUser.ini", {"MaxDetail.ini", "MinDetail.ini"}},
        {"MinDetailUser.ini", {"MaxDetail.ini", "MinDetail.ini", "MaxDetailUser.ini"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        Bench bench;
        // Without a Stuff folder the first file in the writing order is the one that fails, so the
        // message has to name MaxDetail.ini.
        std::string failing = bench.stuff + (*c.blocked ? c.blocked : "MaxDetail.ini");
        if (*c.blocked) {
            test::MakeDirs(failing);
        } else {
            test::RemoveTree(bench.stuff);
        }
        bench.Prepare();

        EXPECT_FALSE(bench.prepared.ready);
        EXPECT_EQ(bench.WrittenFiles(), c.written);
        // The message is read by index below, so the test ends here unless there is exactly one.
        ASSERT_EQ(bench.Messages().size(), 1u);
        const std::string& message = bench.Messages()[0];
        // A search backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with that text.
        EXPECT_EQ(message.rfind(kMessageConfigNotWritten, 0), 0u) << message;
        // It names the file and gives the system's reason after it.
        size_t at = message.find(failing + ": ");
        ASSERT_NE(at, std::string::npos) << message;
        EXPECT_GT(message.find_first_not_of(" \n", at + failing.size() + 2), at + failing.size() + 1) << message;
        EXPECT_NE(message.find(kMessageConfigNotWrittenHint), std::string::npos) << message;
        // A failed write must not leave a file with this suffix beside its target.
        EXPECT_FALSE(test::Exists(failing + ".fwtmp"));
    }
}

}  // namespace
}  // namespace fw
