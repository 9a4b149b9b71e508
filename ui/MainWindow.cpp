#include "ui/MainWindow.h"

#include <windows.h>
#include <windowsx.h>

#include "product/MakerInfo.h"
#include "sys/CodePages.h"
#include "sys/MessageLoop.h"
#include "sys/Status.h"
#include "ui/Binding.h"
#include "ui/Dpi.h"
#include "ui/Layout.h"
#include "ui/MainControls.h"
#include "ui/PopupMenu.h"
#include "ui/res/ResourceIds.h"

namespace fw::ui {

namespace {

const char kClassName[] = "TForm1";
const DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
const char kMailtome1Caption[] = "Mail to me!";
const char kControlsFailed[] = "The window's controls could not be created";

bool RegisterFormClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hIcon = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(FW_RES_ICON), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    wc.hIconSm = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(FW_RES_ICON), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = WhiteBrush();
    wc.lpszClassName = kClassName;
    return RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// A control that can take the keyboard focus now.
bool CanFocus(HWND hwnd) { return hwnd != nullptr && IsWindow(hwnd) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd); }

}  // namespace

struct MainWindow::Impl {
    TForm1& form;
    FormHandlers handlers;
    sys::ScopedWindow window;  // from WM_NCCREATE until the window is gone
    FormFonts fonts;
    MainControls controls;
    PopupMenu pop;
    std::unique_ptr<Binding> binding;
    HWND lastFocus = nullptr;  // restored when the window is activated again
    sys::WindowHost* formerHost = nullptr;  // the form's host before this window, given back at the end
    sys::Status failure;       // why there is no window, when there is none
    bool running = false;      // inside Run: closing ends the message loop

    Impl(TForm1& f, FormHandlers h) : form(f), handlers(std::move(h)) {}

    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        Impl* self = reinterpret_cast<Impl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (msg == WM_NCCREATE) {
            self = static_cast<Impl*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->window.reset(hwnd);
        }
        if (self != nullptr) return self->HandleMessage(msg, wp, lp);
        return DefWindowProcA(hwnd, msg, wp, lp);
    }

    HWND Hwnd() const { return window.get(); }

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        const HWND hwnd = Hwnd();
        LRESULT result = 0;
        if (Control::RouteToChild(msg, wp, lp, result)) return result;
        switch (msg) {
            case WM_COMMAND:
                if (lp == 0 && LOWORD(wp) == IDOK) {
                    PressFocusedButton();
                } else if (lp == 0) {
                    OnMenuCommand(LOWORD(wp));
                }
                return 0;
            case WM_CTLCOLORSTATIC:
            case WM_CTLCOLORBTN:
                SetBkColor(reinterpret_cast<HDC>(wp), RGB(255, 255, 255));
                return reinterpret_cast<LRESULT>(WhiteBrush());
            case WM_CONTEXTMENU:
                pop.Show(hwnd, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, reinterpret_cast<HWND>(wp));
                return 0;
            case WM_ACTIVATE:
                if (LOWORD(wp) == WA_INACTIVE) {
                    HWND focus = GetFocus();
                    if (focus != nullptr && IsChild(hwnd, focus)) lastFocus = focus;
                } else {
                    FocusControl(lastFocus);
                }
                return 0;
            case WM_CLOSE:
                // Closing is always allowed, also while a benchmark runs.
                if (handlers.FormClose) handlers.FormClose();
                window.reset();
                return 0;
            case WM_DESTROY:
                if (running) PostQuitMessage(0);
                return 0;
            case WM_NCDESTROY:
                SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
                window.release();
                return 0;
        }
        return DefWindowProcA(hwnd, msg, wp, lp);
    }

    void OnMenuCommand(int id) {
        if (id == kIdMailtome1 && handlers.Mailtome1Click) handlers.Mailtome1Click();
        if (id == kIdSiteLink1 && handlers.SiteLink1Click) handlers.SiteLink1Click();
    }

    // Enter reaches the window as IDOK. Our buttons are drawn by us, so the dialog keys cannot
    // make one the default button: press the focused one here, as Enter does on any button.
    void PressFocusedButton() {
        HWND focus = GetFocus();
        if (focus == nullptr || !IsChild(Hwnd(), focus)) return;
        char className[16] = {};
        GetClassNameA(focus, className, sizeof className);
        if (lstrcmpiA(className, "Button") == 0 && (GetWindowLongA(focus, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW) {
            SendMessageA(focus, BM_CLICK, 0, 0);
        }
    }

    // Puts the focus on `preferred`, or on the first control of the keyboard order when that
    // cannot take it. While the window is not active, only remembers the choice.
    void FocusControl(HWND preferred) {
        const HWND hwnd = Hwnd();
        if (hwnd == nullptr) return;
        HWND target = CanFocus(preferred) && IsChild(hwnd, preferred) ? preferred : GetNextDlgTabItem(hwnd, nullptr, FALSE);
        if (GetActiveWindow() == hwnd) {
            if (target != nullptr) SetFocus(target);
        } else {
            lastFocus = target;
        }
    }
};

void InitializeApplication() {
    // System-aware before the first window, where the manifest is not read (Vista and later
    // have the call; XP has not, and keeps its 96 DPI layout).
    using SetAware = BOOL(WINAPI*)();
    if (HMODULE user32 = GetModuleHandleA("user32.dll")) {
        FARPROC found = GetProcAddress(user32, "SetProcessDPIAware");
        if (auto setAware = reinterpret_cast<SetAware>(reinterpret_cast<void (*)()>(found))) setAware();
    }
    // Only standard controls are used, so no common-controls library needs loading; what is
    // left is our own window class for panels.
    PanelClassName();
}

MainWindow::MainWindow(TForm1& form) : MainWindow(form, FormHandlers::Of(form)) {}

MainWindow::MainWindow(TForm1& form, FormHandlers handlers) : impl_(new Impl(form, std::move(handlers))) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterFormClass(instance, &Impl::WndProc);

    // Centred on the desktop from the start, so that showing it moves nothing.
    RECT r{0, 0, Scaled(kClientWidth), Scaled(kClientHeight)};
    AdjustWindowRectEx(&r, kStyle, FALSE, 0);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    CreateWindowExA(WS_EX_CONTROLPARENT, kClassName, FormCaption().c_str(), kStyle, left, top, width, height, nullptr,
                    nullptr, instance, impl_.get());
    HWND hwnd = impl_->Hwnd();
    if (hwnd == nullptr) {
        impl_->failure = sys::LastErrorStatus("The window could not be created");
        return;
    }
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(impl_->fonts.Normal()), FALSE);

    impl_->pop.Add(kIdMailtome1, kMailtome1Caption);
    impl_->pop.Add(kIdSiteLink1, kMakerWebAddress);
    sys::Status controls = CreateMainControls(hwnd, impl_->fonts, form, impl_->controls);
    if (!controls) {
        impl_->failure = sys::Status::Failed(std::string(kControlsFailed) + ": " + controls.message());
        impl_->window.reset();
        return;
    }
    Impl* impl = impl_.get();
    impl_->binding = std::make_unique<Binding>(form, impl_->controls, impl_->handlers,
                                               [impl](HWND target) { impl->FocusControl(target); });
    impl_->binding->SyncAll();

    impl_->formerHost = form.services().host;
    form.services().host = this;
    if (impl_->handlers.FormCreate) impl_->handlers.FormCreate();
}

MainWindow::~MainWindow() {
    impl_->binding.reset();
    if (impl_->form.services().host == this) impl_->form.services().host = impl_->formerHost;
    // While the controls' objects still live: they hear their windows go.
    impl_->window.reset();
}

void MainWindow::Show() {
    HWND hwnd = impl_->Hwnd();
    if (hwnd == nullptr) return;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    impl_->FocusControl(impl_->lastFocus);
}

int MainWindow::Run() {
    if (impl_->Hwnd() == nullptr) {
        MessageBoxW(nullptr, sys::TextToWide(impl_->failure.message()).c_str(), L"Framewright", MB_OK | MB_ICONERROR);
        return 1;
    }
    Show();
    impl_->running = true;
    MSG msg;
    int code = 0;
    // Wide, so that a letter typed in any script reaches the path boxes as typed.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab and arrow keys move through the controls, as in a dialog.
        if (impl_->Hwnd() != nullptr && IsDialogMessageW(impl_->Hwnd(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (msg.message == WM_QUIT) code = static_cast<int>(msg.wParam);
    impl_->running = false;
    return code;
}


const sys::Status& MainWindow::Failure() const { return impl_->failure; }

void* MainWindow::Handle() { return impl_->Hwnd(); }

void MainWindow::Repaint() {
    if (impl_->Hwnd() != nullptr) {
        RedrawWindow(impl_->Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void MainWindow::ProcessMessages() { sys::ProcessPendingMessages(); }

}  // namespace fw::ui
