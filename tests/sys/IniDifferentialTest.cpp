// The ini reader against Windows' own GetPrivateProfileStringA (Wine's) over many generated
// files. Intended differences, kept out of the generated files or allowed for below:
//  - Surrounding quotes: GetPrivateProfileString strips one pair of matching ' or " quotes
//    around a value; the accessor returns the value as it stands.
//  - Lone CR line ends: GetPrivateProfileString ends lines at LF only; the accessor also at a
//    lone CR, as every other text file of the tool is read.
//  - Blanks are spaces and tabs; GetPrivateProfileString also trims form feeds, vertical tabs,
//    Ctrl-Z and other Unicode white space.
//  - Byte-order marks and UTF-16 files: GetPrivateProfileString decodes them; the accessor reads
//    8-bit text only.
//  - Letters outside ASCII ("\xC9" and "\xE9"): Wine's GetPrivateProfileString compares them
//    with their case, the accessor without (as Windows does); the generated names change the
//    case of ASCII letters only.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/TestSupport.h"
#include "sys/IniFile.h"

namespace fw::sys {
namespace {

const char* const kSections[] = {"Demo", "Render", "Detail Level", "R\xE9sum\xE9"};
const char* const kKeys[] = {"B1", "F1", "Path", "640", "Render"};

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    std::string File() {
        std::string out;
        const std::string br = Pick(3) == 0 ? "\n" : "\r\n";
        int lines = 1 + Pick(14);
        for (int i = 0; i < lines; ++i) {
            out += Line();
            if (i + 1 < lines || Pick(4) != 0) out += br;
        }
        return out;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Some ASCII letters in upper case.
    std::string Cased(const std::string& name) {
        std::string s = name;
        for (char& c : s) {
            if (c >= 'a' && c <= 'z' && Pick(3) == 0) c = static_cast<char>(c - 'a' + 'A');
        }
        return s;
    }

private:
    std::string Blanks() {
        static const char* const kinds[] = {"", "", " ", "\t", "  ", " \t "};
        return kinds[Pick(6)];
    }

    std::string Value() {
        static const char* const values[] = {"0", "1", "Direct3D", "C:\\UT2004\\System\\UT2004.exe", "a b  c",
                                             "x=y", "", "Default...\\\\UT2004Demo\\Benchmark\\Results",
                                             "\xD7\xE9", ";not a comment", "[not a section]", "\"quoted\"",
                                             "'single'", "\"half"};
        return values[Pick(14)];
    }

    std::string Line() {
        switch (Pick(10)) {
            case 0:
            case 1:
                return Blanks() + "[" + Cased(kSections[Pick(4)]) + "]" + Blanks();
            case 2: {
                static const char* const odd[] = {"[Demo", "[ Demo ]", "[Demo] ; note", "[]", "[Render]]",
                                                  "[Demo]x"};
                return odd[Pick(6)];
            }
            case 3:
                return Blanks() + ";" + kKeys[Pick(5)] + "=9";
            case 4:
                return Blanks();
            case 5:
                return kKeys[Pick(5)] + std::string(" no equals");
            default:
                return Blanks() + Cased(kKeys[Pick(5)]) + Blanks() + "=" + Blanks() + Value() + Blanks();
        }
    }

    std::mt19937 rng_;
};

bool IsQuoteDifference(const std::string& ours, const std::string& windows) {
    return ours.size() >= 2 && (ours.front() == '"' || ours.front() == '\'') && ours.back() == ours.front() &&
           windows == ours.substr(1, ours.size() - 2);
}

TEST(IniFileDifferential, ReadsWhatGetPrivateProfileStringReads) {
    test::TempDir dir;
    Generator gen(20040615);
    for (int f = 0; f < 400; ++f) {
        // A fresh name each time: the system caches profile files by name.
        const std::string path = dir / ("gen" + std::to_string(f) + ".ini");
        const std::string content = gen.File();
        test::WriteBytes(path, content);
        IniFile ini(path);
        for (const char* section : kSections) {
            for (const char* key : kKeys) {
                const std::string s = gen.Cased(section);
                const std::string k = gen.Cased(key);
                char buffer[2048];
                GetPrivateProfileStringA(s.c_str(), k.c_str(), "<def>", buffer, sizeof buffer, path.c_str());
                const std::string windows = buffer;
                const std::string ours = ini.ReadString(s, k, "<def>");
                if (ours != windows && !IsQuoteDifference(ours, windows)) {
                    ADD_FAILURE() << "[" << s << "] " << k << ": ours [" << ours << "], Windows [" << windows
                                  << "] in\n"
                                  << content;
                    return;
                }
            }
        }
    }
}

}  // namespace
}  // namespace fw::sys
