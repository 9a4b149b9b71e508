// The file search on generated trees: with any number of threads, and with either way of
// listing folders (the fast one of Windows 7 on, the standard one older systems fall back to), it
// reports exactly what a plain one-thread depth-first walk reports, in the same order, on the
// calling thread. (Links, hidden files and folders that cannot be opened: PrefixServicesTest.)
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/TestSupport.h"
#include "sys/FileSearch.h"
#include "sys/TextLines.h"

namespace fw::sys {

// Found by gtest through the enum's own namespace: results name the listing, not its bytes.
static void PrintTo(DirectoryListing listing, std::ostream* os) {
    *os << (listing == DirectoryListing::Fast ? "Fast" : listing == DirectoryListing::Compatible ? "Compatible" : "Automatic");
}

namespace {

struct Event {
    std::string what;  // folder + name of a match, or "<finish>"
    DWORD thread;
    bool operator==(const Event& o) const { return what == o.what && thread == o.thread; }
};
void PrintTo(const Event& e, std::ostream* os) { *os << e.what << " (thread " << e.thread << ")"; }

std::vector<Event> Search(FileSearch& search, const std::string& names, const std::string& locations) {
    std::vector<Event> events;
    search.SetOnMatch([&](const std::string& folder, const std::string& name) {
        events.push_back({folder + name, GetCurrentThreadId()});
    });
    search.SetOnFinish([&] { events.push_back({"<finish>", GetCurrentThreadId()}); });
    search.Execute(names, locations);
    return events;
}

// The order the search promises, written the plainest way.
void ExpectedWalk(const std::string& folder, const std::vector<std::string>& names, std::vector<Event>& out) {
    std::vector<std::string> subfolders;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((folder + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        std::string name = fd.cFileName;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (name != "." && name != "..") subfolders.push_back(folder + name + "\\");
        } else {
            for (const std::string& n : names) {
                if (EqualsIgnoreCase(n, name)) {
                    out.push_back({folder + name, GetCurrentThreadId()});
                    break;
                }
            }
        }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    for (const std::string& s : subfolders) ExpectedWalk(s, names, out);
}

void Touch(const std::string& path) { test::WriteBytes(path, ""); }

// Folders at random depths, wide and narrow, with a target here and there.
void MakeTree(const std::string& root, std::mt19937& rng, int depth, int& folders) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    int files = pick(6);
    for (int i = 0; i < files; ++i) Touch(root + "file" + std::to_string(i) + ".dat");
    if (pick(4) == 0) Touch(root + (pick(2) ? "ut2004.exe" : "UT2004.Exe"));
    if (pick(6) == 0) Touch(root + "notes.txt");
    int subfolders = depth >= 6 || folders > 400 ? 0 : pick(depth < 2 ? 7 : 4);
    for (int i = 0; i < subfolders; ++i) {
        std::string sub = root + (pick(2) ? "Sub" : "dir") + std::to_string(pick(100)) + "\\";
        if (CreateDirectoryA(sub.c_str(), nullptr)) {
            ++folders;
            MakeTree(sub, rng, depth + 1, folders);
        }
    }
}

class FileSearchListing : public ::testing::TestWithParam<DirectoryListing> {};

TEST_P(FileSearchListing, AnyNumberOfThreadsReportsInTheOrderOfAOneThreadWalk) {
    test::TempDir dir;
    std::mt19937 rng(2004);
    int folders = 0;
    test::MakeDirs(dir / "one");
    test::MakeDirs(dir / "two");
    MakeTree(dir / "one\\", rng, 0, folders);
    MakeTree(dir / "two\\", rng, 0, folders);

    // The second location without its backslash, and an empty item: both as a user might type.
    const std::string locations = dir / "two\\;" + dir / "one" + ";";
    std::vector<Event> expected;
    ExpectedWalk(dir / "two\\", {"ut2004.exe", "notes.txt"}, expected);
    ExpectedWalk(dir / "one\\", {"ut2004.exe", "notes.txt"}, expected);
    expected.push_back({"<finish>", GetCurrentThreadId()});
    ASSERT_GT(expected.size(), 20u) << "the tree is too small to show anything";

    for (unsigned threads : {1u, 2u, 3u, 4u}) {
        auto search = CreateFileSearch(threads, GetParam());
        EXPECT_EQ(Search(*search, "UT2004.EXE;notes.txt", locations), expected) << threads << " threads";
    }
    auto search = CreateFileSearch(0, GetParam());
    EXPECT_EQ(Search(*search, "UT2004.EXE;notes.txt", locations), expected) << "as many threads as processors";
    // The same object searches again from scratch.
    EXPECT_EQ(Search(*search, "UT2004.EXE;notes.txt", locations), expected) << "second search";
}

TEST_P(FileSearchListing, MasksAndEmptyOrMissingLocations) {
    test::TempDir dir;
    test::MakeDirs(dir / "a\\b");
    for (const char* f : {"a\\Game.INI", "a\\game.bak", "a\\b\\user.ini", "a\\b\\x.ini.txt", "a\\b\\i.ini"}) Touch(dir / f);
    auto search = CreateFileSearch(0, GetParam());
    const DWORD me = GetCurrentThreadId();

    EXPECT_EQ(Search(*search, "*.ini", dir / "a"),
              (std::vector<Event>{{dir / "a\\Game.INI", me}, {dir / "a\\b\\i.ini", me}, {dir / "a\\b\\user.ini", me},
                                  {"<finish>", me}}));
    EXPECT_EQ(Search(*search, "?.ini;game.*", dir / "a"),
              (std::vector<Event>{{dir / "a\\game.bak", me}, {dir / "a\\Game.INI", me}, {dir / "a\\b\\i.ini", me},
                                  {"<finish>", me}}));
    EXPECT_EQ(Search(*search, "ut2004.exe", ""), (std::vector<Event>{{"<finish>", me}}));
    EXPECT_EQ(Search(*search, "ut2004.exe", dir / "missing\\;" + dir / "a\\b"), (std::vector<Event>{{"<finish>", me}}));
    EXPECT_EQ(Search(*search, "", dir / "a"), (std::vector<Event>{{"<finish>", me}}));
}

INSTANTIATE_TEST_SUITE_P(Both, FileSearchListing,
                         ::testing::Values(DirectoryListing::Fast, DirectoryListing::Compatible),
                         [](const ::testing::TestParamInfo<DirectoryListing>& info) {
                             return ::testing::PrintToString(info.param);
                         });

// Windows before 7 refuses the fast listing outright: a search there would find nothing.
TEST(FileSearch, FastListingOnlyFromWindowsSeven) {
    struct Case {
        unsigned long major, minor;
        DirectoryListing expected;
    };
    const Case cases[] = {
        {5, 1, DirectoryListing::Compatible},  // XP
        {5, 2, DirectoryListing::Compatible},  // XP x64, Server 2003
        {6, 0, DirectoryListing::Compatible},  // Vista
        {6, 1, DirectoryListing::Fast},        // 7
        {6, 2, DirectoryListing::Fast},        // 8, and what 8.1 on report without a manifest
        {10, 0, DirectoryListing::Fast},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detail::ListingForVersion(c.major, c.minor), c.expected) << c.major << "." << c.minor;
    }
}

}  // namespace
}  // namespace fw::sys
