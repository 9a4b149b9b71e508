// "Find UT 2004 Demo !" on a prefix of its own: D: and E: are the fixed drives, F: an optical
// drive (drives-setup.sh). The game's registry entry is set through the real registry.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Unit1.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"

namespace fw {
namespace {

// Presses Button1 on TForm1 and checks how a game is located, first by the command stored in the
// registry, otherwise by a search of the fixed drives. A test lays out files with Put, may write
// the command with SetGameCommand, and must call FormCreate before Button1Click. The outcome is
// read back from the status label, the path box, the form's state and the ini file. SpySearch sits
// between form and real search, so a test can tell which of the two ways was taken. Drives and
// registry outlive a test, so the fixture clears them both before and after.
const char kCommandKey[] = "UT2004.Link\\Shell\\open\\command";

void SetGameCommand(const std::string& value) {
    HKEY key = nullptr;
    // ASSERT_EQ leaves only this helper when it fails; the calling test records the failure and
    // runs on without the command.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, kCommandKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // A null value name writes the key's default value. The byte count takes in the terminating
    // null, so a 4-character command is stored as 5 bytes.
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

// Removes the whole branch above kCommandKey, not just its last key. The result is ignored because
// the branch is often absent, as in a first SetUp.
void DeleteGameCommand() { RegDeleteTreeA(HKEY_CLASSES_ROOT, "UT2004.Link"); }

// The path must contain a backslash, since what stands before the last one is made as the folder:
// "D:\Backup\UT2004.exe" makes "D:\Backup".
void Put(const std::string& path) {
    test::MakeDirs(path.substr(0, path.rfind('\\')));
    test::WriteBytes(path, "x");
}

// Deletes what is in the root but keeps the root itself. The argument must end in a backslash,
// because "*" and the found names are appended to it directly.
void EmptyDrive(const char* root) {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((std::string(root) + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = fd.cFileName;
        // These two entries name the folder itself and its parent; passing them to RemoveTree
        // would delete more than was listed.
        if (name == "." || name == "..") continue;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            test::RemoveTree(root + name);
        } else {
            DeleteFileA((root + name).c_str());
        }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
}

// Passes the search on to the real one, noting what it was asked and what the window showed
// when it began.
class SpySearch : public sys::FileSearch {
public:
    SpySearch(sys::FileSearch& real, test::NullHost& host) : real_(real), host_(host) {}
    // The form sets its callbacks on the spy, so they are handed to the real search before it
    // runs; without that the form would hear of no match and no finish.
    void Execute(const std::string& names, const std::string& locations) override {
        ++runs;
        this->names = names;
        this->locations = locations;
        // Read before the real search starts, because its outcome replaces the caption.
        if (form != nullptr) captionAtStart = form->Label4.Caption();
        repaintsAtStart = host_.repaints;
        real_.SetOnMatch(onMatch_);
        real_.SetOnFinish(onFinish_);
        real_.Execute(names, locations);
    }
    // Not owned. SetUp points it at the fixture's form, so in tests that build their own TForm1
    // the noted caption is still that of the fixture's unstarted form.
    const TForm1* form = nullptr;  // the window whose status is noted
    int runs = 0;
    std::string names, locations, captionAtStart;
    int repaintsAtStart = 0;

private:
    sys::FileSearch& real_;
    test::NullHost& host_;
};

class Locate : public testing::Test {
protected:
    void SetUp() override {
        for (const char* root : {"D:\\", "E:\\", "F:\\"}) EmptyDrive(root);
        DeleteGameCommand();
        // The spy has to be in place before the form is built from services.
        services.fileSearch = &spy;
        form = std::make_unique<TForm1>(services);
        spy.form = form.get();
    }
    void TearDown() override {
        DeleteGameCommand();
        for (const char* root : {"D:\\", "E:\\", "F:\\"}) EmptyDrive(root);
    }
    // Starts the window and records every status text it shows from then on.
    void Start() {
        // FormCreate runs before the recorder is attached, so the start-up text is not in
        // captions.
        form->FormCreate();
        form->Label4.viewChanged = [this] {
            // Moving the label notifies too; only new texts count.
            if (captions.empty() || captions.back() != form->Label4.Caption()) captions.push_back(form->Label4.Caption());
        };
    }
    // The default "?" tells a missing entry from an empty one: a test that expects "" also proves
    // that Path is present in the file.
    std::string StoredGamePath() {
        return sys::IniFile(ts.exeFolder / "Framewright.ini").ReadString("ExePath", "Path", "?");
    }

    test::TempWorkingFolder work;
    test::TestServices ts;
    // Bound to the real search taken from ts. The services member below is a separate copy, so
    // putting the spy there does not make the spy call itself.
    SpySearch spy{*ts.Get().fileSearch, ts.host};
    sys::Services services = ts.Get();
    std::unique_ptr<TForm1> form;
    std::vector<std::string> captions;
};

// The semicolon follows each root, the last one too. The drive search later receives this same
// string as its locations.
TEST_F(Locate, FixedDrivesAreTheRootsOfTheFixedDrivesOnly) {
    Start();
    EXPECT_EQ(form->state.FixedDrives, "D:\\;E:\\;");
}

TEST_F(Locate, RegistryEntryLocatesTheGame) {
    struct Case {
        const char* value;
        const char* box;
        const char* name;
    };
    // With an argument after the path, the box and FoundName keep the space before "%1", while the
    // path read back from the ini file has none.
    const Case cases[] = {
        {"D:\\Games\\UT2004\\System\\UT2004.exe \"%1\"", "D:\\Games\\UT2004\\System\\UT2004.exe ", "UT2004.exe "},
        {"D:\\Games\\UT2004\\System\\UT2004.exe", "D:\\Games\\UT2004\\System\\UT2004.exe", "UT2004.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The files are laid out again for each case because the previous press removed both logs.
        Put("D:\\Games\\UT2004\\System\\UT2004.exe");
        Put("D:\\Games\\UT2004\\Benchmark\\benchmark.log");
        Put("D:\\Games\\UT2004\\Benchmark\\lowframerate.log");
        SetGameCommand(c.value);
        DeleteFileA((ts.exeFolder / "Framewright.ini").c_str());  // each case starts afresh
        TForm1 f(services);
        f.FormCreate();
        f.Button1Click();

        EXPECT_EQ(f.ut04demopath.Text(), c.box);
        EXPECT_EQ(f.state.FoundName, c.name);
        // Found through the registry, the folder has no trailing backslash; found by the drive
        // search, it has one. Game.root ends in a backslash either way.
        EXPECT_EQ(f.state.FoundFolder, "D:\\Games\\UT2004\\System");
        EXPECT_EQ(f.state.Game.root, "D:\\Games\\UT2004\\");
        EXPECT_EQ(f.state.Game.system, "D:\\Games\\UT2004\\System\\");
        EXPECT_EQ(f.state.Game.stuff, "D:\\Games\\UT2004\\Benchmark\\Stuff\\");
        EXPECT_EQ(f.Label4.Caption(), kStatusFound);
        EXPECT_EQ(f.Label4.Left(), 37);
        EXPECT_TRUE(f.RzButton2.Enabled());
        EXPECT_EQ(StoredGamePath(), "D:\\Games\\UT2004\\System\\UT2004.exe");  // stored at once
        EXPECT_FALSE(test::Exists("D:\\Games\\UT2004\\Benchmark\\benchmark.log"));
        EXPECT_FALSE(test::Exists("D:\\Games\\UT2004\\Benchmark\\lowframerate.log"));
        f.FormClose();
    }
    EXPECT_EQ(spy.runs, 0);
}

TEST_F(Locate, RegistryPathThatCannotBeUsedIsReportedAndEndsThePress) {
    const char* const values[] = {
        "D:\\Moved\\System\\UT2004.exe \"%1\"",                   // folder gone
        "D:\\Games\\UT2004\\System\\UT2004.exe.bak",              // no such file
        "\"D:\\Games\\UT2004\\System\\UT2004.exe\" \"%1\"",       // quoted
    };
    Put("D:\\Games\\UT2004\\System\\UT2004.exe");
    for (const char* value : values) {
        SCOPED_TRACE(value);
        // The message box is shared by the cases, so old texts must go for the count of one to
        // hold in each.
        ts.messageBox.texts.clear();
        SetGameCommand(value);
        DeleteFileA((ts.exeFolder / "Framewright.ini").c_str());  // each case starts afresh
        TForm1 f(services);
        f.FormCreate();
        f.Button1Click();

        const std::string box = f.ut04demopath.Text();
        EXPECT_NE(box, "");
        ASSERT_EQ(ts.messageBox.texts.size(), 1u);
        EXPECT_NE(ts.messageBox.texts[0].find(box), std::string::npos) << ts.messageBox.texts[0];
        // Nothing searches after the message: no game is known.
        EXPECT_EQ(f.Label4.Caption(), "We don't found it!  Please install UT 2004 Demo!  NOT Ready to bench!");
        EXPECT_EQ(f.Label4.Left(), 8);
        EXPECT_FALSE(f.RzButton2.Enabled());
        EXPECT_EQ(f.state.Game.root, "");
        EXPECT_EQ(f.state.FoundFolder, "");
        EXPECT_EQ(StoredGamePath(), "");
        f.FormClose();
    }
    EXPECT_EQ(spy.runs, 0);
}

TEST_F(Locate, UnusableRegistryPathLeavesAKnownGameReady) {
    Put("D:\\Games\\UT2004\\System\\UT2004.exe");
    // Written before FormCreate, which takes the known game from it.
    test::WriteBytes(ts.exeFolder / "Framewright.ini",
                     "[ExePath]\r\nPath=D:\\Games\\UT2004\\System\\UT2004.exe\r\n");
    SetGameCommand("D:\\Moved\\System\\UT2004.exe \"%1\"");
    TForm1 f(services);
    f.FormCreate();
    // Disabled by hand so that the later check proves the press enabled it again.
    f.RzButton2.SetEnabled(false);
    f.Button1Click();
    ASSERT_EQ(ts.messageBox.texts.size(), 1u);
    EXPECT_EQ(f.Label4.Caption(), " *** We found it !  Step two: set the parameters && bench ! ***");
    EXPECT_EQ(f.Label4.Left(), 37);
    EXPECT_TRUE(f.RzButton2.Enabled());
    EXPECT_EQ(f.state.Game.root, "D:\\Games\\UT2004\\");
    f.FormClose();
    EXPECT_EQ(spy.runs, 0);
}

// Windows finds the file in either letter case, yet "ut2004.exe" in the command is not accepted as
// the game's name, and the press goes on to one drive search.
TEST_F(Locate, RegistryNameInAnotherLetterCaseLeadsToTheDriveSearch) {
    Put("D:\\Games\\UT2004\\System\\UT2004.exe");
    SetGameCommand("D:\\Games\\UT2004\\System\\ut2004.exe \"%1\"");
    Start();
    form->Button1Click();
    EXPECT_EQ(spy.runs, 1);
    EXPECT_EQ(form->state.FoundFolder, "D:\\Games\\UT2004\\System\\");
    EXPECT_EQ(form->state.Game.root, "D:\\Games\\UT2004\\");
}

TEST_F(Locate, DriveSearchLastMatchWins) {
    Put("D:\\Games\\UT2004\\System\\UT2004.exe");
    Put("E:\\UT2004\\System\\UT2004.exe");
    Put("E:\\UT2004\\System\\Old\\System\\ut2004.exe");  // below the folder's own match: reported later
    Put("E:\\UT2004\\System\\Old\\Benchmark\\benchmark.log");
    Put("F:\\UT2004\\System\\UT2004.exe");  // not a fixed drive
    Start();
    form->Button1Click();

    EXPECT_EQ(spy.names, "ut2004.exe");
    EXPECT_EQ(spy.locations, "D:\\;E:\\;");
    EXPECT_EQ(spy.captionAtStart, kStatusSearching);
    // At least one repaint must precede the search, or the searching status might not be visible
    // while it runs.
    EXPECT_GE(spy.repaintsAtStart, 1);

    EXPECT_EQ(form->state.FoundName, "ut2004.exe");
    EXPECT_EQ(form->state.FoundFolder, "E:\\UT2004\\System\\Old\\System\\");
    EXPECT_EQ(form->state.Game.root, "E:\\UT2004\\System\\Old\\");
    EXPECT_EQ(form->state.Game.system, "E:\\UT2004\\System\\Old\\System\\");
    EXPECT_EQ(form->state.Game.stuff, "E:\\UT2004\\System\\Old\\Benchmark\\Stuff\\");
    // Exactly two texts in a row: several matches still lead to a single change to the found
    // status.
    EXPECT_EQ(captions, (std::vector<std::string>{kStatusSearching, kStatusFound}));
    EXPECT_EQ(form->Label4.Left(), 37);
    EXPECT_TRUE(form->RzButton2.Enabled());
    EXPECT_FALSE(test::Exists("E:\\UT2004\\System\\Old\\Benchmark\\benchmark.log"));

    // Remembered like a game the registry names.
    EXPECT_EQ(form->ut04demopath.Text(), "E:\\UT2004\\System\\Old\\System\\ut2004.exe");
    EXPECT_EQ(StoredGamePath(), "E:\\UT2004\\System\\Old\\System\\ut2004.exe");
}

// The game folder is the found folder less its last 7 characters, the length of "System\", without
// checking what they are. "D:\Backup\" has 10, which leaves "D:\"; "E:\" has only 3, which leaves
// an empty root and the relative system folder "System\".
TEST_F(Locate, DriveSearchCutsTheFolderWhateverItsName) {
    struct Case {
        const char* file;
        const char* gameDir;
    };
    const Case cases[] = {
        {"D:\\Backup\\UT2004.exe", "D:\\"},
        {"E:\\UT2004.exe", ""},  // a drive root is shorter than the cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Both drives are emptied so that the file of the case before cannot be matched again.
        EmptyDrive("D:\\");
        EmptyDrive("E:\\");
        Put(c.file);
        DeleteFileA((ts.exeFolder / "Framewright.ini").c_str());  // each case starts afresh
        TForm1 f(services);
        f.FormCreate();
        f.Button1Click();
        EXPECT_EQ(f.state.Game.root, c.gameDir);
        EXPECT_EQ(f.state.Game.system, std::string(c.gameDir) + "System\\");
        EXPECT_EQ(f.Label4.Caption(), kStatusFound);
        EXPECT_EQ(f.ut04demopath.Text(), c.file);
        f.FormClose();
    }
}

TEST_F(Locate, DriveSearchFindingNothingLeavesTheWindowAsItWas) {
    // The only copy lies on the optical drive, which is not among the searched roots.
    Put("F:\\UT2004\\System\\UT2004.exe");
    Start();
    form->Button1Click();
    EXPECT_EQ(spy.runs, 1);
    EXPECT_EQ(captions, (std::vector<std::string>{kStatusSearching, kStatusNotFound}));
    EXPECT_EQ(form->Label4.Left(), 8);
    EXPECT_FALSE(form->RzButton2.Enabled());
    EXPECT_EQ(form->state.Game.root, "");
    EXPECT_EQ(StoredGamePath(), "");
}

TEST_F(Locate, DriveSearchFindingNothingKeepsAnEarlierLocation) {
    // No such folder exists, since SetUp emptied D:, but start-up accepts the stored path
    // unchecked. With no registry command, the press goes to the drive search.
    test::WriteBytes(ts.exeFolder / "Framewright.ini", "[ExePath]\r\nPath=D:\\Gone\\System\\UT2004.exe\r\n");
    Start();
    form->Button1Click();
    EXPECT_EQ(form->Label4.Caption(), kStatusNotFound);
    // The same status text stands at 8 when no game is known; here the label keeps the place it
    // has for a known one.
    EXPECT_EQ(form->Label4.Left(), 37);
    EXPECT_TRUE(form->RzButton2.Enabled());
    EXPECT_EQ(form->state.Game.root, "D:\\Gone\\");
    EXPECT_EQ(form->ut04demopath.Text(), "D:\\Gone\\System\\UT2004.exe");
}

}  // namespace
}  // namespace fw
