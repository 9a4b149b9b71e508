// A second yardstick for the start-up figures: a window of the same size holding the same child
// windows as framewright.exe (class, style, place, text, item count), read from children.txt
// beside this program, which startup_bench writes from framewright.exe's live window. Drawn
// and owner-drawn kinds become their plain standard form, and nothing is subclassed, so the
// figure is what the child windows cost by themselves, with none of our code in the way.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ui/Layout.h"

namespace {

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        // Static and button controls ask their parent for a background brush. The white one
        // matches the window class's background, and a stock object needs no freeing.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// Cuts a line into at most `count` fields; the last one takes the whole rest, separators included.
// With '|' and a count of 3, "a|b|c|d" gives "a", "b" and "c|d", so a window text that itself
// holds '|' stays in one piece. A line with too few separators gives fewer fields, which the
// caller detects by the size.
std::vector<std::string> Split(const std::string& line, char separator, size_t count) {
    std::vector<std::string> fields;
    size_t from = 0;
    while (fields.size() + 1 < count) {
        size_t at = line.find(separator, from);
        if (at == std::string::npos) break;
        fields.push_back(line.substr(from, at - from));
        from = at + 1;
    }
    fields.push_back(line.substr(from));
    return fields;
}

std::string ChildrenFile() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path);
    return file.substr(0, file.find_last_of('\\') + 1) + "children.txt";
}

// One line of children.txt: class|id|parent id|style|extended style|left|top|width|height|items|text
void CreateChild(const std::vector<std::string>& f, HFONT font, std::map<int, HWND>& byId) {
    std::string kind = f[0];
    DWORD style = std::strtoul(f[3].c_str(), nullptr, 10);
    // The type in the low style bits is a number, not a set of flags, so it is compared whole
    // under its mask. Clearing it leaves type 0, the plain left-aligned text; for buttons, below,
    // the plain push button.
    if (kind == "Static" && (style & SS_TYPEMASK) == SS_OWNERDRAW) style &= ~static_cast<DWORD>(SS_TYPEMASK);
    if (kind == "Button" && (style & BS_TYPEMASK) == BS_OWNERDRAW) style &= ~static_cast<DWORD>(BS_TYPEMASK);
    if (kind == "ListBox") style = (style & ~static_cast<DWORD>(LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) | LBS_HASSTRINGS;
    if (kind == "ComboBox") style = (style & ~static_cast<DWORD>(CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) | CBS_HASSTRINGS;
    if (kind != "Button" && kind != "Edit" && kind != "ListBox" && kind != "ComboBox") kind = "Static";
    const int id = std::atoi(f[1].c_str());
    // The parent is looked up by its id, so a parent's line has to come before those of its
    // children. A parent id not met yet gives a null handle, with which a WS_CHILD window cannot
    // be created; that line is then passed over.
    HWND child = CreateWindowExA(std::strtoul(f[4].c_str(), nullptr, 10), kind.c_str(), f[10].c_str(), style,
                                 std::atoi(f[5].c_str()), std::atoi(f[6].c_str()), std::atoi(f[7].c_str()),
                                 std::atoi(f[8].c_str()), byId[std::atoi(f[2].c_str())],
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (child == nullptr) return;
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // WriteChild in StartupBench.cpp writes a count above 0 only for list and combo boxes, so no
    // other kind gets LB_ADDSTRING. The real items are not in the file, only their number: a count
    // of 3 adds "Item 1" to "Item 3".
    const int items = std::atoi(f[9].c_str());
    for (int i = 0; i < items; ++i) {
        const std::string item = "Item " + std::to_string(i + 1);
        SendMessageA(child, kind == "ComboBox" ? CB_ADDSTRING : LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(item.c_str()));
    }
    if (kind == "ComboBox" && items > 0) SendMessageA(child, CB_SETCURSEL, 0, 0);
    byId[id] = child;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "SameControlsWindow";
    RegisterClassExA(&wc);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    // As DPI-aware as framewright.exe, and its window and font at the display's DPI like its own:
    // the children read from its live window are already laid out for that DPI.
    using SetAware = BOOL(WINAPI*)();
    FARPROC found = GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDPIAware");
    if (auto setAware = reinterpret_cast<SetAware>(reinterpret_cast<void (*)()>(found))) setAware();
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    RECT r{0, 0, MulDiv(fw::ui::kClientWidth, dpi, 96), MulDiv(fw::ui::kClientHeight, dpi, 96)};
    AdjustWindowRectEx(&r, style, FALSE, WS_EX_CONTROLPARENT);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    HWND hwnd = CreateWindowExA(WS_EX_CONTROLPARENT, "SameControlsWindow", "Same controls", style,
                                (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                                width, height, nullptr, nullptr, instance, nullptr);
    LOGFONTA lf{};
    lf.lfHeight = -MulDiv(8, dpi, 72);
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirectA(&lf);

    std::map<int, HWND> byId{{0, hwnd}};
    if (FILE* file = std::fopen(ChildrenFile().c_str(), "r")) {
        char line[1024];
        while (std::fgets(line, sizeof line, file) != nullptr) {
            line[std::strcspn(line, "\r\n")] = '\0';
            std::vector<std::string> fields = Split(line, '|', 11);
            if (fields.size() == 11) CreateChild(fields, font, byId);
        }
        std::fclose(file);
    }
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(hwnd, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    DeleteObject(font);
    return 0;
}
