#include "sys/TaskbarProgress.h"

#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>

namespace fw::sys {

namespace {
// Spelled out here: the GUID library of an XP build need not hold them.
constexpr CLSID kTaskbarList = {0x56fdf344, 0xfd6d, 0x11d0, {0x95, 0x8a, 0x00, 0x60, 0x97, 0xc9, 0xa0, 0x90}};
constexpr IID kTaskbarList3 = {0xea1afb91, 0x9e28, 0x4b86, {0x90, 0xe9, 0x9e, 0x9f, 0x8a, 0x5e, 0xef, 0xaf}};
}  // namespace

TaskbarProgress::~TaskbarProgress() {
    if (list_ != nullptr) static_cast<ITaskbarList3*>(list_)->Release();
    if (comStarted_) CoUninitialize();
}

void TaskbarProgress::Show(void* window, unsigned long long done, unsigned long long total) {
    if (!tried_) {
        tried_ = true;
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        comStarted_ = SUCCEEDED(com);
        ITaskbarList3* list = nullptr;
        if (SUCCEEDED(CoCreateInstance(kTaskbarList, nullptr, CLSCTX_INPROC_SERVER, kTaskbarList3,
                                       reinterpret_cast<void**>(&list))) &&
            list != nullptr) {
            if (SUCCEEDED(list->HrInit())) {
                list_ = list;
            } else {
                list->Release();
            }
        }
    }
    if (list_ == nullptr || window == nullptr) return;
    auto* list = static_cast<ITaskbarList3*>(list_);
    const HWND hwnd = static_cast<HWND>(window);
    if (total == 0) {
        list->SetProgressState(hwnd, TBPF_NOPROGRESS);
        return;
    }
    list->SetProgressState(hwnd, TBPF_NORMAL);
    list->SetProgressValue(hwnd, done, total);
}

}  // namespace fw::sys
