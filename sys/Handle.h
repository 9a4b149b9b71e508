// Owners for Win32 handles and guards for what must be undone (a device context taken, an
// object selected into one), so that no logic closes, releases or restores by hand.
#pragma once

#include <windows.h>

#include <utility>

namespace fw::sys {

// A kernel handle that is closed when its owner goes; INVALID_HANDLE_VALUE and null are empty.
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    UniqueHandle(UniqueHandle&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    UniqueHandle& operator=(UniqueHandle&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    HANDLE get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }
    void reset(HANDLE h = nullptr) {
        if (h_ != nullptr) {
            CloseHandle(h_);
        }
        h_ = (h == INVALID_HANDLE_VALUE) ? nullptr : h;
    }
    HANDLE release() { return std::exchange(h_, nullptr); }

private:
    HANDLE h_ = nullptr;
};

// A search handle of FindFirstFile(Ex); INVALID_HANDLE_VALUE is empty.
class UniqueFindHandle {
public:
    explicit UniqueFindHandle(HANDLE h) : h_(h) {}
    ~UniqueFindHandle() {
        if (h_ != INVALID_HANDLE_VALUE) FindClose(h_);
    }
    UniqueFindHandle(const UniqueFindHandle&) = delete;
    UniqueFindHandle& operator=(const UniqueFindHandle&) = delete;

    HANDLE get() const { return h_; }
    explicit operator bool() const { return h_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE h_;
};

// An open registry key, filled in through out().
class UniqueRegKey {
public:
    UniqueRegKey() = default;
    ~UniqueRegKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    UniqueRegKey(const UniqueRegKey&) = delete;
    UniqueRegKey& operator=(const UniqueRegKey&) = delete;

    HKEY get() const { return key_; }
    HKEY* out() { return &key_; }

private:
    HKEY key_ = nullptr;
};

// A window destroyed with its owner. The owner holds the window until it is gone, also while
// reset() destroys it; a window that can go by other means (closed by the user) calls release()
// from its WM_NCDESTROY.
class ScopedWindow {
public:
    ScopedWindow() = default;
    explicit ScopedWindow(HWND hwnd) : hwnd_(hwnd) {}
    ~ScopedWindow() { reset(); }
    ScopedWindow(const ScopedWindow&) = delete;
    ScopedWindow& operator=(const ScopedWindow&) = delete;

    HWND get() const { return hwnd_; }
    explicit operator bool() const { return hwnd_ != nullptr; }
    void reset(HWND hwnd = nullptr) {
        if (hwnd_ != nullptr && hwnd_ != hwnd) DestroyWindow(hwnd_);
        hwnd_ = hwnd;
    }
    HWND release() { return std::exchange(hwnd_, nullptr); }

private:
    HWND hwnd_ = nullptr;
};

// A window's device context (GetDC), released with its owner; a null window is the screen.
class ScopedGetDC {
public:
    explicit ScopedGetDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~ScopedGetDC() {
        if (dc_ != nullptr) ReleaseDC(hwnd_, dc_);
    }
    ScopedGetDC(const ScopedGetDC&) = delete;
    ScopedGetDC& operator=(const ScopedGetDC&) = delete;

    HDC get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// A memory device context like `compatibleWith` (null: like the screen), deleted with its owner.
class ScopedMemoryDC {
public:
    explicit ScopedMemoryDC(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {}
    ~ScopedMemoryDC() {
        if (dc_ != nullptr) DeleteDC(dc_);
    }
    ScopedMemoryDC(const ScopedMemoryDC&) = delete;
    ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;

    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// Selects a font, brush, pen or bitmap into a device context and puts the one it replaced back
// when it goes, so that the object can be deleted and the context is left as found.
class ScopedSelectObject {
public:
    ScopedSelectObject(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
    ~ScopedSelectObject() {
        if (old_ != nullptr && old_ != HGDI_ERROR) SelectObject(dc_, old_);
    }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A GDI object (font, brush, bitmap) deleted with its owner.
template <typename T>
class ScopedGdiObj {
public:
    ScopedGdiObj() = default;
    explicit ScopedGdiObj(T obj) : obj_(obj) {}
    ScopedGdiObj(ScopedGdiObj&& o) noexcept : obj_(std::exchange(o.obj_, nullptr)) {}
    ScopedGdiObj& operator=(ScopedGdiObj&& o) noexcept {
        if (this != &o) {
            reset(std::exchange(o.obj_, nullptr));
        }
        return *this;
    }
    ScopedGdiObj(const ScopedGdiObj&) = delete;
    ScopedGdiObj& operator=(const ScopedGdiObj&) = delete;
    ~ScopedGdiObj() { reset(); }

    T get() const { return obj_; }
    explicit operator bool() const { return obj_ != nullptr; }
    void reset(T obj = nullptr) {
        if (obj_ != nullptr) {
            DeleteObject(obj_);
        }
        obj_ = obj;
    }

private:
    T obj_ = nullptr;
};

}  // namespace fw::sys
