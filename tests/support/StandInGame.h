// A throw-away game installation with the stand-in game in it, for tests that run the game the
// way the tool does: System\UT2004.exe, Benchmark\Stuff and Benchmark\Results below a fresh
// folder. Also runs it directly or through a batch file, and reads back what it left.
#pragma once

#include <string>
#include <vector>

#include "app/Unit1.h"
#include "support/TestSupport.h"

namespace fw::test {

// The built stand-in; the build puts it beside the test programs.
std::string StandInExecutable();

class StandInGame {
public:
    StandInGame();  // a fresh tree with the stand-in as System\UT2004.exe
    // The same tree made at `root` (ending in a backslash), which is left in place at the end.
    explicit StandInGame(const std::string& root);
    ~StandInGame();  // ends whatever still runs from the tree
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

    const std::string& Root() const { return root_; }  // ends in a backslash
    std::string SystemDir() const { return root_ + "System\\"; }
    std::string BenchmarkDir() const { return root_ + "Benchmark\\"; }
    std::string StuffDir() const { return root_ + "Benchmark\\Stuff\\"; }

    // Benchmark\standin.ini, the stand-in's control file.
    void SetControl(const std::string& text) const;

    // Runs one game command line (as a launch script line, starting "..\System\ut2004.exe")
    // with System as working folder; waits up to `timeoutMs` and returns the exit code, or
    // kTimedOut after killing it.
    static constexpr unsigned long kTimedOut = 0xFFFFFFFF;
    unsigned long RunLine(const std::string& line, unsigned timeoutMs = 60000) const;
    // Writes the lines as System\framewright.bat (CR LF after each) and runs it through cmd.exe,
    // hidden, as the tool does; waits like RunLine.
    unsigned long RunBatch(const std::vector<std::string>& lines, unsigned timeoutMs = 60000) const;

    std::string FrameRateLog() const;                   // Benchmark\lowframerate.log, bytes
    std::vector<std::string> FrameRateLogLines() const;  // split at CR LF
    std::vector<std::string> RunRecord() const;          // Benchmark\standin-runs.log, one entry per run
    // One field of every run in the record, e.g. RunValues("res") gives {"1024x768", ...}.
    std::vector<std::string> RunValues(const std::string& field) const;

    // The images of processes still running from below the game folder (the stand-in's).
    std::vector<std::string> ProcessesLeft() const;

private:
    TempDir dir_;
    std::string root_;
};

// Sets a form up as start-up does for a game stored at `game`, without a settings file: its
// folders, the bot count, "Direct3D" and "Maximum Details".
void AimFormAt(TForm1& form, const StandInGame& game);

// A small game configuration: the five render-device lines with only `renderDevice` active,
// and the resolution and detail keys the stand-in reads. CR LF line ends.
std::string StandInGameIni(const std::string& renderDevice, int width, int height, const std::string& textureDetail,
                           const std::string& drawDistance);

std::vector<std::string> SplitCrLf(const std::string& text);

}  // namespace fw::test
