/*
 * Reads a live window from outside: it finds controls by ID, asks them for texts and entries,
 * tests which control lies at a point, and copies the client area to memory. The reading functions
 * send messages and wait for the reply, while Pump handles messages that were posted.
 * CaptureClient fills a Picture with tightly packed rows, which At reads and SaveBmp pads again
 * for the file. Window handles given back stay owned by the window under test.
 */
#include "support/WindowProbe.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "sys/MessageLoop.h"

namespace fw::test {

namespace {

// Takes the wanted ID to the callback and the match back, through the single LPARAM that
// EnumChildWindows passes on.
struct FindArgs {
    int id;
    HWND found;
};

BOOL CALLBACK MatchId(HWND hwnd, LPARAM lp) {
    auto* args = reinterpret_cast<FindArgs*>(lp);
    if (GetDlgCtrlID(hwnd) == args->id) {
        args->found = hwnd;
        // Ends the enumeration, so the first match wins when several controls share an ID.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindControl(HWND top, int id) {
    FindArgs args{id, nullptr};
    // Enumerates grandchildren too, so a control inside a group box is found. The call returns
    // only when the enumeration is over, so `args` may live on the stack.
    EnumChildWindows(top, &MatchId, reinterpret_cast<LPARAM>(&args));
    return args.found;
}

RECT RectInParent(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    // The RECT is passed as two points, hence the 2. With the parent's client origin at screen
    // (100, 200), a corner at (110, 220) becomes (10, 20).
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string WindowText(HWND hwnd) {
    char buffer[1024] = {};
    // Unlike GetWindowTextA, the message also reads the text of a control in another process. Text
    // beyond 1023 bytes is cut off.
    LRESULT n = SendMessageA(hwnd, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return std::string(buffer, static_cast<size_t>(n));
}

std::string ClassOf(HWND hwnd) {
    char buffer[256] = {};
    int n = GetClassNameA(hwnd, buffer, sizeof buffer);
    return std::string(buffer, static_cast<size_t>(n));
}

std::vector<std::string> ListItems(HWND listBox) {
    std::vector<std::string> items;
    // On failure the count is LB_ERR, which is -1, so the loop does not run and the list is empty.
    LRESULT count = SendMessageA(listBox, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char buffer[256] = {};
        SendMessageA(listBox, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        items.emplace_back(buffer);
    }
    return items;
}

std::vector<std::string> ComboItems(HWND comboBox) {
    std::vector<std::string> items;
    LRESULT count = SendMessageA(comboBox, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char buffer[256] = {};
        SendMessageA(comboBox, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        items.emplace_back(buffer);
    }
    return items;
}

// Siblings come in z-order, so the pairs are sorted by ID, and by text where IDs are equal. The
// class "Button" also covers check boxes, radio buttons and group boxes.
std::vector<std::string> ChildButtonTexts(HWND group) {
    std::vector<std::pair<int, std::string>> buttons;
    for (HWND child = GetWindow(group, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == "Button") buttons.emplace_back(GetDlgCtrlID(child), WindowText(child));
    }
    std::sort(buttons.begin(), buttons.end());
    std::vector<std::string> texts;
    for (auto& b : buttons) texts.push_back(b.second);
    return texts;
}

HWND ControlAt(HWND top, POINT client) {
    HWND at = top;
    POINT p = client;
    for (;;) {
        HWND child = ChildWindowFromPointEx(at, p, CWP_SKIPINVISIBLE);
        // Only direct children are looked at, so each round goes one level down. The result is
        // `at` itself when no child is there and null when the point lies outside; both end the
        // search.
        if (child == nullptr || child == at) return at;
        // The next round needs the point in the child's coordinates: (50, 40) becomes (20, 30) for
        // a child whose client area starts at (30, 10).
        MapWindowPoints(at, child, &p, 1);
        at = child;
    }
}

// Gives back `control` itself only if it is visible and neither another window nor a child of its
// own takes its centre.
HWND ControlAtCentre(HWND top, HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(top, &centre);
    return ControlAt(top, centre);
}

void Pump() {
    // Handling a message can post another, and timers need time to fall due, so each round sleeps
    // briefly before the next one looks again.
    for (int i = 0; i < 5; ++i) {
        sys::ProcessPendingMessages();
        Sleep(5);
    }
}

COLORREF Picture::At(int x, int y) const {
    // With width 4, pixel (1, 2) starts at (2 * 4 + 1) * 3 = 27: blue 27, green 28, red 29. There
    // is no range check, so x and y must lie inside the picture.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return RGB(bgr[i + 2], bgr[i + 1], bgr[i]);
}

Picture CaptureClient(HWND hwnd) {
    Picture picture;
    RECT r;
    GetClientRect(hwnd, &r);
    picture.width = r.right;
    picture.height = r.bottom;
    HDC windowDc = GetDC(hwnd);
    HDC memory = CreateCompatibleDC(windowDc);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDc, picture.width, picture.height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, windowDc, 0, 0, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a device context, so the old one
    // goes back first.
    SelectObject(memory, old);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // Bitmap rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16. The
    // copy loop below drops the padding.
    const size_t stride = (static_cast<size_t>(picture.width) * 3 + 3) & ~static_cast<size_t>(3);
    std::vector<unsigned char> rows(stride * static_cast<size_t>(picture.height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(picture.height), rows.data(), &info, DIB_RGB_COLORS);
    picture.bgr.resize(static_cast<size_t>(picture.width) * 3 * static_cast<size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(rows.begin() + static_cast<long>(stride * static_cast<size_t>(y)), picture.width * 3,
                    picture.bgr.begin() + static_cast<long>(static_cast<size_t>(picture.width) * 3 * static_cast<size_t>(y)));
    }
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, windowDc);
    return picture;
}

bool SaveBmp(const Picture& picture, const std::string& path) {
    const size_t stride = (static_cast<size_t>(picture.width) * 3 + 3) & ~static_cast<size_t>(3);
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = picture.width;
    // The negative height marks the top row as first, so rows are written in the order Picture
    // holds them.
    header.biHeight = -picture.height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + stride * static_cast<size_t>(picture.height));
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&header, sizeof header, 1, out);
    // One buffer serves all rows; only the first width * 3 bytes are overwritten, so the padding
    // stays zero.
    std::vector<unsigned char> row(stride, 0);
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(picture.bgr.begin() + static_cast<long>(static_cast<size_t>(picture.width) * 3 * static_cast<size_t>(y)),
                    picture.width * 3, row.begin());
        std::fwrite(row.data(), 1, row.size(), out);
    }
    return std::fclose(out) == 0;
}

}  // namespace fw::test
