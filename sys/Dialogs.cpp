#include "sys/Dialogs.h"

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "sys/CodePages.h"
#include "sys/Com.h"
#include "sys/Paths.h"

namespace fw::sys {

namespace {

class WinMessageBox : public MessageBoxService {
public:
    void ShowOk(void* ownerWindow, const std::string& text) override {
        MessageBoxW(static_cast<HWND>(ownerWindow), TextToWide(text).c_str(), L"Framewright", MB_OK);
    }
};

// "a|b|c|d" becomes "a\0b\0c\0d\0\0", the form the open-file dialog takes.
std::string FilterForDialog(const std::string& filter) {
    std::string out = filter;
    for (char& c : out) {
        if (c == '|') c = '\0';
    }
    // The first NUL ends the last pattern and the second ends the whole list.
    out.push_back('\0');
    out.push_back('\0');
    return out;
}

class WinFilePicker : public FilePicker {
public:
    std::optional<std::string> PickFile(void* ownerWindow, const std::string& filter,
                                        const std::string& fileName) override {
        std::vector<wchar_t> buffer(32768, L'\0');
        const std::wstring name = WidePath(fileName);
        name.copy(buffer.data(), std::min(name.size(), buffer.size() - 1));
        const std::wstring filterText = TextToWide(FilterForDialog(filter));
        OPENFILENAMEW ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = static_cast<HWND>(ownerWindow);
        ofn.lpstrFilter = filterText.c_str();
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = buffer.data();
        ofn.nMaxFile = static_cast<DWORD>(buffer.size());
        ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY;
        if (!GetOpenFileNameW(&ofn)) return std::nullopt;
        return WideToUtf8(buffer.data());
    }
};

// The shell hands out item lists in COM's task memory.
struct TaskMemFree {
    void operator()(void* p) const { CoTaskMemFree(p); }
};
using UniqueItemList = std::unique_ptr<std::remove_pointer_t<PIDLIST_ABSOLUTE>, TaskMemFree>;

class WinFolderPicker : public FolderPicker {
public:
    std::string PickFolder(void* ownerWindow, const std::string& caption) override {
        ScopedCom com;
        const std::wstring title = TextToWide(caption);
        BROWSEINFOW bi{};
        bi.hwndOwner = static_cast<HWND>(ownerWindow);
        bi.lpszTitle = title.c_str();
        bi.ulFlags = BIF_RETURNONLYFSDIRS;
        std::string result;
        if (UniqueItemList pidl{SHBrowseForFolderW(&bi)}) {
            wchar_t path[MAX_PATH] = {};
            if (SHGetPathFromIDListW(pidl.get(), path)) result = WideToUtf8(path);
        }
        return result;
    }
};

}  // namespace

std::unique_ptr<MessageBoxService> CreateMessageBoxService() { return std::make_unique<WinMessageBox>(); }
std::unique_ptr<FilePicker> CreateFilePicker() { return std::make_unique<WinFilePicker>(); }
std::unique_ptr<FolderPicker> CreateFolderPicker() { return std::make_unique<WinFolderPicker>(); }

}  // namespace fw::sys
