#include "ui/MainWindow.h"

#include <windows.h>
#include <commctrl.h>

#include "sys/MessageLoop.h"

namespace fw::ui {

namespace {
const char kClassName[] = "TForm1";
}

struct MainWindow::Impl {
    TForm1& form;
    HWND hwnd = nullptr;

    explicit Impl(TForm1& f) : form(f) {}

    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        Impl* self = reinterpret_cast<Impl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (msg == WM_NCCREATE) {
            self = static_cast<Impl*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->hwnd = hwnd;
        }
        if (self != nullptr) return self->HandleMessage(msg, wp, lp);
        return DefWindowProcA(hwnd, msg, wp, lp);
    }

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
            case WM_CLOSE:
                form.FormClose();
                DestroyWindow(hwnd);
                return 0;
            case WM_DESTROY:
                PostQuitMessage(0);
                return 0;
        }
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
};

void InitializeApplication() {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
}

MainWindow::MainWindow(TForm1& form) : impl_(new Impl(form)) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &Impl::WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kClassName;
    RegisterClassExA(&wc);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT r{0, 0, 557, 622};
    AdjustWindowRectEx(&r, style, FALSE, 0);
    CreateWindowExA(0, kClassName, FormCaption().c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                    r.right - r.left, r.bottom - r.top, nullptr, nullptr, instance, impl_);
    form.services().host = this;
    form.FormCreate();
}

MainWindow::~MainWindow() {
    if (impl_->hwnd != nullptr && IsWindow(impl_->hwnd)) DestroyWindow(impl_->hwnd);
    delete impl_;
}

int MainWindow::Run() {
    RECT r;
    GetWindowRect(impl_->hwnd, &r);
    int w = r.right - r.left;
    int h = r.bottom - r.top;
    SetWindowPos(impl_->hwnd, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(impl_->hwnd, SW_SHOW);
    UpdateWindow(impl_->hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    impl_->hwnd = nullptr;
    return 0;
}

void* MainWindow::Handle() { return impl_->hwnd; }

void MainWindow::Repaint() {
    RedrawWindow(impl_->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void MainWindow::ProcessMessages() { sys::ProcessPendingMessages(); }

}  // namespace fw::ui
