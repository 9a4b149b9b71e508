// UT2004.exe STAND-IN: test and demo equipment, not the game. It renders nothing. It plays the
// game's side of a benchmark run: it reads the command line a launch script gives it and the
// ini= file it names, appends the game's block (map, made-up frame rates, score) to
// ..\Benchmark\lowframerate.log, writes ..\Benchmark\benchmark.log, and ends by itself.
// Paths are relative to its working folder, the game's System folder.
//
// Control file ..\Benchmark\standin.ini: see ControlFile.h and README.md (run time, a fixed
// figure, and faults: no block, an exit code, a hang, a rewritten width).
// Run record ..\Benchmark\standin-runs.log: one line per run, what it was given and what it read.
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "ControlFile.h"
#include "Figure.h"
#include "IniText.h"
#include "Win32Files.h"

namespace fw::standin {
namespace {

constexpr const char* kFrameRateLog = "..\\Benchmark\\lowframerate.log";
constexpr const char* kBenchmarkLog = "..\\Benchmark\\benchmark.log";
constexpr const char* kRunRecord = "..\\Benchmark\\standin-runs.log";
constexpr const char* kMessagePrefix = "UT2004 stand-in (test equipment, not the game): ";
constexpr const char* kEngineSection = "Engine.Engine";
constexpr const char* kClientSection = "WinDrv.WindowsClient";
constexpr int kFailedWriteExitCode = 2;
constexpr UINT kCannotLoadExitCode = 0xC0000135;  // STATUS_DLL_NOT_FOUND

// A fresh install runs in a small window with Direct3D; the same when its ini is missing.
constexpr const char* kDefaultRenderDevice = "D3DDrv.D3DRenderDevice";
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

struct IniReading {
    std::string path;
    std::string error;  // why it could not be read; empty when read
    RenderSettings settings;
    std::string renderDeviceText = "(none)";
    std::string textureText = "(none)";
    std::string drawDistanceText = "(none)";
};

int IntegerOr(const std::optional<std::string>& text, int def) {
    long long value = 0;
    if (text && ParseWholeNumber(*text, value) && value > 0 && value < 100000) return static_cast<int>(value);
    return def;
}

IniReading ReadGameIni(const std::string& path) {
    IniReading r;
    r.path = path;
    std::string content;
    r.error = ReadWholeFile(path, content);
    if (!r.error.empty()) {
        r.settings.renderDevice = kDefaultRenderDevice;
        r.renderDeviceText = std::string(kDefaultRenderDevice) + " (default)";
        return r;
    }
    auto device = FindIniValue(content, kEngineSection, "RenderDevice");
    auto texture = FindIniValue(content, kClientSection, "TextureDetailWorld");
    auto drawDistance = FindIniValue(content, kClientSection, "DrawDistanceLOD");
    r.settings.renderDevice = device.value_or("");
    r.settings.width = IntegerOr(FindIniValue(content, kClientSection, "FullscreenViewportX"), kDefaultWidth);
    r.settings.height = IntegerOr(FindIniValue(content, kClientSection, "FullscreenViewportY"), kDefaultHeight);
    r.settings.textureDetail = texture.value_or("");
    if (drawDistance) r.settings.drawDistance = std::strtod(drawDistance->c_str(), nullptr);
    if (device) r.renderDeviceText = *device;
    if (texture) r.textureText = *texture;
    if (drawDistance) r.drawDistanceText = *drawDistance;
    return r;
}

std::string Resolution(const RenderSettings& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

std::string FileNote(bool given, const std::string& path) {
    if (!given) return "(none)";
    return path + (FileExists(path) ? " (found)" : " (missing)");
}

std::string RunRecordLine(const GameCommand& command, RunKind kind, int bots, const IniReading& ini,
                          const std::string& figure, const std::string& commandLine) {
    std::string line;
    line += "map=" + command.map;
    line += " | kind=" + std::string(kind == RunKind::Flyby ? "flyby" : "botmatch");
    line += " | bots=" + std::to_string(bots);
    line += " | benchmark=" + std::string(command.benchmark ? "yes" : "no");
    line += " | seconds=" + (command.hasSeconds ? command.seconds : std::string("(none)"));
    line += " | nosound=" + std::string(command.noSound ? "yes" : "no");
    line += " | exec=" + FileNote(command.hasExec, command.execScript);
    line += " | ini=" + ini.path + (ini.error.empty() ? " (found)" : " (missing)");
    line += " | userini=" + FileNote(command.hasUserIni, command.userIni);
    line += " | render=" + ini.renderDeviceText;
    line += " | res=" + Resolution(ini.settings);
    line += " | textures=" + ini.textureText;
    line += " | lod=" + ini.drawDistanceText;
    line += " | figure=" + figure;
    line += " | cwd=" + CurrentFolder();
    line += " | cmd=" + commandLine;  // last, so that whatever it holds cannot confuse a reader
    return line + "\r\n";
}

std::string Description(RunKind kind, int bots, const IniReading& ini) {
    std::string text = kind == RunKind::Flyby ? "Stand-in flyby" : "Stand-in botmatch, " + std::to_string(bots) + " bots";
    std::string renderer = RendererName(ini.settings.renderDevice);
    text += ", " + Resolution(ini.settings) + ", " + (renderer.empty() ? "no renderer" : renderer);
    text += ", textures " + ini.textureText + ", draw distance " + ini.drawDistanceText;
    if (!ini.error.empty()) text += ", ini file missing";
    return text;
}

// How many runs of this map and kind the run record holds.
size_t EarlierRuns(const std::string& map, RunKind kind) {
    std::string record;
    ReadWholeFile(kRunRecord, record);
    const std::string prefix = "map=" + map + " | kind=" + (kind == RunKind::Flyby ? "flyby" : "botmatch") + " |";
    size_t count = 0;
    for (size_t at = 0; at < record.size();) {
        if (record.compare(at, prefix.size(), prefix) == 0) ++count;
        const size_t end = record.find("\r\n", at);
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return count;
}

void Say(const std::string& message) {
    std::string line = kMessagePrefix + message + "\r\n";
    AppendToFile(kBenchmarkLog, line);
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err && err != INVALID_HANDLE_VALUE) {
        DWORD put = 0;
        WriteFile(err, line.data(), static_cast<DWORD>(line.size()), &put, nullptr);
    }
}

int Run() {
    const std::string commandLine = GetCommandLineA();
    GameCommand command = ParseGameCommand(commandLine);
    RunKind kind = EqualsNoCase(OptionValue(command, "game", ""), "engine.gameinfo") ? RunKind::Flyby : RunKind::Botmatch;
    int bots = kind == RunKind::Flyby ? 0 : IntegerOr(OptionValue(command, "numbots", ""), 0);

    IniReading ini = ReadGameIni(command.hasIni ? command.ini : ExecutableFolder() + "UT2004.ini");
    std::string controlText;
    ReadWholeFile(kControlFile, controlText);  // no control file: defaults
    RunControl control = ReadRunControl(controlText, command.map, kind);
    GameRates rates = RatesAround(FrameRate(command.map, kind, bots, ini.settings));
    if (control.minFps) rates.min = *control.minFps;
    if (control.avgFps) rates.avg = *control.avgFps;
    if (control.maxFps) rates.max = *control.maxFps;
    if (control.score) rates.score = *control.score;
    std::optional<std::string> givenFigure = control.figure;
    if (!control.figures.empty()) givenFigure = FigureInTurn(control.figures, EarlierRuns(command.map, kind));
    // A figure given alone asks for the older block, whose third line is the only figure.
    const bool gameBlock = !givenFigure || control.minFps || control.avgFps || control.maxFps || control.score;
    const std::string figure = givenFigure ? *givenFigure : ScoreLine(rates.score);
    // As the game would if a DLL of it were missing: it never got to run a line of its own.
    if (control.noStart) ExitProcess(kCannotLoadExitCode);

    AppendToFile(kRunRecord, RunRecordLine(command, kind, bots, ini, figure, commandLine));
    Say("run of \"" + command.map + "\": " + Description(kind, bots, ini) + ".");

    Sleep(control.runTimeMs);
    if (control.hang) {
        Say("hanging until killed, as standin.ini asks.");
        for (;;) Sleep(INFINITE);
    }
    if (control.errorDialog) {
        Say("showing an error message that nobody closes, as standin.ini asks.");
        MessageBoxA(nullptr, "The stand-in game has stopped (test equipment, not the game).", "UT2004 stand-in",
                    MB_OK | MB_ICONERROR);
    }
    if (control.crash) {
        Say("crashing with an access violation, as standin.ini asks.");
        // No handler of ours: the system's own handling of a crashed program follows.
        RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    }
    if (control.logPaddingMiB > 0) {
        // Lines of filler, as a runaway log would hold, written a MiB at a time.
        std::string mib;
        const std::string line = "stand-in filler line, not a block of any map\r\n";
        while (mib.size() + line.size() <= (1u << 20)) mib += line;
        mib.resize((1u << 20) - 2, '.');
        mib += "\r\n";
        for (unsigned i = 0; i < control.logPaddingMiB; ++i) AppendToFile(kFrameRateLog, mib);
    }

    int exitCode = control.exitCode;
    if (!command.benchmark) {
        Say("no -benchmark on the command line: no frame rate logged.");
    } else if (control.noBlock) {
        Say("no frame rate logged, as standin.ini asks.");
    } else {
        std::string block = command.map + "\r\n";
        if (gameBlock) {
            block += RatesLine(rates) + "\r\n" + figure + "\r\n" + control.lowLine.value_or("") + "\r\n";
        } else {
            block += Description(kind, bots, ini) + "\r\n" + figure + "\r\n";
        }
        std::string error = AppendToFile(kFrameRateLog, block);
        if (!error.empty()) {
            Say(std::string("cannot write ") + kFrameRateLog + ": " + error);
            if (exitCode == 0) exitCode = kFailedWriteExitCode;
        }
    }

    if (control.rewriteWidth) {
        std::string content;
        std::string error = ReadWholeFile(ini.path, content);
        if (error.empty()) {
            error = ReplaceFile(ini.path, WithIniValue(content, kClientSection, "FullscreenViewportX", *control.rewriteWidth));
        }
        if (!error.empty()) {
            Say("cannot rewrite the width in " + ini.path + ": " + error);
            if (exitCode == 0) exitCode = kFailedWriteExitCode;
        }
    }
    return exitCode;
}

}  // namespace
}  // namespace fw::standin

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return fw::standin::Run(); }
