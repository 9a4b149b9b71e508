// The application manifest and the version resource, read back from the built programs (the
// window program and its console twin), the 64-bit ones beside this test and the 32-bit ones in
// bin32, the way Windows and Explorer read them.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <ostream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace fw::test {
namespace {

struct Build {
    const char* name;
    const char* folder;  // beside the folder of this test (bin)
    const char* manifestArchitecture;
    const char* program;  // the window program, or its console twin
    const char* description;
};

constexpr const char* kWindowDescription = "Framewright - UT 2004 Demo benchmark";
constexpr const char* kConsoleDescription = "Framewright - UT 2004 Demo benchmark (console)";
const Build kBuilds[] = {
    {"Bits64", "bin", "amd64", "framewright.exe", kWindowDescription},
    {"Bits64Console", "bin", "amd64", "framewright.com", kConsoleDescription},
    {"Bits32", "bin32", "x86", "framewright.exe", kWindowDescription},
    {"Bits32Console", "bin32", "x86", "framewright.com", kConsoleDescription},
};

void PrintTo(const Build& build, std::ostream* out) { *out << build.folder << "\\" << build.program; }

class ProgramResources : public ::testing::TestWithParam<Build> {
protected:
    std::string Program() const {
        // No ".." in a "\\?\" path: the build folder is the one above this test's.
        std::string bin = ProgramFolder();
        std::string build = bin.substr(0, bin.find_last_of('\\', bin.size() - 2) + 1);
        std::string path = build + GetParam().folder + "\\" + GetParam().program;
        EXPECT_TRUE(Exists(path)) << path << " is not built (scripts/build.sh builds both)";
        return path;
    }
};

// One module handle on the file's resources only; the program's code is never run.
class ResourceFile {
public:
    explicit ResourceFile(const std::string& path)
        : module_(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~ResourceFile() {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;
    HMODULE Get() const { return module_; }

private:
    HMODULE module_;
};

BOOL CALLBACK CountName(HMODULE, LPCSTR, LPSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK CountLanguage(HMODULE, LPCSTR, LPCSTR, WORD, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

TEST_P(ProgramResources, OneManifestWithTheSettingsAWindowsProgramNeeds) {
    const std::string program = Program();
    ResourceFile file(program);
    ASSERT_NE(file.Get(), nullptr) << "cannot open " << program << " (error " << GetLastError() << ")";
    // Exactly one: a second one (another language, another ID) would leave the choice to the loader.
    int names = 0;
    EnumResourceNamesA(file.Get(), RT_MANIFEST, &CountName, reinterpret_cast<LONG_PTR>(&names));
    int languages = 0;
    EnumResourceLanguagesA(file.Get(), RT_MANIFEST, MAKEINTRESOURCEA(1), &CountLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    EXPECT_EQ(names, 1);
    EXPECT_EQ(languages, 1);

    HRSRC found = FindResourceA(file.Get(), MAKEINTRESOURCEA(1), RT_MANIFEST);
    ASSERT_NE(found, nullptr) << "no manifest (RT_MANIFEST 1)";
    HGLOBAL loaded = LoadResource(file.Get(), found);
    ASSERT_NE(loaded, nullptr);
    const std::string manifest(static_cast<const char*>(LockResource(loaded)), SizeofResource(file.Get(), found));

    const std::vector<std::string> lines = {
        "<assemblyIdentity type=\"win32\" name=\"Framewright.framewright\" version=\"" + ProductVersionOf(program) +
            ".0\" processorArchitecture=\"" + GetParam().manifestArchitecture + "\"/>",
        // XP's loader accepts trustInfo only in this namespace.
        "<trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v2\">",
        "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
        "<supportedOS Id=\"{e2011457-1546-43c5-a5fe-008deee3d3f0}\"/>",  // Vista
        "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // 7
        "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",  // 8
        "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",  // 8.1
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // 10 and 11
        "<application xmlns=\"urn:schemas-microsoft-com:asm.v3\">",
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>",
        "<gdiScaling xmlns=\"http://schemas.microsoft.com/SMI/2017/WindowsSettings\">true</gdiScaling>",
        "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>",
    };
    for (const std::string& line : lines) {
        EXPECT_NE(manifest.find(line), std::string::npos) << "missing from the manifest: " << line;
    }
    EXPECT_EQ(manifest.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0), 0u)
        << "the manifest must start with its XML declaration, without a byte-order mark";
}

// The manifest as the loader takes it: an activation context made from the resource, and the
// run level and the supported systems it reports.
TEST_P(ProgramResources, TheSystemReadsTheRunLevelAndTheSupportedSystems) {
    const std::string program = Program();
    ACTCTXA request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = program.c_str();
    request.lpResourceName = MAKEINTRESOURCEA(1);
    HANDLE context = CreateActCtxA(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE) << "the manifest does not load (error " << GetLastError() << ")";

    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION runLevel{};
    SIZE_T size = 0;
    EXPECT_TRUE(QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &runLevel,
                             sizeof runLevel, &size));
    EXPECT_EQ(runLevel.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(runLevel.UiAccess, 0u);

    // A count, then one element per GUID and type. Windows 10 and Wine put 8 more bytes into each
    // element (the highest version tested) than older systems and mingw-w64's header; the size
    // tells which.
    std::vector<unsigned char> buffer(4096);
    ASSERT_TRUE(QueryActCtxW(0, context, nullptr, CompatibilityInformationInActivationContext, buffer.data(),
                             buffer.size(), &size))
        << "error " << GetLastError();
    DWORD count = 0;
    std::memcpy(&count, buffer.data(), sizeof count);
    const bool longElements = size == 8 + 32 * static_cast<SIZE_T>(count);
    ASSERT_TRUE(longElements || size == 4 + 20 * static_cast<SIZE_T>(count)) << size << " bytes for " << count;
    std::vector<std::string> systems;
    for (DWORD i = 0; i < count; ++i) {
        const unsigned char* element = buffer.data() + (longElements ? 8 + 32 * i : 4 + 20 * i);
        GUID id;
        ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
        std::memcpy(&id, element, sizeof id);
        std::memcpy(&type, element + sizeof id, sizeof type);
        if (type != ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) continue;
        wchar_t text[64] = {};
        StringFromGUID2(id, text, 64);
        systems.emplace_back(text, text + wcslen(text));
    }
    const std::vector<std::string> expected = {
        "{E2011457-1546-43C5-A5FE-008DEEE3D3F0}", "{35138B9A-5D96-4FBD-8E2D-A2440225F93A}",
        "{4A2F28E3-53B9-4441-BA9C-D69D4A4A6E38}", "{1F676C76-80E1-4239-95BB-83D0F6D0DA78}",
        "{8E0F7A12-BFB3-4FE8-B9A5-48FD50A15A9A}",
    };
    EXPECT_EQ(systems, expected);
    ReleaseActCtx(context);
}

std::wstring Wide(const char* s) { return std::wstring(s, s + strlen(s)); }

TEST_P(ProgramResources, VersionAsExplorerShowsIt) {
    const std::string program = Program();
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(program.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource (error " << GetLastError() << ")";
    std::vector<unsigned char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(program.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // The numbers are the version's text ("0.99.6" is 0.99.6.0: the high and low words of each
    // pair), and the package is named after the same version.
    const std::string version = ProductVersionOf(program);
    unsigned major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(version.c_str(), "%u.%u.%u", &major, &minor, &patch), 3) << version;
    EXPECT_EQ(fixed->dwFileVersionMS, major << 16 | minor);
    EXPECT_EQ(fixed->dwFileVersionLS, patch << 16);
    EXPECT_EQ(fixed->dwProductVersionMS, major << 16 | minor);
    EXPECT_EQ(fixed->dwProductVersionLS, patch << 16);
    EXPECT_EQ(std::string(FW_PACKAGE_FILE_NAME), "Framewright-" + version + "-win64");
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);  // US English
    EXPECT_EQ(translation[1], 1200);    // UTF-16

    const struct {
        const char* name;
        const char* value;
    } strings[] = {
        {"CompanyName", "Framewright team"},
        {"FileDescription", GetParam().description},
        {"FileVersion", version.c_str()},
        {"InternalName", "framewright"},
        {"LegalCopyright", "Copyright (c) 2026 Framewright team"},
        {"OriginalFilename", GetParam().program},
        {"ProductName", "Framewright"},
        {"ProductVersion", version.c_str()},
    };
    for (const auto& s : strings) {
        wchar_t* value = nullptr;
        std::wstring key = L"\\StringFileInfo\\040904B0\\" + Wide(s.name);
        if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || value == nullptr) {
            ADD_FAILURE() << "no " << s.name;
            continue;
        }
        EXPECT_EQ(std::wstring(value), Wide(s.value)) << s.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, ProgramResources, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<Build>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw::test
