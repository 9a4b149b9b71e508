// Reading a live window the way UI automation does: by control ID and standard messages only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace fw::test {

// The control with `id` anywhere below `top`, or null.
HWND FindControl(HWND top, int id);
// The control's rectangle in its parent's client coordinates.
RECT RectInParent(HWND control);
std::string WindowText(HWND hwnd);
std::string ClassOf(HWND hwnd);
std::vector<std::string> ListItems(HWND listBox);
std::vector<std::string> ComboItems(HWND comboBox);
// The texts of the direct child buttons of `group`, in ID order.
std::vector<std::string> ChildButtonTexts(HWND group);
// The control at the centre of `control` as the window's hit test sees it: the deepest
// visible child of `top` there.
HWND ControlAtCentre(HWND top, HWND control);
HWND ControlAt(HWND top, POINT client);

// Dispatches this thread's waiting messages, a few rounds, so that posted work is done.
void Pump();

// The client area as 24-bit pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bgr;  // 3 bytes a pixel, rows of width * 3 bytes
    COLORREF At(int x, int y) const;
};
Picture CaptureClient(HWND hwnd);
bool SaveBmp(const Picture& picture, const std::string& path);

}  // namespace fw::test
