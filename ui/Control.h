// The small control layer under the main window: each control is a real Win32 child window
// owned by a C++ object. The object is attached to its window (its user data plus a subclass
// procedure), so that a parent can hand the notifications a child sends it
// (WM_COMMAND, WM_DRAWITEM, WM_CTLCOLOR*) back to that child's object.
#pragma once

#include <windows.h>

#include <string>

namespace fw::ui {

// Position and size of a control within its parent's client area.
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The white of the window and every control on it.
HBRUSH WhiteBrush();

class Control {
public:
    Control() = default;
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND Hwnd() const { return hwnd_; }

    void SetEnabled(bool on);
    void SetVisible(bool on);
    std::string Text() const;  // in UTF-8
    // Whether the window text is `text` (in UTF-8 or in the code page, sys/CodePages.h).
    bool HasText(const std::string& text) const;
    // Sets the window text only when it differs, so that a caret and selection are kept and no
    // change notification is caused for nothing.
    void SetText(const std::string& text);

    // Hands a notification that a child sent to `parent` to the child's object; returns whether
    // one took it. Every container calls this first for the messages it gets.
    static bool RouteToChild(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    static Control* FromHwnd(HWND hwnd);

protected:
    struct CreateArgs {
        HWND parent = nullptr;
        const char* className = nullptr;
        const char* text = "";
        DWORD style = 0;  // WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS are added
        DWORD exStyle = 0;
        int id = 0;
        Placement at{};
        HFONT font = nullptr;
        bool handCursor = false;
    };
    HWND Create(const CreateArgs& args);

    // Notifications this control sent its parent, passed back by RouteToChild.
    virtual void OnCommand(int /*code*/) {}
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    virtual HBRUSH OnCtlColor(HDC /*dc*/) { return nullptr; }

    // The control's own messages, before its class procedure; true when handled.
    virtual bool OnMessage(UINT /*msg*/, WPARAM /*wp*/, LPARAM /*lp*/, LRESULT& /*result*/) { return false; }
    LRESULT CallClassProc(UINT msg, WPARAM wp, LPARAM lp);

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    HWND hwnd_ = nullptr;
    WNDPROC classProc_ = nullptr;
    bool handCursor_ = false;
};

// Registers the plain container class used for panels (a white window that passes its
// children's notifications to their objects); safe to call more than once.
const char* PanelClassName();

}  // namespace fw::ui
