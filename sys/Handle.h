// Owners for Win32 handles, so that no logic closes a handle by hand.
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
