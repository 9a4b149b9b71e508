#include "ui/ProgressBar.h"

#include <commctrl.h>

namespace fw::ui {

namespace {
// InitCommonControlsEx by name: no import of the common controls' library at start-up.
bool LoadProgressClass() {
    static const bool loaded = [] {
        HMODULE library = LoadLibraryA("comctl32.dll");
        if (library == nullptr) return false;
        using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        const auto init = reinterpret_cast<Init>(reinterpret_cast<void (*)()>(GetProcAddress(library, "InitCommonControlsEx")));
        INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_PROGRESS_CLASS};
        return init != nullptr && init(&classes) != FALSE;
    }();
    return loaded;
}
}  // namespace

HWND ProgressBar::Create(HWND parent, int id, const Placement& at) {
    if (!LoadProgressClass()) return nullptr;
    CreateArgs c;
    c.parent = parent;
    c.className = PROGRESS_CLASSA;
    c.id = id;
    c.at = at;
    HWND hwnd = Control::Create(c);
    if (hwnd != nullptr) SetVisible(false);
    return hwnd;
}

void ProgressBar::Set(int total, int done) {
    if (Hwnd() == nullptr) return;
    SendMessageA(Hwnd(), PBM_SETRANGE32, 0, total);
    SendMessageA(Hwnd(), PBM_SETPOS, static_cast<WPARAM>(done), 0);
}

}  // namespace fw::ui
