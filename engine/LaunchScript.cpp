/*
 * Turns a benchmark plan into the command lines of one pass and saves them as the launch script.
 * LaunchScriptInputsOf gathers the plan's choices, LaunchScriptLines builds the text from them
 * without touching a file, and WriteLaunchScript saves it. The engine's own method keeps the same
 * lines in scriptLines_, which are later compared with the command lines of the game runs to tell
 * which run belongs to which demo.
 */
#include "engine/LaunchScript.h"

#include "engine/BenchmarkEngine.h"
#include "game/GameFiles.h"
#include "sys/Files.h"
#include "text/Text.h"

namespace fw {

namespace {

// The game's own paths are relative to its System folder, the script's working folder; "%1"
// stands for the script's missing first argument and expands to nothing.
std::string GameCommand() { return "..\\" + std::string(kSystemSubdir) + text::LowerAscii(kGameProgramName) + " "; }
// No space may come before " -benchmark": MarkOf in GameRuns.cpp takes the map and its options, up
// to the first space after them, as the line's mark.
constexpr const char* kBotmatchOptions = "?spectatoronly=true?numbots=";
constexpr const char* kBotmatchMiddle = "?quickstart=true?attractcam=true -benchmark -seconds=";
std::string ExecArgument(const char* file) { return "exec=..\\" + std::string(kStuffSubdir) + file; }
std::string BotmatchTail() { return " -" + ExecArgument(kBotmatchExecFile) + " %1 "; }
std::string FlybyMiddle() { return "?game=engine.gameinfo " + ExecArgument(kFlybyExecFile) + " -benchmark -seconds="; }
constexpr const char* kFlybyTail = " -nosound %1 ";
constexpr const char* kCustomArguments =
    "assault?game=engine.gameinfo exec=..\\Benchmark\\Result\\assault.txt -benchmark -seconds=70 -nosound %1 ";

}  // namespace

sys::TextLines LaunchScriptLines(const LaunchScriptInputs& in) {
    sys::TextLines lines;
    for (size_t i = 0; i < in.demoTicked.size(); ++i) {
        if (!in.demoTicked[i]) continue;
        const Demo& demo = kDemos[i];
        const std::string seconds = std::to_string(demo.seconds);
        std::string line = GameCommand() + demo.map;
        if (demo.kind == DemoKind::Botmatch) {
            line += kBotmatchOptions + in.botCount + kBotmatchMiddle + seconds + BotmatchTail();
        } else {
            line += FlybyMiddle() + seconds + kFlybyTail;
        }
        line += in.iniArg + " " + in.userIniArg;
        lines.Add(std::move(line));
    }
    // Added last, so that it shifts no ticked demo's line number.
    if (!in.customDemoPath.empty() && in.customDemoTicked) {
        lines.Add(GameCommand() + kCustomArguments + in.iniArg);
    }
    return lines;
}

LaunchScriptInputs LaunchScriptInputsOf(const BenchmarkPlan& plan, const std::string& iniArg,
                                        const std::string& userIniArg) {
    LaunchScriptInputs in;
    in.demoTicked = plan.demos;
    in.customDemoPath = plan.customDemoPath;
    in.customDemoTicked = plan.customDemoTicked;
    in.botCount = plan.botCount;
    in.iniArg = iniArg;
    in.userIniArg = userIniArg;
    return in;
}

sys::Status WriteLaunchScript(const std::string& systemDir, const LaunchScriptInputs& in, sys::TextLines& lines) {
    // Set before saving, so `lines` is filled even when the save fails.
    lines = LaunchScriptLines(in);
    return lines.SaveToFile(systemDir + kLaunchScriptName);
}

sys::Status BenchmarkEngine::WriteLaunchScript() {
    // Without fw:: the member's own name would hide the free function.
    return fw::WriteLaunchScript(state_.game.system, LaunchScriptInputsOf(plan_, state_.IniArg, state_.UserIniArg),
                                 scriptLines_);
}

}  // namespace fw
