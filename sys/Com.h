// COM for the calling thread, for as long as a piece of work needs it (the shell's folder
// browser). Apart from Handle.h, so that the files that only paint need no COM headers.
#pragma once

#include <objbase.h>

namespace fw::sys {

// CoInitializeEx on construction; CoUninitialize on destruction when, and only when, the
// initialisation succeeded (S_FALSE, already initialised, counts: it must be balanced too).
class ScopedCom {
public:
    explicit ScopedCom(DWORD model = COINIT_APARTMENTTHREADED) : result_(CoInitializeEx(nullptr, model)) {}
    ~ScopedCom() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ScopedCom(const ScopedCom&) = delete;
    ScopedCom& operator=(const ScopedCom&) = delete;

    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

}  // namespace fw::sys
