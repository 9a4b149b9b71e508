/*
 * Composes the launch script, one game command line per ticked demo, and saves it in the System
 * folder. LaunchScriptLines works from its inputs alone; WriteLaunchScript gathers those from the
 * form and passes the lines through Memo1, whose content becomes the file.
 */
#include "runner/LaunchScript.h"

#include "app/Unit1.h"
#include "sys/Files.h"

namespace fw {

namespace {

// The game's own paths are relative to its System folder, the script's working folder; "%1"
// stands for the script's missing first argument and expands to nothing.
constexpr const char* kGame = "..\\System\\ut2004.exe ";
constexpr const char* kBotmatchOptions = "?spectatoronly=true?numbots=";
constexpr const char* kBotmatchMiddle = "?quickstart=true?attractcam=true -benchmark -seconds=";
constexpr const char* kBotmatchTail = " -exec=..\\Benchmark\\Stuff\\botmatchexec.txt %1 ";
constexpr const char* kFlybyMiddle = "?game=engine.gameinfo exec=..\\Benchmark\\Stuff\\flybyexec.txt -benchmark -seconds=";
constexpr const char* kFlybyTail = " -nosound %1 ";
constexpr const char* kCustomLine =
    "..\\System\\ut2004.exe assault?game=engine.gameinfo exec=..\\Benchmark\\Result\\assault.txt -benchmark "
    "-seconds=70 -nosound %1 ";

}  // namespace

// Lines follow the order of kDemos, with the custom demo last. A botmatch demo of 60 seconds with
// bot count "8" gets its map name, then
// "?spectatoronly=true?numbots=8?quickstart=true?attractcam=true -benchmark -seconds=60" and the
// tail. With nothing ticked the result is empty.
sys::TextLines LaunchScriptLines(const LaunchScriptInputs& in) {
    sys::TextLines lines;
    for (size_t i = 0; i < in.demoTicked.size(); ++i) {
        if (!in.demoTicked[i]) continue;
        const Demo& demo = kDemos[i];
        const std::string seconds = std::to_string(demo.seconds);
        std::string line = std::string(kGame) + demo.map;
        if (demo.kind == DemoKind::Botmatch) {
            line += kBotmatchOptions + in.botCount + kBotmatchMiddle + seconds + kBotmatchTail;
        } else {
            line += kFlybyMiddle + seconds + kFlybyTail;
        }
        // Both tails end with a space, so the ini arguments can follow directly.
        line += in.iniArg + " " + in.userIniArg;
        lines.Add(std::move(line));
    }
    if (!in.customDemoPath.empty() && in.customDemoTicked) {
        lines.Add(kCustomLine + in.iniArg);
    }
    return lines;
}

sys::Status TForm1::WriteLaunchScript() {
    LaunchScriptInputs in;
    for (size_t i = 0; i < in.demoTicked.size(); ++i) in.demoTicked[i] = demolist.Checked(i);
    in.customDemoPath = demoedit.Text();
    in.customDemoTicked = custompipa.Checked();
    in.botCount = state.BotCount;
    in.iniArg = state.IniArg;
    in.userIniArg = state.UserIniArg;
    const sys::TextLines lines = LaunchScriptLines(in);
    // The lines are added to what Memo1 already holds, and all of it is saved. RunPass clears the
    // memo beforehand; without that, the commands of the previous pass would run again.
    for (const std::string& line : lines.Lines()) Memo1.Add(line);
    return Memo1.SaveToFile(state.SystemDir + kLaunchScriptName);
}

}  // namespace fw
