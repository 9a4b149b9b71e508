// Drive list, registry and file search on a prefix set up by prefix-setup.sh: drives D: (fixed),
// E: (floppy) and F: (CD), registry entries made with "wine reg add", and a search tree on D:
// with hidden, system and read-only files, Unix links and a folder that cannot be opened.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "sys/Drives.h"
#include "sys/FileSearch.h"
#include "sys/Registry.h"

namespace fw::sys {
namespace {

TEST(Drives, ListsEveryDriveWithItsKind) {
    auto drives = CreateDrives();
    EXPECT_EQ(drives->LogicalDriveStrings(), std::string("C:\\\0D:\\\0E:\\\0F:\\\0", 16));
    EXPECT_EQ(drives->DriveType("C:\\"), kDriveFixed);
    EXPECT_EQ(drives->DriveType("D:\\"), kDriveFixed);
    EXPECT_EQ(drives->DriveType("E:\\"), static_cast<unsigned>(DRIVE_REMOVABLE));
    EXPECT_EQ(drives->DriveType("F:\\"), static_cast<unsigned>(DRIVE_CDROM));
    EXPECT_EQ(drives->DriveType("Q:\\"), static_cast<unsigned>(DRIVE_NO_ROOT_DIR));
}

TEST(Registry, ReadsTheDefaultValueAndCreatesNothing) {
    auto registry = CreateRegistry();
    const std::string expected = "\"C:\\Game Dir\\System\\UT2004.exe\" \"%1\"";
    EXPECT_EQ(registry->ReadDefaultValue(RootKey::ClassesRoot, "\\UT2004.Link\\Shell\\open\\command"), expected);
    EXPECT_EQ(registry->ReadDefaultValue(RootKey::ClassesRoot, "UT2004.Link\\Shell\\open\\command"), expected);
    EXPECT_EQ(registry->ReadDefaultValue(RootKey::ClassesRoot, "\\FwTest.NoDefault\\Shell"), std::nullopt);
    EXPECT_EQ(registry->ReadDefaultValue(RootKey::ClassesRoot, "\\FwTest.Missing\\Shell\\open\\command"), std::nullopt);

    HKEY key = nullptr;
    EXPECT_NE(RegOpenKeyExA(HKEY_CLASSES_ROOT, "FwTest.Missing", 0, KEY_READ, &key), ERROR_SUCCESS);
    if (key != nullptr) RegCloseKey(key);
}

struct Match {
    std::string folder, name;
    bool operator==(const Match& o) const { return folder == o.folder && name == o.name; }
};
void PrintTo(const Match& m, std::ostream* os) { *os << m.folder << m.name; }

std::vector<Match> Search(FileSearch& search, const std::string& names, const std::string& locations) {
    std::vector<Match> matches;
    int finished = 0;
    search.SetOnMatch([&](const std::string& folder, const std::string& name) {
        EXPECT_EQ(finished, 0);
        matches.push_back({folder, name});
    });
    search.SetOnFinish([&] { ++finished; });
    search.Execute(names, locations);
    EXPECT_EQ(finished, 1);
    return matches;
}

TEST(FileSearch, WalksDepthFirstPastLinksAndFoldersThatCannotBeOpened) {
    ASSERT_TRUE(SetFileAttributesA("D:\\Beta\\zz-hidden\\ut2004.exe", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    // The fixture is what it claims to be.
    EXPECT_EQ(GetFileAttributesA("D:\\Beta\\zz-hidden\\ut2004.exe") & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    EXPECT_TRUE(GetFileAttributesA("D:\\Beta\\ut2004.exe") & FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(GetFileAttributesA("D:\\Beta\\loop") & FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_TRUE(GetFileAttributesA("D:\\Beta\\outside") & FILE_ATTRIBUTE_REPARSE_POINT);
    WIN32_FIND_DATAA fd;
    EXPECT_EQ(FindFirstFileA("D:\\star*\\*", &fd), INVALID_HANDLE_VALUE) << "this folder should not open";

    const std::vector<Match> expected = {
        {"D:\\", "ut2004.exe"},
        {"D:\\Alpha\\", "UT2004.EXE"},
        {"D:\\Alpha\\Deep\\More\\", "ut2004.exe"},
        {"D:\\Beta\\", "ut2004.exe"},  // the folder's own match before its subfolders
        {"D:\\Beta\\a-first\\", "ut2004.exe"},
        {"D:\\Beta\\zz-hidden\\", "ut2004.exe"},
        {"D:\\Delta\\ut2004.exe\\", "ut2004.exe"},  // a folder of that name is entered, not matched
        {"C:\\searchtree\\", "ut2004.exe"},
        {"C:\\searchtree\\sub\\", "UT2004.exe"},
    };
    for (DirectoryListing listing : {DirectoryListing::Fast, DirectoryListing::Compatible}) {
        for (unsigned threads : {1u, 2u, 4u}) {
            auto search = CreateFileSearch(threads, listing);
            EXPECT_EQ(Search(*search, "ut2004.exe", "D:\\;C:\\searchtree"), expected)
                << threads << " threads, " << (listing == DirectoryListing::Fast ? "fast" : "compatible") << " listing";
        }
    }
}

}  // namespace
}  // namespace fw::sys
