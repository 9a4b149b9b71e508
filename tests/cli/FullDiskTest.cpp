// Volumes that refuse a write, for real: drive Q: is a 64 KiB volume of its own, filled before
// each case so that a write runs out of room; drive R: is read-only (full-volume-setup.sh).
// Whatever fails is told with its path and the system's reason, nothing half-written is left,
// and what can still be saved is saved.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRunner.h"
#include "app/Unit1.h"
#include "cli/CommandLine.h"
#include "engine/BenchmarkEngine.h"
#include "engine/Configuration.h"
#include "game/Renderers.h"
#include "settings/SettingsFile.h"
#include "support/StandInGame.h"
#include "support/TestEngine.h"
#include "support/TestSupport.h"
#include "sys/Files.h"
#include "sys/Status.h"

namespace fw {
namespace {

const std::string kVolume = "Q:\\";
const std::string kFiller = kVolume + "filler.bin";

class FullVolume : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = test::ReadBytes("C:\\full-volume-skip.txt");
        if (!why.empty()) GTEST_SKIP() << why;
        if (GetDriveTypeA(kVolume.c_str()) == DRIVE_NO_ROOT_DIR) GTEST_SKIP() << "no drive Q: in this prefix";
        test::RemoveTree(kVolume + "Results");
        test::RemoveTree(kVolume + "fw");
        DeleteFileA(kFiller.c_str());
    }
    void TearDown() override { DeleteFileA(kFiller.c_str()); }

    // Fills the volume so that `keep` bytes stay free.
    void FillLeaving(unsigned long long keep) {
        ULARGE_INTEGER free{};
        ASSERT_TRUE(GetDiskFreeSpaceExA(kVolume.c_str(), &free, nullptr, nullptr));
        ASSERT_GE(free.QuadPart, keep);
        test::WriteBytes(kFiller, std::string(static_cast<size_t>(free.QuadPart - keep), 'x'));
        ASSERT_TRUE(GetDiskFreeSpaceExA(kVolume.c_str(), &free, nullptr, nullptr));
        ASSERT_EQ(free.QuadPart, keep) << "the filler did not fit";
    }

    // `framewright run` of Rankin's botmatch and flyby at 640x480 with the results on Q:.
    test::Finished Run() {
        game.SetControl("[StandIn]\r\nRunTimeMs=0\r\n");
        test::ProgramStart start;
        start.commandLine = test::ProgramPath("framewright.com") + " run --game " + test::QuotedFolder(game.Root()) +
                            " --results Q:\\Results --demos all --resolutions 640x480";
        start.timeoutMs = 120000;
        return test::RunProgram(start);
    }

    test::StandInGame game;
};

TEST_F(FullVolume, ReportThatDoesNotFitGoesToTheGamesFolderWithItsRecord) {
    test::MakeDirs(kVolume + "Results");
    FillLeaving(0);

    const test::Finished f = Run();

    const std::string fallback = game.BenchmarkDir() + "Results\\";
    const std::vector<std::string> saved = test::NamesIn(fallback);
    ASSERT_EQ(saved.size(), 3u) << f.err;  // the report, its JSON and CSV record
    const std::string stem = saved[0].substr(0, saved[0].rfind('.'));
    EXPECT_EQ(saved, (std::vector<std::string>{stem + ".csv", stem + ".htm", stem + ".json"}));
    EXPECT_EQ(f.err, "The report could not be saved:\n\nCannot write Q:\\Results\\" + stem + ".htm: " +
                         sys::SystemErrorText(ERROR_DISK_FULL) + "\n\nIt was saved instead as:\n" + fallback + stem +
                         ".htm\n");
    EXPECT_EQ(f.exitCode, static_cast<unsigned long>(cli::kExitOk)) << "the record was written";
    EXPECT_NE(f.out.find("Record: " + fallback + stem + ".json\n"), std::string::npos) << f.out;
    EXPECT_TRUE(test::NamesIn(kVolume + "Results\\").empty()) << "nothing half-written is left";
}

TEST_F(FullVolume, RecordThatDoesNotFitIsToldAndTheExitCodeSaysSo) {
    test::MakeDirs(kVolume + "Results");
    // Room for the report, not for its JSON record: that write runs out of room half-way.
    FillLeaving(8192);

    const test::Finished f = Run();

    EXPECT_EQ(f.exitCode, static_cast<unsigned long>(cli::kExitStopped)) << f.out << f.err;
    const std::vector<std::string> saved = test::NamesIn(kVolume + "Results\\");
    ASSERT_FALSE(saved.empty()) << f.err;
    const std::string stem = saved[0].substr(0, saved[0].rfind('.'));
    EXPECT_NE(f.err.find("Cannot write Q:\\Results\\" + stem + ".json: " + sys::SystemErrorText(ERROR_DISK_FULL)),
              std::string::npos)
        << f.err;
    EXPECT_EQ(f.out.find("Record: "), std::string::npos) << f.out;
    // Whatever is on the volume is whole: the report ends as a report ends, the CSV row by row.
    for (const std::string& name : saved) {
        SCOPED_TRACE(name);
        const std::string bytes = test::ReadBytes(kVolume + "Results\\" + name);
        const std::string extension = name.substr(name.rfind('.'));
        ASSERT_TRUE(extension == ".htm" || extension == ".csv") << "no JSON, nor any temporary file, is left";
        const std::string end = extension == ".htm" ? "</html>\r\n" : "\r\n";
        ASSERT_GE(bytes.size(), end.size());
        EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
        if (extension == ".csv") {
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 11) << bytes;
        }
    }
}

TEST_F(FullVolume, SettingsFileThatCannotBeSavedIsToldOnceAndKept) {
    test::TempWorkingFolder work;
    test::TestServices ts;
    sys::Services services = ts.Get();
    services.exeFolder = kVolume + "fw\\";
    test::MakeDirs(services.exeFolder);
    const std::string path = services.exeFolder + settings::kFileName;
    {
        TForm1 first(services);
        first.FormCreate();
        first.FormClose();
    }
    const std::string stored = test::ReadBytes(path);
    ASSERT_FALSE(stored.empty());
    FillLeaving(0);

    TForm1 form(services);
    form.FormCreate();
    form.demolist.UserSetChecked(3, true);
    form.FormClose();

    EXPECT_EQ(ts.messageBox.texts, (std::vector<std::string>{std::string(settings::kWriteFailedMessage) + "Cannot write " +
                                                              path + ": " + sys::SystemErrorText(ERROR_DISK_FULL)}));
    EXPECT_EQ(test::ReadBytes(path), stored);
    EXPECT_EQ(test::NamesIn(services.exeFolder), (std::vector<std::string>{settings::kFileName}));
}

// Drive R: refuses every write (full-volume-setup.sh made it read-only after putting a settings
// file and a game's Stuff folder on it), as a write-protected drive or a read-only share does.
class ReadOnlyVolume : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = test::ReadBytes("C:\\read-only-volume-skip.txt") + test::ReadBytes("C:\\full-volume-skip.txt");
        if (!why.empty()) GTEST_SKIP() << why;
        if (GetDriveTypeA("R:\\") == DRIVE_NO_ROOT_DIR) GTEST_SKIP() << "no drive R: in this prefix";
    }
    // What the system says when a file cannot be made on R:.
    static std::string RefusalText() {
        const std::string probe = "R:\\probe.txt";
        HANDLE h = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = GetLastError();
        EXPECT_EQ(h, INVALID_HANDLE_VALUE) << "drive R: took a new file";
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        return sys::SystemErrorText(error);
    }
};

TEST_F(ReadOnlyVolume, SettingsFileInAFolderThatRefusesWritesIsToldOnceAtCloseAndKept) {
    test::TempWorkingFolder work;
    test::TestServices ts;
    sys::Services services = ts.Get();
    services.exeFolder = "R:\\fw\\";
    const std::string path = services.exeFolder + settings::kFileName;
    const std::string stored = test::ReadBytes(path);
    ASSERT_EQ(stored, "[ExePath]\r\nPath=\r\n");

    TForm1 form(services);
    form.FormCreate();
    form.demolist.UserSetChecked(3, true);
    form.FormClose();

    EXPECT_EQ(ts.messageBox.texts, (std::vector<std::string>{std::string(settings::kWriteFailedMessage) + "Cannot write " +
                                                              path + ": " + RefusalText()}));
    EXPECT_EQ(test::ReadBytes(path), stored);
    EXPECT_EQ(test::NamesIn(services.exeFolder), (std::vector<std::string>{settings::kFileName}));
}

TEST_F(ReadOnlyVolume, CustomConfigurationThatCannotBeCopiedIntoAReadOnlyStuffFolderStopsTheStart) {
    test::TempDir mine;
    const std::string picked = mine / "mine.ini";
    test::WriteBytes(picked, "[WinDrv.WindowsClient]\r\nFullscreenViewportX=800\r\n");
    BenchmarkPlan plan = test::PlanFor("R:\\UT2004Demo\\");
    plan.detail = kDetailCustom;
    plan.customIniPath = picked;
    const PreparedConfiguration prepared = PrepareConfiguration(plan, FoldersOfGame(plan.gameDir));

    EXPECT_FALSE(prepared.ready);
    const std::string copy = "R:\\UT2004Demo\\Benchmark\\Stuff\\CustomIni.ini";
    EXPECT_EQ(std::vector<std::string>{prepared.message},
              std::vector<std::string>{
                  "The benchmark cannot start: the custom configuration file could not be copied for the game.\n\n"
                  "Cannot copy " + picked + " to " + copy + ": " + RefusalText() +
                  "\n\nPlease check that the game's Benchmark\\Stuff folder exists and can be written."});
    EXPECT_FALSE(sys::FileExists(copy));
}

}  // namespace
}  // namespace fw
