// Folders whose names the system's code page cannot write: the program holds them by their own
// names and reaches them through the wide functions; the 8-bit files spell them by short names.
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

TEST(Paths, FoldersInAnyScriptAreHeldByTheirOwnNamesAndSpelledForTheCodePageByShortNames) {
    for (const Name& name : Names()) {
        SCOPED_TRACE(name.what);
        const std::wstring folder = MakeFolders(WideBase() + name.wide + L"\\Sub Folder\\");
        const std::string real = Base() + name.utf8 + "\\Sub Folder\\";
        EXPECT_TRUE(sys::DirectoryExists(real));
        const std::string file = real + "a.txt";
        ASSERT_TRUE(sys::WriteFileReplacing(file, "bytes").ok());
        std::string bytes;
        ASSERT_TRUE(sys::ReadWholeFile(file, bytes).ok());
        EXPECT_EQ(bytes, "bytes");
        EXPECT_EQ(GetFileAttributesW((folder + L"a.txt").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u) << "the file is there";
        std::vector<std::string> names;
        ASSERT_TRUE(sys::FilesInFolder(real, names).ok());
        EXPECT_EQ(names, std::vector<std::string>{"a.txt"});

        // For the 8-bit files and the game: the names the code page lacks by their short names.
        const std::optional<std::string> ansi = sys::AnsiPath(real);
        ASSERT_TRUE(ansi.has_value());
        EXPECT_EQ(ansi->find('?'), std::string::npos) << *ansi;
        EXPECT_EQ(ansi->substr(0, Base().size()), Base()) << "names the code page holds stay long";
        EXPECT_EQ(ansi->substr(ansi->size() - 12), "\\Sub Folder\\");
        EXPECT_TRUE(sys::DirectoryExists(*ansi)) << "the spelling opens the same folder";
        // Such a spelling, read back from an 8-bit file, is held by the long names again.
        EXPECT_EQ(sys::PathToUtf8(*ansi + "a.txt"), file);
        EXPECT_EQ(sys::PathToUtf8(*ansi + "not yet\\b.txt"), real + "not yet\\b.txt");
        // A line that names it, for a file or a pipe: by the same spelling, each path on it.
        EXPECT_EQ(sys::TextToAnsi("Game: " + real + " (as stored in " + file + ")\r\nRun 1 of 1\r\n"),
                  "Game: " + *ansi + " (as stored in " + *ansi + "a.txt)\r\nRun 1 of 1\r\n");
    }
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

// Where Windows keeps no short names (a drive with them turned off), such a folder still works for the program's own
// files; only the 8-bit spellings have none to give.
TEST(Paths, AFolderWithoutAShortNameWorksAndHasNoCodePageSpelling) {
    test::NoShortNames none;
    MakeFolders(WideBase() + L"\x043A\x043E\x0434 \U0001F3AE\\");
    const std::string folder = Base() + u8"\u043A\u043E\u0434 \U0001F3AE\\";
    ASSERT_TRUE(sys::DirectoryExists(folder));
    ASSERT_TRUE(sys::WriteFileReplacing(folder + "Framewright.ini", "[ExePath]\r\n").ok());
    std::string bytes;
    ASSERT_TRUE(sys::ReadWholeFile(folder + "Framewright.ini", bytes).ok());
    EXPECT_EQ(bytes, "[ExePath]\r\n");

    EXPECT_FALSE(sys::AnsiPath(folder).has_value());
    EXPECT_EQ(sys::AnsiPath(Base() + "plain\\").value_or("none"), Base() + "plain\\") << "the code page's own need none";
    // A line naming it in an 8-bit file: the letters the code page lacks as the writer spells them.
    EXPECT_EQ(sys::TextToAnsi("Saved in " + folder + "Framewright.ini",
                              [](char32_t c) { return "&#" + std::to_string(static_cast<unsigned long>(c)) + ";"; }),
              "Saved in " + Base() + "&#1082;&#1086;&#1076; &#127918;\\Framewright.ini");
}

}  // namespace
}  // namespace fw
