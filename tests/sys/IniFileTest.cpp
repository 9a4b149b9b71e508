// The ini accessor on real files: what a read finds, and that a write changes the value of one
// line and not a byte more, whatever the file looks like.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>

#include "support/TestSupport.h"
#include "sys/IniFile.h"
#include "sys/Status.h"

namespace fw::sys {
namespace {

// Runs the ini accessor against real files in a temporary folder and compares results with literal
// bytes. The read tests go through tables of small files, with a default no file contains ("<def>"
// or -99) to tell a missing entry from an empty or odd one. The write tests compare the whole file
// afterwards, so a changed blank, letter case or line end fails too, and then read the entry back.
// The last test makes writes fail and checks the message and that the old bytes remain. Show makes
// line ends visible in the failure text of the read table.
std::string Show(const std::string& bytes) {
    std::string out;
    // An LF is written out and also followed by a real line break, so "a\r\nb" prints as a\r\n
    // with b on the next line. A CR alone gets no break, which keeps CR-only files on one line.
    for (char c : bytes) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n\n";
        else out += c;
    }
    return out;
}

TEST(IniFile, ReadFindsTheFirstKeyOfTheFirstSectionOfThatName) {
    struct Case {
        const char* file;
        const char* section;
        const char* key;
        const char* expected;  // "<def>" is the default
    };
    // An entry with nothing after "=" is found and gives "", not the default. A broken header
    // opens no section: in the "[Other]", "[Demo" row, B1=1 still belongs to Other, so Demo's B1
    // is the 2 under the complete header.
    const Case cases[] = {
        {"[Demo]\r\nB1=1\r\nB1=2\r\n", "Demo", "B1", "1"},
        {"[Demo]\r\nB1=1\r\n[Demo]\r\nB2=5\r\n", "Demo", "B2", "<def>"},  // only the first section counts
        {"[demo]\r\nb1=4\r\n", "DEMO", "B1", "4"},
        {"[R\xC9SUM\xC9]\r\nK\xC9Y=1\r\n", "r\xE9sum\xE9", "k\xE9y", "1"},  // letters of the code page
        {"[Demo]\r\n  B1 \t=  spaced value \t\r\n", "Demo", "B1", "spaced value"},
        {"[Demo]\r\nB1=\r\n", "Demo", "B1", ""},
        {"[Demo]\r\nB1=   \r\n", "Demo", "B1", ""},
        {"[Demo]\r\nPath=a=b\r\n", "Demo", "Path", "a=b"},
        {"[Demo]\r\nB1 1\r\nB1\r\n", "Demo", "B1", "<def>"},  // no "=": no entry
        {"[Demo]\r\n;B1=3\r\n", "Demo", ";B1", "<def>"},        // comment
        {"[Demo]\r\n  ;B1=3\r\nB1=4\r\n", "Demo", "B1", "4"},
        {"B1=1\r\n[Demo]\r\n", "Demo", "B1", "<def>"},          // before every section
        {"[Demo\r\nB1=1\r\n", "Demo", "B1", "<def>"},            // no "]": not a section header
        {"[Other]\r\n[Demo\r\nB1=1\r\n[Demo]\r\nB1=2\r\n", "Demo", "B1", "2"},
        {"  [Demo]  \r\nB1=1\r\n", "Demo", "B1", "1"},
        {"[Demo] ; note\r\nB1=1\r\n", "Demo", "B1", "1"},
        {"[Detail Level]\r\nDetail=Custom\r\n", "Detail Level", "Detail", "Custom"},
        {"[Demo]\nB1=lf\n", "Demo", "B1", "lf"},
        {"[Demo]\rB1=cr\rB2=x", "Demo", "B1", "cr"},
        {"[Demo]\r\nB1=\"quoted\"\r\n", "Demo", "B1", "\"quoted\""},
        {"[Demo]\r\nB1=no line break at the end", "Demo", "B1", "no line break at the end"},
        {"", "Demo", "B1", "<def>"},
    };
    test::TempDir dir;
    int n = 0;
    for (const Case& c : cases) {
        // A file of its own per case, so no case can read bytes left by the one before.
        const std::string path = dir / ("read" + std::to_string(n++) + ".ini");
        test::WriteBytes(path, c.file);
        std::string got = IniFile(path).ReadString(c.section, c.key, "<def>");
        EXPECT_EQ(got, c.expected) << Show(c.file);
    }
    EXPECT_EQ(IniFile(dir / "missing.ini").ReadString("Demo", "B1", "<def>"), "<def>");
    EXPECT_FALSE(test::Exists(dir / "missing.ini")) << "a read creates nothing";
}

TEST(IniFile, ReadCutsAValueAt2047Characters) {
    test::TempDir dir;
    const std::string path = dir / "long.ini";
    const std::string value(2047, 'v');
    // K's value is 2050 characters long and must lose exactly "xyz"; L's is 2047, the longest that
    // comes back whole. L also shows that the line after a cut value is still found.
    test::WriteBytes(path, "[S]\r\nK=" + value + "xyz\r\nL=" + value + "\r\n");
    EXPECT_EQ(IniFile(path).ReadString("S", "K", ""), value);
    EXPECT_EQ(IniFile(path).ReadString("S", "L", ""), value);
}

TEST(IniFile, ReadIntegerTakesWholeDecimalOrHexNumbersOnly) {
    struct Case {
        const char* value;
        int expected;  // -99 is the default
    };
    // The limits are those of a 32-bit int: 2147483647 is taken, and 2147483648, one more, gives
    // the default instead of wrapping. Hex may fill all 32 bits and is then read as signed, so
    // 0xFFFFFFFF is -1, but it takes no sign in front: -0x10 gives the default. Anything left over
    // after the digits, as in 12abc, rejects the whole value rather than giving 12.
    const Case cases[] = {
        {"12", 12},           {" 42 ", 42},         {"-7", -7},           {"+5", 5},
        {"007", 7},           {"0x1F", 31},         {"0X1f", 31},         {"0xFFFFFFFF", -1},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", -99}, {"0x100000000", -99},
        {"12abc", -99},       {"1.5", -99},         {"1 2", -99},         {"", -99},
        {"0x", -99},          {"$FF", -99},         {"0x1G", -99},        {"-0x10", -99},
        {"-", -99},           {"x", -99},
    };
    test::TempDir dir;
    const std::string path = dir / "numbers.ini";
    for (const Case& c : cases) {
        test::WriteBytes(path, std::string("[Resolution]\r\n640=") + c.value + "\r\n");
        EXPECT_EQ(IniFile(path).ReadInteger("Resolution", "640", -99), c.expected) << "value [" << c.value << "]";
    }
    // The file still holds the last case, so the section exists and only the key is missing.
    EXPECT_EQ(IniFile(path).ReadInteger("Resolution", "800", -99), -99);
}

TEST(IniFile, WriteChangesOnlyTheValueOfTheFirstMatchingKey) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // In the first row only the 0 of "  b1 =  0  " becomes 1: the blanks on both sides and the
    // lower-case b1 stay, though B1 was asked for, and the second B1 is untouched. Added lines use
    // the line end the file already has, or CR LF in an empty file. A last line without a break
    // gets one before anything is added after it, but a mere change of its value adds none.
    const Case cases[] = {
        {"value replaced, spacing and comments kept",
         "; settings\r\n[Demo]\r\n  b1 =  0  \r\n\r\n;B1=9\r\nB1=0\r\n", "DEMO", "B1", "1",
         "; settings\r\n[Demo]\r\n  b1 =  1  \r\n\r\n;B1=9\r\nB1=0\r\n"},
        {"empty value filled", "[ExePath]\r\nPath=\r\n", "ExePath", "Path", "C:\\UT2004\\System\\UT2004.exe",
         "[ExePath]\r\nPath=C:\\UT2004\\System\\UT2004.exe\r\n"},
        {"value emptied", "[ExePath]\r\nPath = C:\\x\r\n", "ExePath", "Path", "", "[ExePath]\r\nPath = \r\n"},
        {"key missing: after the section's last line, before its blank lines",
         "[Demo]\r\nB1=0\r\n\r\n[Render]\r\nRender=OpenGL\r\n", "Demo", "F1", "1",
         "[Demo]\r\nB1=0\r\nF1=1\r\n\r\n[Render]\r\nRender=OpenGL\r\n"},
        {"key only in the second section of that name goes to the first",
         "[Demo]\r\nB1=0\r\n[Other]\r\n[Demo]\r\nF1=0\r\n", "Demo", "F1", "1",
         "[Demo]\r\nB1=0\r\nF1=1\r\n[Other]\r\n[Demo]\r\nF1=0\r\n"},
        {"section missing: at the end after a blank line", "[Demo]\r\nB1=0\r\n", "Render", "Render", "Direct3D",
         "[Demo]\r\nB1=0\r\n\r\n[Render]\r\nRender=Direct3D\r\n"},
        {"section missing, file ends with a blank line", "[Demo]\r\nB1=0\r\n\r\n", "Render", "Render", "Software",
         "[Demo]\r\nB1=0\r\n\r\n[Render]\r\nRender=Software\r\n"},
        {"no final line break, key missing", "[Demo]\r\nB1=0", "Demo", "B2", "1", "[Demo]\r\nB1=0\r\nB2=1\r\n"},
        {"no final line break, header last", "x=1\r\n[Demo]", "Demo", "B2", "1", "x=1\r\n[Demo]\r\nB2=1\r\n"},
        {"no final line break, section missing", "[Demo]\r\nB1=0", "Render", "Render", "OpenGL",
         "[Demo]\r\nB1=0\r\n\r\n[Render]\r\nRender=OpenGL\r\n"},
        {"no final line break, value replaced", "[Demo]\r\nB1=0", "Demo", "B1", "1", "[Demo]\r\nB1=1"},
        {"LF ends kept, new line with LF", "[Demo]\nB1=0\n\n[Resolution]\n640=0\n", "Demo", "B2", "1",
         "[Demo]\nB1=0\nB2=1\n\n[Resolution]\n640=0\n"},
        {"CR ends kept, new line with CR", "[Demo]\rB1=0\r", "Demo", "B1", "1", "[Demo]\rB1=1\r"},
        {"CR ends, section missing", "[Demo]\rB1=0\r", "X", "K", "v", "[Demo]\rB1=0\r\r[X]\rK=v\r"},
        {"malformed lines left alone",
         "[Demo\r\ngarbage line\r\n=\r\n[Demo]\r\n\x01\xD7 odd\r\nB1=0\r\n", "Demo", "B1", "1",
         "[Demo\r\ngarbage line\r\n=\r\n[Demo]\r\n\x01\xD7 odd\r\nB1=1\r\n"},
        {"empty file", "", "ExePath", "Path", "", "[ExePath]\r\nPath=\r\n"},
    };
    test::TempDir dir;
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = dir / ("write" + std::to_string(n++) + ".ini");
        test::WriteBytes(path, c.before);
        IniFile ini(path);
        Status s = ini.WriteString(c.section, c.key, c.value);
        // A refused write stops the whole test here, as comparing the file would then say nothing
        // about placement.
        ASSERT_TRUE(s) << c.name << ": " << s.message();
        EXPECT_EQ(test::ReadBytes(path), c.after) << c.name << "\n" << test::FirstDifference(c.after, test::ReadBytes(path));
        // Read through the same object that wrote, so it must see its own change. This also ties
        // the two rules together: a write has to land where a read looks first.
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<def>"), c.value) << c.name;
    }
}

TEST(IniFile, WritesBuildANewFileInOrderWithNoTemporaryFileLeft) {
    test::TempDir dir;
    const std::string path = dir / "Framewright.ini";
    IniFile ini(path);
    EXPECT_FALSE(test::Exists(path)) << "binding creates nothing";
    ASSERT_TRUE(ini.WriteString("ExePath", "Path", ""));
    ASSERT_TRUE(ini.WriteInteger("Demo", "B1", 0));
    ASSERT_TRUE(ini.WriteInteger("Demo", "B2", -12));
    ASSERT_TRUE(ini.WriteString("Render", "Render", "Direct3D"));
    // B1 already exists by now, so this must replace its 0 in place; B2, which was added after it,
    // stays below.
    ASSERT_TRUE(ini.WriteInteger("Demo", "B1", 1));
    // Sections stand in the order they were first written, with one blank line between them, and
    // B2 joins Demo because Render does not exist yet.
    const std::string expected = "[ExePath]\r\nPath=\r\n\r\n[Demo]\r\nB1=1\r\nB2=-12\r\n\r\n[Render]\r\nRender=Direct3D\r\n";
    EXPECT_EQ(test::ReadBytes(path), expected) << test::FirstDifference(expected, test::ReadBytes(path));

    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir / "*").c_str(), &fd);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    std::vector<std::string> names;
    do {
        // The listing also returns the folder entries "." and "..", which would spoil the exact
        // comparison below.
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(fd.cFileName);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    EXPECT_EQ(names, std::vector<std::string>{"Framewright.ini"});
}

TEST(IniFile, AFailedWriteGivesTheSystemsReasonAndLeavesTheOldFile) {
    test::TempDir dir;
    const std::string old = "[Demo]\r\nB1=0\r\n";

    const std::string noFolder = dir / "missing folder\\Framewright.ini";
    Status s = IniFile(noFolder).WriteString("Demo", "B1", "1");
    EXPECT_FALSE(s);
    // The message names the file the caller asked for, followed by the system's text for the error
    // code.
    EXPECT_EQ(s.message(), "Cannot write " + noFolder + ": " + SystemErrorText(ERROR_PATH_NOT_FOUND));

    const std::string readOnly = dir / "read-only.ini";
    test::WriteBytes(readOnly, old);
    // The attribute makes the system refuse to replace the file, while reading it still works,
    // which the unchanged write further down relies on.
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    s = IniFile(readOnly).WriteString("Demo", "B1", "1");
    EXPECT_FALSE(s);
    EXPECT_EQ(s.message(), "Cannot write " + readOnly + ": " + SystemErrorText(ERROR_ACCESS_DENIED));
    EXPECT_EQ(test::ReadBytes(readOnly), old);
    // The refused write must not leave its temporary file beside the target either.
    EXPECT_FALSE(test::Exists(readOnly + ".fwtmp"));

    // A write that changes nothing does not touch the file, so it cannot fail on it either.
    EXPECT_TRUE(IniFile(readOnly).WriteString("Demo", "B1", "0"));
    EXPECT_EQ(test::ReadBytes(readOnly), old);

    // A line break would plant lines of its own (here a whole section).
    const std::string plain = dir / "plain.ini";
    test::WriteBytes(plain, old);
    s = IniFile(plain).WriteString("Demo", "B1", "1\r\n[Render]\r\nRender=OpenGL");
    EXPECT_FALSE(s);
    EXPECT_EQ(s.message(), "Cannot write " + plain + ": the entry holds a line break");
    // The value is turned down as a whole: not even its first line, the harmless "1", reaches the
    // file.
    EXPECT_EQ(test::ReadBytes(plain), old);
}

}  // namespace
}  // namespace fw::sys
