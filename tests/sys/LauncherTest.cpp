// The process launcher with real processes: batch files through cmd.exe, the probe program
// started directly, and the end of each delivered through this thread's message queue.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "sys/Files.h"
#include "sys/MessageLoop.h"
#include "sys/ProcessLauncher.h"
#include "sys/Status.h"

namespace fw::sys {
namespace {

constexpr unsigned kWaitMs = 20000;

struct Ended {
    unsigned long exitCode;
    DWORD thread;
};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::MakeDirs(folder_);
        // The probe in a folder with blanks, and a decoy where an unquoted path would lead.
        ASSERT_TRUE(CopyFileReplacing(ExecutableFolder() + "sys_launch_probe.exe", Probe()));
        ASSERT_TRUE(CopyFileReplacing(ExecutableFolder() + "sys_launch_probe.exe", dir_ / "Game.exe"));
        launcher_ = CreateProcessLauncher();
        launcher_->SetOnTerminate([this](unsigned long code) { ended_.push_back({code, GetCurrentThreadId()}); });
    }

    std::string Probe() const { return folder_ + "probe.exe"; }
    std::string ProbeRecord() const { return test::ReadBytes(Probe() + ".txt"); }
    std::string FolderWithoutBackslash() const { return folder_.substr(0, folder_.size() - 1); }

    // A batch file that runs the probe with these arguments; its exit code is the probe's.
    std::string Batch(const std::string& name, const std::string& probeArgs) {
        std::string path = folder_ + name;
        test::WriteBytes(path, "@\"" + Probe() + "\" " + probeArgs + "\r\n");
        return path;
    }

    bool WaitForEnds(size_t count) {
        return PumpMessagesUntil([&] { return ended_.size() >= count; }, kWaitMs);
    }

    test::TempDir dir_;
    const std::string folder_ = dir_ / "Game Dir\\System\\";
    // Each child's end as the launcher told it: its place, its facts, and whether the run was
    // still going then.
    struct ChildEnd {
        std::size_t index;
        ProcessLauncher::Child child;
        bool runGoing;
        DWORD thread;
    };
    void HearChildEnds() {
        launcher_->SetOnChildEnded([this](std::size_t index, const ProcessLauncher::Child& child) {
            childEnds_.push_back({index, child, ended_.empty(), GetCurrentThreadId()});
        });
    }
    // The child-ended calls agree with what Children() holds after the run, place for place,
    // and every one came on this thread before the run's end.
    void ExpectChildEndsAsChildren() {
        const std::vector<ProcessLauncher::Child> children = launcher_->Children();
        ASSERT_EQ(childEnds_.size(), children.size());
        for (size_t i = 0; i < childEnds_.size(); ++i) {
            SCOPED_TRACE(i);
            const ChildEnd& e = childEnds_[i];
            EXPECT_EQ(e.index, i);
            EXPECT_EQ(e.child.exitCode, children[i].exitCode);
            EXPECT_EQ(e.child.crashed, children[i].crashed);
            EXPECT_EQ(e.child.endedAtLimit, children[i].endedAtLimit);
            EXPECT_EQ(e.child.fileSizeAtStart, children[i].fileSizeAtStart);
            EXPECT_EQ(e.child.fileSizeAtEnd, children[i].fileSizeAtEnd);
            EXPECT_TRUE(e.runGoing);
            EXPECT_EQ(e.thread, GetCurrentThreadId());
        }
    }

    std::unique_ptr<ProcessLauncher> launcher_;
    std::vector<Ended> ended_;
    std::vector<ChildEnd> childEnds_;
};

TEST_F(LauncherTest, RunsABatchThroughCmdAndDeliversEachEndOnThisThreadReadyForTheNextRun) {
    const std::string first = Batch("first pass.bat", "7");
    const std::string second = Batch("second pass.bat", "0");
    Status secondRun = Status::Failed("not started");
    launcher_->SetOnTerminate([&](unsigned long code) {
        ended_.push_back({code, GetCurrentThreadId()});
        if (ended_.size() == 1) secondRun = launcher_->Run(second, folder_);
    });

    ASSERT_TRUE(launcher_->Run(first, folder_)) << "first run";
    EXPECT_TRUE(launcher_->Running());
    ASSERT_TRUE(WaitForEnds(2));
    EXPECT_TRUE(secondRun) << secondRun.message();

    ASSERT_EQ(ended_.size(), 2u);
    EXPECT_EQ(ended_[0].exitCode, 7u);
    EXPECT_EQ(ended_[1].exitCode, 0u);
    for (const Ended& e : ended_) EXPECT_EQ(e.thread, GetCurrentThreadId());
    EXPECT_FALSE(launcher_->Running());
    EXPECT_NE(ProbeRecord().find("folder=" + FolderWithoutBackslash()), std::string::npos) << ProbeRecord();
    // Unquoted, "...\Game Dir\System\first pass.bat" would have started "...\Game.exe".
    EXPECT_FALSE(test::Exists(dir_ / "Game.exe.txt"));

    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(ended_.size(), 2u) << "each end is delivered once";
}

TEST_F(LauncherTest, TellsTheStartedProgramToOpenHiddenAtZeroPositionAndSize) {
    ASSERT_TRUE(launcher_->Run(Probe(), folder_));
    ASSERT_TRUE(WaitForEnds(1));
    const std::string expected = "flags=" +
                                 std::to_string(STARTF_USESHOWWINDOW | STARTF_USEPOSITION | STARTF_USESIZE) +
                                 " show=" + std::to_string(SW_HIDE) + " x=0 y=0 cx=0 cy=0 folder=" +
                                 FolderWithoutBackslash();
    EXPECT_EQ(ProbeRecord(), expected);
}

TEST_F(LauncherTest, RefusesASecondRunWhileTheFirstRuns) {
    const std::string slow = Batch("slow.bat", "3 1500");
    ASSERT_TRUE(launcher_->Run(slow, folder_));
    Status again = launcher_->Run(slow, folder_);
    EXPECT_FALSE(again);
    EXPECT_EQ(again.message(), "Cannot run " + slow + ": the program started before is still running");
    ASSERT_TRUE(WaitForEnds(1));
    EXPECT_EQ(ended_[0].exitCode, 3u);
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(ended_.size(), 1u) << "the refused run must not deliver an end";
}

TEST_F(LauncherTest, AFailedStartGivesThePathAndTheSystemsReason) {
    struct Case {
        std::string program;
        std::string folder;
        DWORD error;
    };
    const Case cases[] = {
        {dir_ / "no such program.exe", folder_, ERROR_FILE_NOT_FOUND},
        {Probe(), dir_ / "no such folder\\", ERROR_DIRECTORY},
    };
    for (const Case& c : cases) {
        Status s = launcher_->Run(c.program, c.folder);
        EXPECT_FALSE(s);
        EXPECT_EQ(s.message(), "Cannot run " + c.program + ": " + SystemErrorText(c.error));
        EXPECT_FALSE(launcher_->Running());
    }
    // Still usable afterwards.
    ASSERT_TRUE(launcher_->Run(Probe(), folder_));
    ASSERT_TRUE(WaitForEnds(1));
    EXPECT_EQ(ended_.size(), 1u);
}

TEST_F(LauncherTest, AChildPastTheTimeLimitIsEndedWithWhatItStartedAndTheBatchGoesOn) {
    // Line 1 hangs (it would record only after a minute), line 2 is quick, line 3 is a command
    // interpreter whose own child hangs. Each probe copy records under its own name. The quick
    // one lasts long enough to be looked at: a console program that is gone, together with the
    // console host Wine gave it, before the watcher sees either cannot be told from a child.
    ASSERT_TRUE(CopyFileReplacing(Probe(), folder_ + "hang.exe"));
    ASSERT_TRUE(CopyFileReplacing(Probe(), folder_ + "quick.exe"));
    const std::string batch = folder_ + "pass.bat";
    test::WriteBytes(batch, "@\"" + folder_ + "hang.exe\" 0 60000\r\n@\"" + folder_ +
                                "quick.exe\" 4 300\r\n@cmd /c \"\"" + folder_ + "hang.exe\" 0 60000\"\r\n");
    launcher_->SetChildTimeLimit(1500);
    bool firstToldWhileRunning = false;
    launcher_->SetOnChildEnded([&](std::size_t index, const ProcessLauncher::Child& child) {
        // Told as it happens: the first child's end while the batch's later lines still run.
        if (index == 0) firstToldWhileRunning = launcher_->Running() && ended_.empty();
        childEnds_.push_back({index, child, ended_.empty(), GetCurrentThreadId()});
    });
    const DWORD start = GetTickCount();
    ASSERT_TRUE(launcher_->Run(batch, folder_));
    ASSERT_TRUE(WaitForEnds(1));
    const DWORD took = GetTickCount() - start;

    EXPECT_EQ(launcher_->EndedChildren(), (std::vector<std::size_t>{0, 2}));
    ExpectChildEndsAsChildren();
    EXPECT_TRUE(firstToldWhileRunning);
    ASSERT_EQ(childEnds_.size(), 3u);
    EXPECT_TRUE(childEnds_[0].child.endedAtLimit);
    EXPECT_EQ(childEnds_[1].child.exitCode, std::optional<std::uint32_t>(4u));
    EXPECT_FALSE(test::Exists(folder_ + "hang.exe.txt")) << "an ended child never got to record";
    EXPECT_TRUE(test::Exists(folder_ + "quick.exe.txt")) << "the batch went on after the ended child";
    EXPECT_GE(took, 2 * 1500u);
    EXPECT_LT(took, 15000u);
}

// A crashed child is not left to the time limit: the crash handler the system starts for it
// (Wine's debugger) is noticed and answered, the child ends with its exception code, and the
// batch goes on with its next line.
TEST_F(LauncherTest, ACrashedChildEndsInSecondsWithItsExceptionCodeAndTheBatchGoesOn) {
    ASSERT_TRUE(CopyFileReplacing(Probe(), folder_ + "quick.exe"));
    const std::string batch = folder_ + "pass.bat";
    test::WriteBytes(batch, "@\"" + Probe() + "\" crash\r\n@\"" + folder_ + "quick.exe\" 4 300\r\n");
    launcher_->SetChildTimeLimit(60000);
    HearChildEnds();
    const DWORD start = GetTickCount();
    ASSERT_TRUE(launcher_->Run(batch, folder_));
    ASSERT_TRUE(PumpMessagesUntil([&] { return !ended_.empty(); }, 60000));
    const DWORD took = GetTickCount() - start;

    const std::vector<ProcessLauncher::Child> children = launcher_->Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_TRUE(children[0].crashed);
    EXPECT_FALSE(children[0].endedAtLimit);
    EXPECT_EQ(children[0].exitCode, std::optional<std::uint32_t>(0xC0000005u));
    EXPECT_FALSE(children[1].crashed);
    EXPECT_EQ(children[1].exitCode, std::optional<std::uint32_t>(4u));
    EXPECT_TRUE(test::Exists(folder_ + "quick.exe.txt")) << "the batch went on after the crash";
    EXPECT_LT(took, 10000u);
    ExpectChildEndsAsChildren();
}

// Twenty children that each add one line to the watched file as soon as they start, one after
// another with no pause: each child's part of the file is exactly its own line, however late
// the watcher hears of a child that is already gone.
TEST_F(LauncherTest, EachQuickChildsPartOfTheWatchedFileHoldsExactlyItsOwnLine) {
    const std::string probe = folder_ + "appender.exe";
    ASSERT_TRUE(CopyFileReplacing(ExecutableFolder() + "sys_launch_probe_gui.exe", probe));
    const std::string log = folder_ + "watched.log";
    std::string lines;
    for (int i = 0; i < 20; ++i) {
        lines += "@\"" + probe + "\" append \"" + log + "\" line-" + std::to_string(i) + "\r\n";
    }
    const std::string batch = folder_ + "quick.bat";
    test::WriteBytes(batch, lines);
    launcher_->SetWatchedFile(log);
    HearChildEnds();
    ASSERT_TRUE(launcher_->Run(batch, folder_));
    ASSERT_TRUE(WaitForEnds(1));
    ExpectChildEndsAsChildren();

    const std::string text = test::ReadBytes(log);
    const std::vector<ProcessLauncher::Child> children = launcher_->Children();
    ASSERT_EQ(children.size(), 20u) << text;
    for (size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        const ProcessLauncher::Child& c = children[i];
        ASSERT_LE(c.fileSizeAtStart, c.fileSizeAtEnd);
        ASSERT_LE(c.fileSizeAtEnd, text.size());
        EXPECT_EQ(text.substr(static_cast<size_t>(c.fileSizeAtStart), static_cast<size_t>(c.fileSizeAtEnd - c.fileSizeAtStart)),
                  "line-" + std::to_string(i) + "\r\n");
    }
}

TEST_F(LauncherTest, EndRunEndsTheBatchAndEverythingItStarted) {
    const std::string batch = Batch("long.bat", "0 60000");
    ASSERT_TRUE(launcher_->Run(batch, folder_));
    Sleep(1000);  // the probe is running
    launcher_->EndRun();
    ASSERT_TRUE(WaitForEnds(1));
    EXPECT_TRUE(launcher_->EndedChildren().empty()) << "ended by the caller, not by the limit";
    PumpMessagesUntil([] { return false; }, 500);
    EXPECT_FALSE(test::Exists(Probe() + ".txt"));
    EXPECT_FALSE(launcher_->Running());
}

TEST_F(LauncherTest, DestroyedLauncherDeliversNothingAndLeavesTheProcessRunning) {
    bool delivered = false;
    auto setup = [&](ProcessLauncher& l) { l.SetOnTerminate([&](unsigned long) { delivered = true; }); };

    // Destroyed while the process runs: the process finishes its work all the same.
    setup(*launcher_);
    ASSERT_TRUE(launcher_->Run(Batch("slow.bat", "0 700"), folder_));
    launcher_.reset();
    EXPECT_TRUE(PumpMessagesUntil([&] { return !ProbeRecord().empty(); }, kWaitMs)) << "the process was ended";

    // Destroyed after the end was posted but before it was handled.
    DeleteFileA((Probe() + ".txt").c_str());
    launcher_ = CreateProcessLauncher();
    setup(*launcher_);
    ASSERT_TRUE(launcher_->Run(Probe(), folder_));
    for (int i = 0; i < 200 && ProbeRecord().empty(); ++i) Sleep(50);
    Sleep(500);  // no messages handled: the end waits in the queue
    launcher_.reset();

    PumpMessagesUntil([] { return false; }, 500);
    EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace fw::sys
