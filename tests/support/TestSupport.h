// Shared test equipment: throw-away folders, byte-exact file helpers, and doubles for what
// needs a person (message box, pickers, the shell opening a page).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sys/PathCalls.h"
#include "sys/Services.h"

namespace fw::test {

// While it lives, Windows keeps no short (8.3) names for sys/, as on a drive with them turned
// off (Wine makes one for every name, so the system's call is replaced).
class NoShortNames {
public:
    NoShortNames();
    ~NoShortNames();
    NoShortNames(const NoShortNames&) = delete;
    NoShortNames& operator=(const NoShortNames&) = delete;

private:
    sys::PathCalls saved_;
};

// A fresh folder below the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }  // ends in a backslash
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// Makes a fresh folder the process's working folder while it lives, for code that uses
// relative paths; the earlier working folder comes back at the end.
class TempWorkingFolder {
public:
    TempWorkingFolder();
    ~TempWorkingFolder();
    TempWorkingFolder(const TempWorkingFolder&) = delete;
    TempWorkingFolder& operator=(const TempWorkingFolder&) = delete;
    TempDir dir;

private:
    std::string saved_;
};

// A file the build copied to testdata\ beside the test programs (gold files and samples).
std::string DataFile(const std::string& name);

std::string ReadBytes(const std::string& path);  // empty when missing
// The programs end their lines with CR LF; tests that read lines take them as LF.
std::string CrLfAsLf(std::string text);
// `part` written `times` times over: long names and paths for the tests.
std::string Repeated(const std::string& part, int times);
std::wstring Repeated(const std::wstring& part, int times);
void WriteBytes(const std::string& path, const std::string& bytes);
void MakeDirs(const std::string& path);  // creates every missing folder of the path
void RemoveTree(const std::string& path);
bool Exists(const std::string& path);
// The names in `folder` that match `pattern`, in the system's order; "." and ".." left out.
std::vector<std::string> NamesIn(const std::string& folder, const std::string& pattern = "*");

// The folder of the running test program (the build's bin folder, where the programs under test
// are too), ending in a backslash, in a form that opens also under Wine.
std::string ProgramFolder();

// The product version in a program's version resource ("0.99.6"), as the build wrote it; empty
// when the file has none. Tests compare what the program shows with it, never with a copy.
std::string ProductVersionOf(const std::string& programPath);

// Starts a process through `create` (a CreateProcess call that says whether it started), once
// more when Wine fails the start with the internal error it now and then gives under load. A
// start that still fails is a test failure naming `commandLine`.
bool StartProcess(const std::function<bool()>& create, const std::string& commandLine);

// The first differing line of two texts, for readable failures of byte-exact comparisons;
// empty when they are equal.
std::string FirstDifference(const std::string& expected, const std::string& actual);

// --- Doubles ---

class RecordingShell : public sys::Shell {
public:
    struct Call {
        void* owner;
        std::string target;
        int showCommand;
    };
    sys::Status Open(void* owner, const std::string& target, int showCommand) override {
        calls.push_back({owner, target, showCommand});
        return answer;
    }
    std::vector<Call> calls;
    sys::Status answer;  // what every open answers
};

class RecordingMessageBox : public sys::MessageBoxService {
public:
    void ShowOk(void*, const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Answers each PickFile with the next scripted answer (nullopt = cancel); records the filters.
class ScriptedFilePicker : public sys::FilePicker {
public:
    std::optional<std::string> PickFile(void*, const std::string& filter, const std::string& fileName) override {
        filters.push_back(filter);
        initialNames.push_back(fileName);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> filters;
    std::vector<std::string> initialNames;
};

class ScriptedFolderPicker : public sys::FolderPicker {
public:
    std::string PickFolder(void*, const std::string& caption) override {
        captions.push_back(caption);
        if (answers.empty()) return std::string();
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::string> answers;  // "" = cancel
    std::vector<std::string> captions;
};

// A clock that always tells the same moment, in fixed formats: 2004-06-15 and 14:35:07 (at
// UTC+02:00) by default, so report names and start stamps are known before a test runs.
class FixedClock : public sys::Clock {
public:
    sys::LocalTime Now() override { return now; }
    std::string LongTimeText(const sys::LocalTime& t) override;   // "14:35:07", or longTimeText
    std::string ShortDateText(const sys::LocalTime& t) override;  // "2004-06-15", or shortDateText
    sys::LocalTime now{2004, 6, 15, 14, 35, 7, 0, 120};
    // The regional formats of another machine, when set.
    std::optional<std::string> longTimeText;
    std::optional<std::string> shortDateText;
};

// A window host without a window: repaint does nothing, messages are pumped for the thread.
class NullHost : public sys::WindowHost {
public:
    void* Handle() override { return nullptr; }
    void Repaint() override { ++repaints; }
    void ProcessMessages() override;
    int repaints = 0;
};

// Real platform services (registry, drives, search, launcher) with doubles for the shell,
// message box and pickers, a fixed clock, a recorded pause, and a throw-away executable folder.
class TestServices {
public:
    TestServices();
    ~TestServices();
    sys::Services& Get() { return services_; }

    RecordingShell shell;
    RecordingMessageBox messageBox;
    ScriptedFilePicker filePicker;
    ScriptedFolderPicker folderPicker;
    NullHost host;
    FixedClock clock;
    std::vector<unsigned> pauses;  // every pause asked for, in order; none is waited out
    std::function<void(unsigned ms)> onPause;  // also called at each pause, when set
    TempDir exeFolder;

private:
    std::unique_ptr<sys::ProcessLauncher> launcher_;
    std::unique_ptr<sys::FileSearch> fileSearch_;
    std::unique_ptr<sys::Registry> registry_;
    std::unique_ptr<sys::Drives> drives_;
    sys::Services services_;
};

}  // namespace fw::test
