#include "runner/LaunchScript.h"

#include "app/Unit1.h"
#include "sys/Files.h"

namespace fw {

const char* const kDemoMaps[10] = {
    "ctf-bridgeoffate", "br-colossus", "as-convoy", "dm-rankin", "ons-torlan",
    "ctf-bridgeoffate", "br-colossus", "as-convoy", "dm-rankin", "ons-torlan",
};

namespace {

// The game's own paths are relative to its System folder, the script's working folder; "%1"
// stands for the script's missing first argument and expands to nothing.
constexpr const char* kGame = "..\\System\\ut2004.exe ";
constexpr const char* kBotmatchOptions =
    "?spectatoronly=true?numbots=";
constexpr const char* kBotmatchTail =
    "?quickstart=true?attractcam=true -benchmark -seconds=80 -exec=..\\Benchmark\\Stuff\\botmatchexec.txt %1 ";
constexpr const char* kFlybyTail =
    "?game=engine.gameinfo exec=..\\Benchmark\\Stuff\\flybyexec.txt -benchmark -seconds=70 -nosound %1 ";
constexpr const char* kCustomLine =
    "..\\System\\ut2004.exe assault?game=engine.gameinfo exec=..\\Benchmark\\Result\\assault.txt -benchmark "
    "-seconds=70 -nosound %1 ";

constexpr size_t kFirstFlyby = 5;

}  // namespace

sys::TextLines LaunchScriptLines(const LaunchScriptInputs& in) {
    sys::TextLines lines;
    for (size_t i = 0; i < in.demoTicked.size(); ++i) {
        if (!in.demoTicked[i]) continue;
        std::string line = std::string(kGame) + kDemoMaps[i];
        if (i < kFirstFlyby) {
            line += kBotmatchOptions + in.botCount + kBotmatchTail;
        } else {
            line += kFlybyTail;
        }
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
    for (const std::string& line : lines.Lines()) Memo1.Add(line);
    return Memo1.SaveToFile(state.SystemDir + kLaunchScriptName);
}

}  // namespace fw
