// The stand-in's control file, "standin.ini" in the game's Benchmark folder, by which tests and
// demos choose how a run behaves. Every key is optional:
//
//   [StandIn]
//   RunTimeMs=100       how long a run takes before its block is written (0 allowed)
//   Figure=" 61.5 fps"  written verbatim as the figure line instead of the computed figure;
//                       surrounding double quotes are removed, so blanks can be kept
//   Figures=50,60,70    figure lines taken in turn: a map's n-th run of its kind (counted in
//                       the run record) takes the n-th, from the first again after the last;
//                       before Figure
//   Min=12.5 Avg=45.6 Max=98.7 Score=44.1
//                       the game's numbers, as its block writes them ("%f"); each one not given
//                       is made up as without the control file
//   LowLine=text        the block's last line (the game's low-frame-time line); empty by default
//   NoBlock=1           write no block into lowframerate.log
//   ExitCode=3          exit with this code (the block is still written unless NoBlock)
//   Hang=1              never end: wait until killed, before the block would be written
//   Crash=1             fail with an unhandled exception (an access violation) instead
//   NoStart=1           end at once, recording and logging nothing, with the code the system
//                       gives a program it cannot load (0xC0000135, a missing DLL)
//   ErrorDialog=1       show an error message box that stays open until the run is ended
//   LogPaddingMiB=65    write this many MiB of filler lines into lowframerate.log before the block
//   RewriteWidth=800    after the run, set FullscreenViewportX in the ini= file to this text
//
// Sections "[StandIn:<map>]" and "[StandIn:<map>:botmatch]" / "[StandIn:<map>:flyby]" hold the
// same keys for runs of one map, or of one kind of run on it; the most specific section that
// has a key wins. Switches take 1, true or yes.
//
// The block is the game's own (map, "%f / %f / %f fps", "Score = %f", the low-frame-time line)
// unless Figure or Figures is given without any of Min, Avg, Max and Score: then it is the older
// three-line form (map, a description, the figure line), for tests of logs the game never writes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Figure.h"

namespace fw::standin {

constexpr const char* kControlFile = "..\\Benchmark\\standin.ini";
constexpr unsigned kDefaultRunTimeMs = 100;

struct RunControl {
    unsigned runTimeMs = kDefaultRunTimeMs;
    std::optional<std::string> figure;
    std::vector<std::string> figures;
    std::optional<double> minFps, avgFps, maxFps, score;
    std::optional<std::string> lowLine;
    bool noBlock = false;
    int exitCode = 0;
    bool hang = false;
    bool crash = false;
    bool noStart = false;
    bool errorDialog = false;
    unsigned logPaddingMiB = 0;
    std::optional<std::string> rewriteWidth;
};

RunControl ReadRunControl(const std::string& content, const std::string& map, RunKind kind);

bool ParseWholeNumber(const std::string& text, long long& value);

// The figure of a run whose control lists figures: the one after as many as `earlierRuns`.
std::string FigureInTurn(const std::vector<std::string>& figures, size_t earlierRuns);

}  // namespace fw::standin
