// The game's drive goes away during a pass (a USB disk pulled, a network drive dropped): here
// drive G: of a prefix of its own, whose folder is moved away while the game runs, so that the
// drive letter points at nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "EndToEnd.h"
#include "engine/EngineTexts.h"

namespace fw {
namespace {

const std::string kGameRoot = "G:\\UT2004Demo\\";

class GameDriveGone : public EndToEnd {
protected:
    GameDriveGone() : EndToEnd(kGameRoot) {}

    // The drive's folder as Windows programs under Wine reach a Linux path.
    static std::string DriveFolder(const char* name) {
        char prefix[MAX_PATH] = {};
        if (GetEnvironmentVariableA("FW_FRESH_PREFIX", prefix, MAX_PATH) == 0) return std::string();
        std::string path = std::string("\\\\?\\unix") + prefix + "/" + name;
        for (char& c : path) {
            if (c == '/') c = '\\';
        }
        return path;
    }
};

TEST_F(GameDriveGone, StatusNamesTheGameFolderAndTheWindowStaysUsable) {
    const std::string drive = DriveFolder("drive_g");
    ASSERT_FALSE(drive.empty()) << "runs only in a prefix of its own (in-fresh-prefix.sh)";
    game.SetControl("[StandIn]\r\nRunTimeMs=3000\r\n");
    Open({3}, {0, 2});
    Click(ui::kIdRzButton2);
    ASSERT_TRUE(sys::PumpMessagesUntil([this] { return form->services().launcher->Running(); }, 30000));
    ASSERT_TRUE(MoveFileA(drive.c_str(), DriveFolder("drive_g.removed").c_str())) << GetLastError();
    ASSERT_EQ(GetFileAttributesA(kGameRoot.c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(WaitForTheEnd(60000)) << Status();

    EXPECT_EQ(Status(), StoppedText(GameFolderGoneCause(kGameRoot)));
    EXPECT_NE(Status().find(kGameRoot), std::string::npos);
    EXPECT_EQ(Status().find("width"), std::string::npos);
    EXPECT_FALSE(Covered());
    EXPECT_TRUE(IsWindowEnabled(Control(ui::kIdRzButton2)));
    EXPECT_TRUE(game.ProcessesLeft().empty());
}

}  // namespace
}  // namespace fw
