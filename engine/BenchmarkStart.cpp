#include "engine/BenchmarkStart.h"

#include <stdexcept>

#include "engine/BenchmarkEngine.h"
#include "engine/LaunchScript.h"
#include "engine/EngineTexts.h"
#include "engine/Pauses.h"
#include "game/GameFiles.h"
#include "game/Renderers.h"
#include "results/LogReader.h"
#include "results/MachineFacts.h"
#include "results/Report.h"
#include "sys/Files.h"
#include "sys/Paths.h"

namespace fw {

std::string MissingFolderText(const std::string& folder) {
    return "Nothing was started: the folder " + folder + " does not exist.";
}

std::string MissingProgramText(const std::string& program) {
    return "Nothing was started: the game's program " + program + " does not exist.";
}

std::string NoShortNameText(const std::string& folder) {
    return "Nothing was started: the folder " + folder +
           " has a name the game cannot read (letters the system's code page lacks), and Windows keeps no "
           "short name for it. Move the game to a folder named in the system's letters, or turn short names on "
           "for its drive.";
}

std::string ProgramTooLongText(const std::string& program) {
    return "Nothing was started: the game's program " + program + " is " + sys::TooLongText(program) + ".";
}

namespace {

// Writes an exec script unless one exists: edits made to it by hand survive.
sys::Status ProvideExecScript(const std::string& path, const char* text) {
    if (sys::FileExists(path)) return sys::Status::Ok();
    return sys::WriteFileReplacing(path, text);
}

// An engine without one of its services could only fail later, somewhere deep in a pass.
const EngineServices& Checked(const EngineServices& s) {
    // This runs in the constructor's initializer list, so an engine lacking a service never comes
    // into being. The repaint service is not tested because it may be left out.
    if (s.launcher == nullptr || s.clock == nullptr || !s.pause || !s.processMessages) {
        throw std::invalid_argument("BenchmarkEngine needs a launcher, a clock, pauses and message handling");
    }
    return s;
}

}  // namespace

// The listener is held by reference and must outlive the engine.
BenchmarkEngine::BenchmarkEngine(EngineServices services, BenchmarkListener& listener)
    : services_(Checked(services)), listener_(listener) {}

void BenchmarkEngine::TakePlan(const BenchmarkPlan& plan) {
    plan_ = plan;
    state_.game = FoldersOfGame(plan.gameDir);
}

void BenchmarkEngine::StampStart() {
    sys::Clock& clock = *services_.clock;
    state_.StartTime = clock.Now();
    const std::string timeText = clock.LongTimeText(*state_.StartTime);
    startStamp_ = clock.ShortDateText(*state_.StartTime) + " " + timeText;
    state_.StartTimeText = ReportTimeText(timeText);
}

void BenchmarkEngine::CountSelections() {
    // These lines add to the counters without clearing them, so ResetRun has to come first; a
    // second call would double the counts. The custom demo counts only when it is ticked and its
    // file exists: three ticked demos and such a file make 4.
    for (bool ticked : plan_.resolutions) state_.ResolutionCount += ticked ? 1 : 0;
    for (bool ticked : plan_.demos) state_.DemoCount += ticked ? 1 : 0;
    if (!plan_.customDemoPath.empty() && plan_.customDemoTicked && sys::FileExists(plan_.customDemoPath)) {
        ++state_.DemoCount;
    }
}

void BenchmarkEngine::NoteChoices() {
    record::Choices& c = lastBenchmark_.choices;
    const bool rendererChosen = plan_.renderer >= 0 && plan_.renderer < static_cast<int>(kRendererCount);
    c.renderer = rendererChosen ? kRenderers[static_cast<size_t>(plan_.renderer)].itemText : "";
    const bool detailChosen = plan_.detail >= 0 && plan_.detail < static_cast<int>(kDetailCount);
    c.detail = detailChosen ? kDetailLevels[static_cast<size_t>(plan_.detail)].itemText : "";
    c.customIniPath = plan_.detail == kDetailCustom ? plan_.customIniPath : std::string();
    c.botCount = plan_.botCount;
    c.demos = plan_.demos;
    c.resolutions = plan_.resolutions;
    NoteMachineFacts(lastBenchmark_, state_.game.root, state_.game.system);
}

void BenchmarkEngine::ResetRun() {
    state_.ResolutionCount = 0;
    state_.DemoCount = 0;
    state_.PassesDone = 0;

    lastBenchmark_ = record::Benchmark{};
    lastBenchmark_.started = *state_.StartTime;
    lastBenchmark_.startStamp = startStamp_;
    passesStarted_ = 0;
    passLogOffset_ = 0;
    runsEnded_ = 0;
    runsCrashed_ = 0;
    demosNotStarted_ = 0;
    logKept_ = false;
    logUnread_ = false;
    reportPath_.clear();
    status_.clear();
}

std::string BenchmarkEngine::ProvideGameFiles() {
    // The tool creates none of the game's folders; a start without them could only fail later.
    // The game is an 8-bit program: a folder it cannot name would leave it without its files.
    if (sys::DirectoryExists(state_.game.root) && !sys::AnsiPath(state_.game.root)) {
        return NoShortNameText(state_.game.root);
    }
    for (const std::string* folder : {&state_.game.system, &state_.game.stuff}) {
        if (!sys::DirectoryExists(*folder)) return MissingFolderText(*folder);
    }
    const std::string program = state_.game.system + kGameProgramName;
    if (sys::IsTooLong(program)) return ProgramTooLongText(program);
    if (!sys::FileExists(program)) return MissingProgramText(program);

    const std::string script = state_.game.system + kLaunchScriptName;
    if (sys::FileExists(script)) {
        if (sys::Status s = sys::RemoveFile(script); !s) return StoppedText(s.message());
    }
    for (auto [file, text] : {std::pair{kBotmatchExecFile, kBotmatchExecText}, std::pair{kFlybyExecFile, kFlybyExecText}}) {
        if (sys::Status s = ProvideExecScript(ExecScriptPath(state_.game.stuff, file), text); !s) {
            return StoppedText(s.message());
        }
    }
    return std::string();
}

bool BenchmarkEngine::HoldGame() {
    refusedAsHeld_ = false;
    if (hold_ && heldGameDir_ == state_.game.root) return true;
    ReleaseGame();
    GameHoldAttempt attempt = TakeGameHold(state_.game.root, *services_.clock);
    if (attempt.hold) {
        hold_ = std::move(attempt.hold);
        heldGameDir_ = state_.game.root;
        return true;
    }
    // A hold that cannot be made for another reason (no System folder, a folder that cannot be
    // written) holds nothing back: the start says what is wrong with the folder in its own words.
    if (!attempt.heldElsewhere) return true;
    refusedAsHeld_ = true;
    // The window is usable again before the box shows.
    listener_.PassesOver();
    listener_.Message(attempt.refusal);
    Ended(Outcome::Stopped, std::string(), attempt.refusal);
    return false;
}

void BenchmarkEngine::ReleaseGame() {
    hold_.reset();
    heldGameDir_.clear();
}

void BenchmarkEngine::Start(const BenchmarkPlan& plan) {
    phase_ = Phase::Starting;
    TakePlan(plan);
    StampStart();
    ResetRun();
    if (!HoldGame()) return;

    ClearGameLogs(state_.game.root);
    CountSelections();
    if (state_.DemoCount == 0 || state_.ResolutionCount == 0) {
        EndSetup("no demo or no resolution is ticked.");
        return;
    }
    if (const std::string failure = ProvideGameFiles(); !failure.empty()) {
        EndBenchmark(failure, Outcome::Stopped);
        return;
    }

    const bool configured = PrepareConfigurationSet();
    NoteChoices();
    if (!Pause(kPauseAfterSetup)) return;

    if (!plan_.customDemoPath.empty() && !sys::FileExists(plan_.customDemoPath)) {
        plan_.customDemoTicked = false;
        plan_.customDemoPath = kCustomDemoMissing;
        listener_.CustomDemoMissing();
    }

    if (!configured) {
        EndSetup("the configuration could not be prepared; the message said why.");
        return;
    }
    // A game run that hangs costs only its own figure: it is ended at the limit.
    gameRunLimitSeconds_ = plan_.demoSecondsLimit;
    services_.launcher->SetChildTimeLimit(gameRunLimitSeconds_ * 1000ull);
    // What each game run adds to the log is told apart by the log's size at its start and end.
    services_.launcher->SetWatchedFile(state_.game.root + kFrameRateLogName);
    // The report is begun: a stop from here on still finishes it. A Cancel made meanwhile stays.
    if (phase_ == Phase::Starting) phase_ = Phase::Passes;
    StartPassFrom(0);
}

}  // namespace fw
