// Folders whose names the system's code page cannot write: the program holds them by their short
// names, reaches them through the wide functions, and shows them by their own names again.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/TestSupport.h"
#include "sys/FileSearch.h"
#include "sys/Files.h"
#include "sys/FolderFiles.h"
#include "sys/Handle.h"
#include "sys/Paths.h"

namespace fw {
namespace {

// A folder of this test's own under the temporary folder (ASCII there), made with the wide functions.
std::wstring MakeFolders(const std::wstring& path) {
    for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1)) {
        CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    }
    return path;
}

std::string Base() { return sys::TempFolder() + "fwpaths-" + std::to_string(GetCurrentProcessId()) + "\\"; }
std::wstring WideBase() {
    const std::string base = Base();
    return std::wstring(base.begin(), base.end());
}

struct Name {
    const char* what;
    std::wstring wide;
    std::string utf8;
};

// Names the Western code page cannot write; the last makes the file's path 250 characters long.
std::vector<Name> Names() {
    std::vector<Name> names = {
        {"Cyrillic", L"Программы", u8"Программы"},
        {"Greek", L"Γιώργος", u8"Γιώργος"},
        {"Japanese", L"ゲーム", u8"ゲーム"},
        {"emoji", L"Spiele \U0001F3AE", u8"Spiele \U0001F3AE"},
    };
    // Names of 50 letters (each of 100 bytes in the Linux file system below Wine).
    const size_t fixed = WideBase().size() + std::wstring(L"\\Sub Folder\\a.txt").size();
    const int times = static_cast<int>((250 - fixed) / 51);
    Name longName{"long", test::Repeated(L"Очень длинное имя папки для проверки путей у преде\\", times),
                  test::Repeated(u8"Очень длинное имя папки для проверки путей у преде\\", times)};
    const size_t rest = 250 - fixed - times * 51;
    longName.wide += std::wstring(rest, L'ж');
    longName.utf8 += test::Repeated(u8"ж", static_cast<int>(rest));
    names.push_back(longName);
    return names;
}

TEST(Paths, FoldersInAnyScriptAreHeldByShortNamesAndShownByTheirOwn) {
    for (const Name& name : Names()) {
        SCOPED_TRACE(name.what);
        const std::wstring folder = MakeFolders(WideBase() + name.wide + L"\\Sub Folder\\");
        const std::optional<std::string> held = sys::AnsiPath(folder);
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(held->find('?'), std::string::npos) << *held;
        EXPECT_EQ(held->substr(0, Base().size()), Base()) << "names the code page holds stay long";
        EXPECT_EQ(held->substr(held->size() - 12), "\\Sub Folder\\");
        EXPECT_TRUE(sys::DirectoryExists(*held));

        const std::string file = *held + "a.txt";
        ASSERT_TRUE(sys::WriteFileReplacing(file, "bytes").ok());
        std::string bytes;
        ASSERT_TRUE(sys::ReadWholeFile(file, bytes).ok());
        EXPECT_EQ(bytes, "bytes");
        EXPECT_EQ(GetFileAttributesW((folder + L"a.txt").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u) << "the file is there";
        std::vector<std::string> names;
        ASSERT_TRUE(sys::FilesInFolder(*held, names).ok());
        EXPECT_EQ(names, std::vector<std::string>{"a.txt"});

        EXPECT_EQ(sys::PathToUtf8(file), Base() + name.utf8 + "\\Sub Folder\\a.txt");
        EXPECT_EQ(sys::PathToUtf8(*held + "not yet\\b.txt"), Base() + name.utf8 + "\\Sub Folder\\not yet\\b.txt");
        // A console line names it as the user does.
        EXPECT_TRUE(sys::WithLongNames("Game: " + *held + " (found)\r\nRun 1 of 1\r\n") ==
                    L"Game: " + folder + L" (found)\r\nRun 1 of 1\r\n");
    }
}

// The search walks such folders, reports what lies below them by short names, and goes on past them.
TEST(Paths, TheSearchGoesThroughFoldersInAnyScript) {
    std::vector<std::string> expected;
    for (const Name& name : Names()) {
        const std::wstring folder = MakeFolders(WideBase() + L"search\\" + name.wide + L"\\System\\");
        HANDLE h = CreateFileW((folder + L"UT2004.exe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        CloseHandle(h);
        expected.push_back(sys::PathToUtf8(*sys::AnsiPath(folder)));
    }
    MakeFolders(WideBase() + L"search\\zzz\\System\\");
    CloseHandle(CreateFileW((WideBase() + L"search\\zzz\\System\\UT2004.exe").c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, 0, nullptr));
    std::vector<std::string> found;
    std::unique_ptr<sys::FileSearch> search = sys::CreateFileSearch();
    search->SetOnMatch([&](const std::string& folder, const std::string& file) {
        EXPECT_TRUE(sys::FileExists(folder + file)) << folder + file;
        found.push_back(sys::PathToUtf8(folder));
    });
    search->Execute("ut2004.exe", Base() + "search\\");
    EXPECT_EQ(found.size(), Names().size() + 1);
    for (const Name& name : Names()) {
        const std::string real = Base() + "search\\" + name.utf8 + "\\System\\";
        EXPECT_NE(std::find(found.begin(), found.end(), real), found.end()) << name.what;
    }
    EXPECT_NE(std::find(found.begin(), found.end(), Base() + "search\\zzz\\System\\"), found.end());
}

// A virus scanner holds a file it checks for a moment: the write waits for it, then tells it as held.
TEST(Paths, AHeldFileIsWaitedForAndThenToldAsHeld) {
    const std::string file = Base() + "held.txt";
    MakeFolders(WideBase());
    ASSERT_TRUE(sys::WriteFileReplacing(file, "old").ok());
    {
        sys::UniqueHandle hold(CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(hold);
        std::thread letGo([&] {
            Sleep(300);
            hold.reset();
        });
        const sys::Status s = sys::WriteFileReplacing(file, "new");
        letGo.join();
        EXPECT_TRUE(s.ok()) << s.message();
    }
    sys::UniqueHandle hold(CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    const DWORD started = GetTickCount();
    const sys::Status s = sys::WriteFileReplacing(file, "newer");
    EXPECT_GE(GetTickCount() - started, 900u);
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.held());
    EXPECT_EQ(s.message(), "Cannot write " + file + ": " + sys::SystemErrorText(ERROR_SHARING_VIOLATION));
    std::string bytes;
    hold.reset();
    ASSERT_TRUE(sys::ReadWholeFile(file, bytes).ok());
    EXPECT_EQ(bytes, "new");
}

TEST(Paths, APathLongerThanWindowsTakesIsToldAsTooLong) {
    const std::string file = Base() + std::string(270 - Base().size() - 4, 'x') + ".txt";
    ASSERT_EQ(file.size(), 270u);
    const sys::Status write = sys::WriteFileReplacing(file, "x");
    EXPECT_EQ(write.message(), "Cannot write " + file + ": the path is too long (270 characters; Windows takes at most 259)");
    std::string bytes;
    EXPECT_EQ(sys::ReadWholeFile(file, bytes).message(),
              "Cannot read " + file + ": the path is too long (270 characters; Windows takes at most 259)");
}

TEST(Paths, ASpellingThatLostLettersNamesNothingAndSaysWhy) {
    const std::string lost = Base() + "??????\\a.txt";
    EXPECT_TRUE(sys::IsLossySpelling(lost));
    EXPECT_FALSE(sys::IsLossySpelling("\\\\?\\C:\\Games\\"));
    EXPECT_EQ(sys::WriteFileReplacing(lost, "x").message(),
              "Cannot write " + lost +
                  ": its name holds letters that the system's code page lacks, and Windows keeps no short name for it");
}

}  // namespace
}  // namespace fw
