// The form's creation and close around a game folder: the ready state from a stored game path,
// the folders cut from it, and what a close removes, writes and lets go.
#include <gtest/gtest.h>

#include <vector>

#include "app/Unit1.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

// A settings file as the tool writes it, with a game path.
void StoreGamePath(test::TestServices& ts, const std::string& path) {
    // Must come before FormCreate, which reads the stored path.
    test::WriteBytes(ts.exeFolder / "Framewright.ini",
                     sys::ini::WithValue(settings::NewFileBytes(), "ExePath", "Path", path));
}

// Paths are relative to the game's root folder. The shutdown tests expect a close to remove all of
// these when a game is known.
const std::vector<std::string> kGeneratedFiles = {
    "System\\framewright.bat",           "Benchmark\\Stuff\\botmatchexec.txt",  "Benchmark\\Stuff\\flybyexec.txt",
    "Benchmark\\Stuff\\MaxDetail.ini",   "Benchmark\\Stuff\\MaxDetailUser.ini", "Benchmark\\Stuff\\MinDetail.ini",
    "Benchmark\\Stuff\\MinDetailUser.ini",
};
// Files of the game and of the user that a close must leave alone.
const std::vector<std::string> kOtherFiles = {
    "System\\UT2004.exe",        "System\\UT2004.ini",         "Benchmark\\Stuff\\CustomIni.ini",
    "Benchmark\\benchmark.log",  "Benchmark\\Results\\result_1_.htm",
};

// The root must end in a backslash, as names are appended directly. Cutting at the last backslash
// gives the folder to make first: "System\\UT2004.exe" needs root + "System". The content "x" has
// no meaning.
void CreateFiles(const std::string& root, const std::vector<std::string>& files) {
    for (const std::string& f : files) {
        test::MakeDirs((root + f).substr(0, (root + f).rfind('\\')));
        test::WriteBytes(root + f, "x");
    }
}

TEST(Startup, StoredPathIsTakenAsFoundGame) {
    test::TempWorkingFolder work;
    test::TempDir game;  // holds no executable: a stored path is not checked
    // The first two logs are expected to go when the form is created; keep.log shows that the rest
    // of the folder is left alone.
    CreateFiles(game.Path(), {"Benchmark\\benchmark.log", "Benchmark\\lowframerate.log", "Benchmark\\keep.log"});
    test::TestServices ts;
    StoreGamePath(ts, game / "System\\UT2004.exe");

    TForm1 form(ts.Get());
    form.FormCreate();

    EXPECT_EQ(form.ut04demopath.Text(), game / "System\\UT2004.exe");
    EXPECT_EQ(form.state.Game.root, game.Path());
    EXPECT_EQ(form.state.Game.system, game / "System\\");
    EXPECT_EQ(form.state.Game.stuff, game / "Benchmark\\Stuff\\");
    EXPECT_EQ(form.state.FoundFolder, "");
    EXPECT_FALSE(test::Exists(game / "Benchmark\\benchmark.log"));
    EXPECT_FALSE(test::Exists(game / "Benchmark\\lowframerate.log"));
    EXPECT_TRUE(test::Exists(game / "Benchmark\\keep.log"));
    EXPECT_EQ(form.Label4.Caption(), kStatusFound);
    EXPECT_EQ(form.Label4.Left(), 37);
    EXPECT_TRUE(form.RzButton2.Enabled());

    EXPECT_EQ(form.state.BotCount, "32");
    EXPECT_EQ(form.state.Registry, ts.Get().registry);
    EXPECT_FALSE(form.Engine().Running());
    EXPECT_NE(form.state.FixedDrives.find("C:\\;"), std::string::npos) << form.state.FixedDrives;
}

// The root is the stored path less its last 17 characters, the length of "System\UT2004.exe",
// whatever those characters are. "C:\abcd\UT2004.exe" has 18, so just "C" remains, and the other
// folders become "CSystem\" and "CBenchmark\Stuff\". The status still reports a found game.
TEST(Startup, StoredPathOfSeventeenCharactersOrFewerLeavesNoGameFolder) {
    struct Case {
        const char* stored;
        const char* gameDir;
    };
    const Case cases[] = {
        {"C:\\a\\UT2004.exe", ""},
        {"C:\\abc\\UT2004.exe", ""},   // exactly 17
        {"C:\\abcd\\UT2004.exe", "C"},  // one more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        test::TempWorkingFolder work;
        test::TestServices ts;
        StoreGamePath(ts, c.stored);
        TForm1 form(ts.Get());
        form.FormCreate();
        EXPECT_EQ(form.state.Game.root, c.gameDir);
        EXPECT_EQ(form.state.Game.system, std::string(c.gameDir) + "System\\");
        EXPECT_EQ(form.state.Game.stuff, std::string(c.gameDir) + "Benchmark\\Stuff\\");
        EXPECT_EQ(form.Label4.Caption(), kStatusFound);
        EXPECT_TRUE(form.RzButton2.Enabled());
    }
}

TEST(Shutdown, CloseWithKnownGameRemovesOnlyGeneratedFiles) {
    test::TempWorkingFolder work;
    test::TempDir game;
    test::TestServices ts;
    StoreGamePath(ts, game / "System\\UT2004.exe");
    TForm1 form(ts.Get());
    form.FormCreate();
    // Read after FormCreate, so that the comparison covers the close alone.
    const std::string settingsBefore = test::ReadBytes(ts.exeFolder / "Framewright.ini");

    // The files are made after FormCreate because creation itself deletes Benchmark\benchmark.log,
    // which is among the files that must survive the close.
    CreateFiles(game.Path(), kGeneratedFiles);
    CreateFiles(game.Path(), kOtherFiles);
    form.FormClose();

    for (const std::string& f : kGeneratedFiles) EXPECT_FALSE(test::Exists(game / f)) << f;
    for (const std::string& f : kOtherFiles) EXPECT_TRUE(test::Exists(game / f)) << f;
    EXPECT_EQ(test::FirstDifference(settingsBefore, test::ReadBytes(ts.exeFolder / "Framewright.ini")), "");
}

TEST(Shutdown, CloseWithoutGameLooksForNoFileButSavesSettings) {
    test::TempWorkingFolder work;
    // With no game root, the relative names would resolve against the working folder. Placing the
    // files there shows that a close without a game does not delete by such names.
    CreateFiles(work.dir.Path(), kGeneratedFiles);
    test::TestServices ts;
    TForm1 form(ts.Get());
    form.FormCreate();
    form.res.UserSetChecked(2, true);
    form.FormClose();

    for (const std::string& f : kGeneratedFiles) EXPECT_TRUE(test::Exists(work.dir / f)) << f;
    // The line ends on both sides make this match a whole line, so a longer key ending in 1024
    // would not pass.
    EXPECT_NE(test::ReadBytes(ts.exeFolder / "Framewright.ini").find("\r\n1024=1\r\n"), std::string::npos);
}

// Stands in for cp1 while a pass runs: its process ends only when the test says so.
class RunningLauncher : public sys::ProcessLauncher {
public:
    // Starts nothing and reports success at once; from then on the pass counts as running until
    // End is called.
    sys::Status Run(const std::string&, const std::string&) override {
        running_ = true;
        return sys::Status::Ok();
    }
    bool Running() const override { return running_; }
    bool HasHandler() const { return static_cast<bool>(onTerminate_); }
    // The running state is cleared before the handler is called, so a handler that asks Running()
    // gets false. After the form has detached its handler, End changes the state and nothing else.
    void End(unsigned long code) {
        running_ = false;
        if (onTerminate_) onTerminate_(code);
    }

private:
    bool running_ = false;
};

TEST(Shutdown, CloseDuringPassLeavesTheBatchRunningAndIgnoresItsEnd) {
    test::TempWorkingFolder work;
    test::TempDir game;
    test::TestServices ts;
    RunningLauncher launcher;
    // A copy of the services with just the launcher replaced. The launcher is declared before the
    // form and so outlives it.
    sys::Services services = ts.Get();
    services.launcher = &launcher;
    StoreGamePath(ts, game / "System\\UT2004.exe");
    TForm1 form(services);
    form.FormCreate();
    EXPECT_TRUE(launcher.HasHandler());

    // A benchmark whose first pass runs: its files, its configuration accessors (the 640 pass
    // written into them), the covered window, and the form's own end handler on the launcher.
    CreateFiles(game.Path(), {"System\\UT2004.exe", "Benchmark\\Stuff\\keep"});
    form.demolist.SetChecked(0, true);
    form.res.SetChecked(0, true);
    form.Button2Click();
    ASSERT_TRUE(launcher.Running());
    // Shows that the pass really was prepared: the first resolution's width is already in the ini
    // file that the close must remove.
    EXPECT_NE(test::ReadBytes(game / "Benchmark\\Stuff\\MaxDetail.ini").find("FullscreenViewportX=640"),
              std::string::npos);
    EXPECT_TRUE(form.HidePanel.Visible());

    form.FormClose();

    // The batch runs on; its end reaches the form no more.
    EXPECT_TRUE(launcher.Running());
    EXPECT_FALSE(launcher.HasHandler());
    // Taken after the close and before End, so any change seen below would come from the pass's
    // end.
    const std::string statusAtClose = form.Label4.Caption();
    launcher.End(0);
    EXPECT_TRUE(form.Engine().LastBenchmark().passes.empty()) << "the pass's end was not read";
    EXPECT_EQ(form.Label4.Caption(), statusAtClose);
    EXPECT_TRUE(form.HidePanel.Visible());
    for (const std::string& f : kGeneratedFiles) EXPECT_FALSE(test::Exists(game / f)) << f;
    EXPECT_TRUE(test::Exists(ts.exeFolder / "Framewright.ini"));
    // The form must let go of its settings accessor and registry at the close, even with a batch
    // still running.
    EXPECT_FALSE(form.state.SettingsIni.has_value());
    EXPECT_EQ(form.state.Registry, nullptr);
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

TEST(Form, RefusesToBeMadeWithoutEveryService) {
    test::TestServices ts;
    // Lambdas without captures convert to plain function pointers. Each one clears a single
    // pointer in a fresh copy, so every throw can be traced to one absent service.
    const std::vector<std::pair<const char*, void (*)(sys::Services&)>> cases = {
        {"shell", [](sys::Services& s) { s.shell = nullptr; }},
        {"launcher", [](sys::Services& s) { s.launcher = nullptr; }},
        {"host", [](sys::Services& s) { s.host = nullptr; }},
        {"pause", [](sys::Services& s) { s.pause = nullptr; }},
    };
    for (const auto& [name, drop] : cases) {
        sys::Services services = ts.Get();
        drop(services);
        EXPECT_THROW(TForm1 form(services), std::invalid_argument) << name;
    }
    // The counter-check: with the full set the constructor succeeds, so the throws above come from
    // the cleared pointers.
    EXPECT_NO_THROW(TForm1 form(ts.Get()));
}

}  // namespace
}  // namespace fw
