// The file version of a program's version resource.

#include <gtest/gtest.h>

#include <windows.h>

#include <regex>

#include "support/TestSupport.h"
#include "sys/FileVersion.h"

namespace fw {
namespace {

// Checks the version reader from both sides: the system's own kernel32.dll must give four numbers
// joined by dots, whatever their values, while a file that only begins like a program and a path
// with no file both give nullopt.
TEST(FileVersion, OfAProgramWithAndWithoutAVersionResource) {
    char system[MAX_PATH];
    const UINT n = GetSystemDirectoryA(system, MAX_PATH);
    const std::optional<std::string> kernel = sys::FileVersion(std::string(system, n) + "\\kernel32.dll");
    ASSERT_TRUE(kernel);
    EXPECT_TRUE(std::regex_match(*kernel, std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << *kernel;

    test::TempDir dir;
    test::WriteBytes(dir / "UT2004.exe", "MZ not really a program");
    EXPECT_EQ(sys::FileVersion(dir / "UT2004.exe"), std::nullopt);
    EXPECT_EQ(sys::FileVersion(dir / "missing.exe"), std::nullopt);
}

}  // namespace
}  // namespace fw
