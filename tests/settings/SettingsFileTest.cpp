// The settings file through the form's start-up and close: a new file's exact bytes, how each
// stored entry reaches the controls, what a close writes back, and a file that cannot be written.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"
#include "sys/Files.h"
#include "sys/Paths.h"

namespace fw {
namespace {

using Edits = std::vector<std::pair<std::string, std::string>>;

// Raw string literals hold bare line feeds, while the settings file ends its lines with CR LF. The
// input must hold no carriage returns, or they would be doubled.
std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// In a raw string backslashes stand for themselves, so the results path really holds two after
// "Default...". B1 to B5 are items 0 to 4 of the demo list and F1 to F5 items 5 to 9. "Path="
// occurs in four sections, so an edit of one has to include its section header or its value.
const std::string kNewFile = Crlf(R"([ExePath]
Path=

[Demo]
B1=0
B2=0
B3=0
B4=0
B5=0
F1=0
F2=0
F3=0
F4=0
F5=0

[Render]
Render=Direct3D

[Detail Level]
Detail=Maximum

[Custom Ini File Path]
Path=

[Custom Demo Path]
Path=

[Custom Demo Check]
Check=False

[Resolution]
640=0
800=0
1024=0
1280=0
1600=0

[Results Path]
Path=Default...\\UT2004Demo\Benchmark\Results
)");

// The new file with each `from` (which must occur once) replaced by its `to`.
std::string NewFileWith(const Edits& edits) {
    // Edits are applied one after another, each to the result of those before it, so `from` must
    // be unique at its turn and not just in the new file.
    std::string bytes = kNewFile;
    for (const auto& [from, to] : edits) {
        const size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // When `from` is missing, `at + 1` wraps round to 0 and the second search finds nothing
        // either, so only the check above fails.
        EXPECT_EQ(bytes.find(from, at + 1), std::string::npos) << from;
        // Replacing at npos would throw and hide the failure already noted.
        if (at != std::string::npos) bytes.replace(at, from.size(), to);
    }
    return bytes;
}

TEST(SettingsFile, FirstStartCreatesTheNewFileBesideTheExecutableAndShowsItsChoices) {
    test::TempWorkingFolder work;
    // The working folder gets two logs of its own. Neither start-up nor close may touch them, nor
    // put the settings file there instead of beside the executable.
    test::MakeDirs(work.dir / "Benchmark");
    test::WriteBytes(work.dir / "Benchmark\\benchmark.log", "x");
    test::WriteBytes(work.dir / "Benchmark\\lowframerate.log", "x");
    test::TempDir unrelated;

    test::TestServices ts;
    TForm1 form(ts.Get());
    form.FormCreate();

    const std::string path = ts.exeFolder / "Framewright.ini";
    // An empty difference means equal bytes; otherwise the text shows in the failure.
    EXPECT_EQ(test::FirstDifference(kNewFile, test::ReadBytes(path)), "");
    EXPECT_FALSE(test::Exists(work.dir / "Framewright.ini"));

    EXPECT_EQ(form.render.ItemIndex(), 0);
    EXPECT_EQ(form.detailgroup.ItemIndex(), 0);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(form.detailgroup.ItemEnabled(i)) << i;
    for (size_t i = 0; i < 10; ++i) EXPECT_FALSE(form.demolist.Checked(i)) << i;
    for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(form.res.Checked(i)) << i;
    EXPECT_EQ(form.ut04demopath.Text(), "");
    EXPECT_EQ(form.custedit.Text(), "");
    EXPECT_EQ(form.demoedit.Text(), "");
    EXPECT_FALSE(form.custompipa.Checked());
    EXPECT_EQ(form.resultspathedit.Text(), "Default...\\\\UT2004Demo\\Benchmark\\Results");
    // The length guards the doubled backslash: 10 characters for "Default...", 2 backslashes and
    // 28 for the rest make 40.
    EXPECT_EQ(form.resultspathedit.Text().size(), 40u);
    EXPECT_EQ(form.Label4.Caption(), kStatusStepOne);
    EXPECT_EQ(form.Label4.Left(), 8);
    EXPECT_FALSE(form.RzButton2.Enabled());
    EXPECT_EQ(form.state.Game.root, "");

    // A close writes the same values back: the file stays as it was.
    form.FormClose();
    EXPECT_EQ(test::FirstDifference(kNewFile, test::ReadBytes(path)), "");
    EXPECT_TRUE(test::Exists(work.dir / "Benchmark\\benchmark.log"));
    EXPECT_TRUE(test::Exists(work.dir / "Benchmark\\lowframerate.log"));
    EXPECT_TRUE(ts.messageBox.texts.empty());
}

// `stored` and `afterClose` are both edits of the new file, not of each other: an entry that
// `afterClose` leaves out is expected to hold the new file's value. An empty `check` or `user` is
// skipped.
struct StartupCase {
    const char* name;
    Edits stored;                                 // the file at start-up
    std::function<void(const TForm1&)> check;     // the controls after start-up
    std::function<void(TForm1&)> user;            // the user's changes before the close
    Edits afterClose;                             // the file after the close
};

// Each case pairs a stored file with the controls it gives and the file a close leaves. In the
// last one a missing results section reads as empty, not as the default text, and the close writes
// the section again with an empty path.
const StartupCase kStartupCases[] = {
    {"DemoTickedByAnyNumberResolutionOnlyByOne",
     {{"B1=0", "B1=2"}, {"640=0", "640=2"}, {"800=0", "800=1"}},
     [](const TForm1& f) {
         // B1=2 ticks its demo and is written back as 1. 640=2 does not tick its resolution and so
         // returns to 0, which is why `afterClose` does not mention it.
         EXPECT_TRUE(f.demolist.Checked(0));
         EXPECT_FALSE(f.demolist.Checked(1));
         EXPECT_FALSE(f.res.Checked(0));
         EXPECT_TRUE(f.res.Checked(1));
     },
     [](TForm1& f) { f.res.UserSetChecked(4, true); },
     {{"B1=0", "B1=1"}, {"800=0", "800=1"}, {"1600=0", "1600=1"}}},

    {"UnmatchedRendererAndDetailSelectNothingAndStay",
     {{"Render=Direct3D", "Render=opengl"}, {"Detail=Maximum", "Detail=maximum"}},
     [](const TForm1& f) {
         // Names are matched with their case, so "opengl" and "maximum" select nothing (-1). With
         // nothing selected, the close keeps the stored text instead of writing a default over it.
         EXPECT_EQ(f.render.ItemIndex(), -1);
         EXPECT_EQ(f.detailgroup.ItemIndex(), -1);
     },
     nullptr,
     {{"Render=Direct3D", "Render=opengl"}, {"Detail=Maximum", "Detail=maximum"}}},

    {"UserChoiceReplacesUnmatchedRenderer",
     {{"Render=Direct3D", "Render=opengl"}},
     nullptr,
     [](TForm1& f) { f.render.UserSetItemIndex(1); },
     {{"Render=Direct3D", "Render=OpenGL"}}},

    {"SoftwareLeavesOnlyMaximumEnabledYetSelectsStoredCustom",
     {{"Render=Direct3D", "Render=Software"},
      {"Detail=Maximum", "Detail=Custom"},
      {"[Custom Ini File Path]\r\nPath=", "[Custom Ini File Path]\r\nPath=C:\\My Ini\\fast.ini"}},
     [](const TForm1& f) {
         // The stored level is selected although Software has disabled its item. Custom therefore
         // counts as chosen, and the path typed later is written at the close.
         EXPECT_EQ(f.render.ItemIndex(), 2);
         EXPECT_TRUE(f.detailgroup.ItemEnabled(0));
         for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(f.detailgroup.ItemEnabled(i)) << i;
         EXPECT_EQ(f.detailgroup.ItemIndex(), 3);
         EXPECT_EQ(f.custedit.Text(), "C:\\My Ini\\fast.ini");
     },
     [](TForm1& f) { f.custedit.UserSetText("C:\\other.ini"); },
     {{"Render=Direct3D", "Render=Software"},
      {"Detail=Maximum", "Detail=Custom"},
      {"[Custom Ini File Path]\r\nPath=", "[Custom Ini File Path]\r\nPath=C:\\other.ini"}}},

    {"CustomPathKeptWhenAnotherLevelIsChosen",
     {{"Detail=Maximum", "Detail=Custom"},
      {"[Custom Ini File Path]\r\nPath=", "[Custom Ini File Path]\r\nPath=C:\\fast.ini"}},
     nullptr,
     [](TForm1& f) {
         // The order matters: once Maximum is chosen, the text typed into the custom box is no
         // longer written, and the file keeps the earlier path while Detail goes back to Maximum.
         f.detailgroup.UserSetItemIndex(0);
         f.custedit.UserSetText("C:\\other.ini");
     },
     {{"[Custom Ini File Path]\r\nPath=", "[Custom Ini File Path]\r\nPath=C:\\fast.ini"}}},

    {"CheckTrueWithoutDemoPathTicksButClosesAsFalse",
     {{"Check=False", "Check=True"}},
     [](const TForm1& f) {
         // The tick is shown as stored, but without a demo path the close writes False, so the
         // empty `afterClose` means exactly the new file.
         EXPECT_TRUE(f.custompipa.Checked());
         EXPECT_EQ(f.demoedit.Text(), "");
     },
     nullptr,
     {}},

    {"DemoPathWithCheckFalseShowsPathUnticked",
     {{"[Custom Demo Path]\r\nPath=", "[Custom Demo Path]\r\nPath=C:\\demos\\a.ut2"}},
     [](const TForm1& f) {
         // The path is shown and kept even though the box is unticked and its edit field disabled.
         EXPECT_EQ(f.demoedit.Text(), "C:\\demos\\a.ut2");
         EXPECT_FALSE(f.demoedit.Enabled());
         EXPECT_FALSE(f.custompipa.Checked());
     },
     nullptr,
     {{"[Custom Demo Path]\r\nPath=", "[Custom Demo Path]\r\nPath=C:\\demos\\a.ut2"}}},

    {"DemoPathWithCheckTrueStaysTicked",
     {{"[Custom Demo Path]\r\nPath=", "[Custom Demo Path]\r\nPath=C:\\demos\\a.ut2"}, {"Check=False", "Check=True"}},
     [](const TForm1& f) { EXPECT_TRUE(f.custompipa.Checked()); },
     nullptr,
     {{"[Custom Demo Path]\r\nPath=", "[Custom Demo Path]\r\nPath=C:\\demos\\a.ut2"}, {"Check=False", "Check=True"}}},

    {"MissingResultsSectionStartsEmptyAndComesBackEmpty",
     {{"\r\n[Results Path]\r\nPath=Default...\\\\UT2004Demo\\Benchmark\\Results\r\n", ""}},
     [](const TForm1& f) { EXPECT_EQ(f.resultspathedit.Text(), ""); },
     nullptr,
     {{"Path=Default...\\\\UT2004Demo\\Benchmark\\Results", "Path="}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartupCase. Failures then name the case instead of dumping its bytes.
void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }

class StartupCases : public testing::TestWithParam<StartupCase> {};

TEST_P(StartupCases, ControlsAfterStartAndFileAfterClose) {
    const StartupCase& c = GetParam();
    test::TempWorkingFolder work;
    test::TestServices ts;
    const std::string path = ts.exeFolder / "Framewright.ini";
    // The file must be in place before FormCreate, which reads it and would otherwise write a new
    // one.
    test::WriteBytes(path, NewFileWith(c.stored));

    TForm1 form(ts.Get());
    form.FormCreate();
    // Calling an empty std::function throws, hence the tests before both calls.
    if (c.check) c.check(form);
    if (c.user) c.user(form);
    form.FormClose();

    // Compares the whole file, so an entry that the case does not mention is checked too.
    EXPECT_EQ(test::FirstDifference(NewFileWith(c.afterClose), test::ReadBytes(path)), "");
}

// The case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(SettingsFile, StartupCases, testing::ValuesIn(kStartupCases),
                         [](const testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

TEST(SettingsFile, UnwritableNewFileStillGivesDefaultsAndOneMessage) {
    test::TempWorkingFolder work;
    test::TestServices ts;
    sys::Services services = ts.Get();
    // The folder is never created, so every write of the settings file fails.
    services.exeFolder = ts.exeFolder / "no such folder\\";

    TForm1 form(services);
    form.FormCreate();

    ASSERT_EQ(ts.messageBox.texts.size(), 1u);
    const std::string& text = ts.messageBox.texts[0];
    EXPECT_EQ(text.rfind(settings::kWriteFailedMessage, 0), 0u) << text;
    EXPECT_NE(text.find(services.exeFolder + "Framewright.ini"), std::string::npos) << text;
    // The file name takes 15 of the 20 characters, so the text must hold at least 6 more, which
    // leaves room for the system's reason.
    EXPECT_GT(text.size(), std::string(settings::kWriteFailedMessage).size() + services.exeFolder.size() + 20) << text;

    // Every start-up step is done, with a new file's choices.
    EXPECT_EQ(form.render.ItemIndex(), 0);
    EXPECT_EQ(form.detailgroup.ItemIndex(), 0);
    EXPECT_EQ(form.resultspathedit.Text(), settings::kResultsPathMarker);
    EXPECT_EQ(form.Label4.Caption(), kStatusStepOne);
    EXPECT_EQ(form.state.BotCount, "32");
    EXPECT_NE(form.state.FixedDrives, "");

    form.demolist.UserSetChecked(0, true);
    form.FormClose();
    // The close has a change to write and fails as the start-up did, yet the count stays at one:
    // the user is not told twice.
    EXPECT_EQ(ts.messageBox.texts.size(), 1u);
}

TEST(SettingsFile, FileLockedAtCloseIsToldOnceAndKept) {
    test::TempWorkingFolder work;
    test::TestServices ts;
    const std::string path = ts.exeFolder / "Framewright.ini";
    const std::string stored = NewFileWith({{"F5=0", "F5=1"}});
    test::WriteBytes(path, stored);

    TForm1 form(ts.Get());
    form.FormCreate();
    // F5 is the tenth demo, item 9. The lock is taken only after this point, so that start-up can
    // still read the file.
    EXPECT_TRUE(form.demolist.Checked(9));

    // Another program holds the file open without sharing it.
    HANDLE lock = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    // Gives the close something new to write, so that keeping the old bytes is a real result.
    form.demolist.UserSetChecked(0, true);
    form.FormClose();
    // The handle shares nothing, so it must be closed before the file can be read back below.
    CloseHandle(lock);

    ASSERT_EQ(ts.messageBox.texts.size(), 1u);
    EXPECT_NE(ts.messageBox.texts[0].find(path), std::string::npos) << ts.messageBox.texts[0];
    EXPECT_EQ(test::ReadBytes(path), stored);
}

// Beside a program in a folder that the code page cannot name and that has no short name: the
// file is read and written there; a path in the code page is read by its own letters; a path
// the 8-bit file cannot hold is told once at close and its entry keeps what it held.
TEST(SettingsFile, BesideAProgramInAFolderWithoutAShortNameItIsKeptAndTellsWhatItCannotHold) {
    if (GetACP() != 1252) GTEST_SKIP() << "the stored bytes are written for code page 1252, not " << GetACP();
    test::TempWorkingFolder work;
    test::NoShortNames none;
    test::TestServices ts;
    sys::Services services = ts.Get();
    services.exeFolder = ts.exeFolder / u8"\u041F\u0440\u043E\u0433\u0440\u0430\u043C\u043C\u044B\\";
    const std::string results = services.exeFolder + u8"\u0418\u0442\u043E\u0433\u0438\\";
    // The results folder lies inside the program's folder, so the order of the list matters:
    // CreateDirectoryW makes one level at a time.
    for (const std::string& folder : {services.exeFolder, results}) {
        ASSERT_TRUE(CreateDirectoryW(sys::WidePath(folder).c_str(), nullptr));
    }
    const std::string path = services.exeFolder + "Framewright.ini";
    // \xE9 is the single byte for é in code page 1252; the form must show it as the UTF-8 letter.
    const std::string stored = NewFileWith({{"[Custom Demo Path]\r\nPath=", "[Custom Demo Path]\r\nPath=C:\\caf\xE9.dem"},
                                            {"Path=Default...\\\\UT2004Demo\\Benchmark\\Results", "Path=C:\\Old\\"}});
    ASSERT_TRUE(sys::WriteFileReplacing(path, stored).ok());

    TForm1 form(services);
    form.FormCreate();
    EXPECT_EQ(form.demoedit.Text(), u8"C:\\caf\u00E9.dem");
    EXPECT_EQ(form.resultspathedit.Text(), "C:\\Old\\");
    // This path has letters that code page 1252 lacks, so the close cannot store it. The tick set
    // next can be stored.
    form.resultspathedit.UserSetText(results);
    form.demolist.UserSetChecked(0, true);
    form.FormClose();

    EXPECT_EQ(ts.messageBox.texts, std::vector<std::string>{settings::kPathNotKeptMessage + results + "\n"});
    std::string bytes;
    ASSERT_TRUE(sys::ReadWholeFile(path, bytes).ok());
    // One path that cannot be kept does not stop the rest: B1 is written as 1, the demo path keeps
    // its byte \xE9, and the results entry still holds C:\Old\.
    EXPECT_EQ(test::FirstDifference(NewFileWith({{"B1=0", "B1=1"}, {"[Custom Demo Path]\r\nPath=", "[Custom Demo Path]\r\nPath=C:\\caf\xE9.dem"},
                                                 {"Path=Default...\\\\UT2004Demo\\Benchmark\\Results", "Path=C:\\Old\\"}}),
                                    bytes),
              "");
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

TEST(SettingsFile, DemoSecondsLimitIsReadOnlyWhenUsable) {
    test::TempDir dir;
    const std::string path = dir / "Framewright.ini";
    // One IniFile serves all the cases while the file beneath it is rewritten, so each read has to
    // see the current contents.
    sys::IniFile file(path);
    struct Case {
        const char* entry;
        unsigned seconds;
    };
    // Zero is a usable value of its own, while a negative number, a word or a number too large
    // gives the default of 900. Section and key match in any case, and hex is read too: 0x3C is 3
    // * 16 + 12 = 60.
    const Case cases[] = {
        {"", 900},  // no entry: the default
        {"[Run Limits]\r\nDemoSeconds=120\r\n", 120},
        {"[Run Limits]\r\nDemoSeconds=0\r\n", 0},  // no limit
        {"[Run Limits]\r\nDemoSeconds=-5\r\n", 900},
        {"[Run Limits]\r\nDemoSeconds=ten\r\n", 900},
        {"[Run Limits]\r\nDemoSeconds=999999999\r\n", 900},
        {"[run limits]\r\ndemoseconds=0x3C\r\n", 60},
    };
    for (const Case& c : cases) {
        test::WriteBytes(path, c.entry);
        EXPECT_EQ(settings::ReadDemoSecondsLimit(file), c.seconds) << c.entry;
    }
    // With the file gone, the same object must still give the default.
    DeleteFileA(path.c_str());
    EXPECT_EQ(settings::ReadDemoSecondsLimit(file), 900u) << "no file";
}

}  // namespace
}  // namespace fw
