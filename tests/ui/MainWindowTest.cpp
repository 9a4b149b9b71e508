// The main window read through Win32 as UI automation reads it: by control ID and with the
// standard messages, from the live window under the X display.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "WindowProbe.h"
#include "app/MakerInfo.h"
#include "app/Unit1.h"
#include "ui/ControlIds.h"
#include "ui/MainWindow.h"

namespace fw {
namespace {

using test::FindControl;
using test::Pump;
using test::RectInParent;
using test::WindowText;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::InitializeApplication();
        window = std::make_unique<ui::MainWindow>(form);
        hwnd = static_cast<HWND>(window->Handle());
        ASSERT_NE(hwnd, nullptr);
        window->Show();
        Pump();
    }

    HWND Control(int id) const { return FindControl(hwnd, id); }

    test::TestServices services;
    TForm1 form{services.Get()};
    std::unique_ptr<ui::MainWindow> window;
    HWND hwnd = nullptr;
};

TEST_F(MainWindowTest, SavesAScreenshot) {
    CreateDirectoryA("C:\\screenshots", nullptr);
    test::Picture shot = test::CaptureClient(hwnd);
    EXPECT_TRUE(test::SaveBmp(shot, "C:\\screenshots\\main-window.bmp"));
}

}  // namespace
}  // namespace fw
