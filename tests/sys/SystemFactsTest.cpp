// The machine's facts as a run record gets them: each one empty or plausible. Runs with the
// X display (a GUI test), so the display mode is there to be read.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <regex>

#include "sys/SystemFacts.h"

namespace fw {
namespace {

bool Trimmed(const std::string& s) { return !s.empty() && s.front() != ' ' && s.back() != ' '; }

TEST(SystemFacts, EachIsEmptyOrPlausible) {
    const sys::SystemFacts f = sys::ReadSystemFacts();

    if (f.processor) {

        EXPECT_TRUE(Trimmed(*f.processor)) << "[" << *f.processor << "]";

    }
    ASSERT_TRUE(f.logicalProcessors);
    EXPECT_GE(*f.logicalProcessors, 1);
    if (f.processorCores) {
        EXPECT_GE(*f.processorCores, 1);
        EXPECT_LE(*f.processorCores, *f.logicalProcessors);
    }
    ASSERT_TRUE(f.memoryBytes);
    EXPECT_GT(*f.memoryBytes, 64ULL << 20);

    ASSERT_TRUE(f.windowsVersion);
    EXPECT_TRUE(std::regex_match(*f.windowsVersion, std::regex(R"(\d+\.\d+)"))) << *f.windowsVersion;
    ASSERT_TRUE(f.windowsBuild);
    EXPECT_GT(*f.windowsBuild, 0);
    if (f.servicePack) {
        EXPECT_TRUE(Trimmed(*f.servicePack));
    }
    // The tests always run under Wine.
    ASSERT_TRUE(f.wineVersion);
    EXPECT_TRUE(std::regex_match(*f.wineVersion, std::regex(R"(\d+\.\d+.*)"))) << *f.wineVersion;

    if (f.displayAdapter) {

        EXPECT_TRUE(Trimmed(*f.displayAdapter));

    }
    if (f.displayDriverVersion) {
        EXPECT_TRUE(Trimmed(*f.displayDriverVersion));
    }
    if (std::getenv("DISPLAY") != nullptr) {
        ASSERT_TRUE(f.displayMode);
        EXPECT_GE(f.displayMode->bitsPerPixel, 8);
        if (f.displayMode->refreshHz) {
            EXPECT_GT(*f.displayMode->refreshHz, 1);
        }
        // ./test's own display is 1280 x 1024; one of the user's may be anything.
        if (std::getenv("FW_USE_DISPLAY") == nullptr) {
            EXPECT_EQ(f.displayMode->width, 1280);
            EXPECT_EQ(f.displayMode->height, 1024);
        }
    }
}

}  // namespace
}  // namespace fw
