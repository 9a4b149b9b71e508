#include "sys/CodePages.h"

#include <windows.h>

namespace fw::sys {

namespace {

bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

std::wstring ToWide(UINT codePage, std::string_view text) {
    if (text.empty()) return std::wstring();
    const int n = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string FromWide(UINT codePage, std::wstring_view wide, bool* lossless) {
    if (lossless) *lossless = true;
    if (wide.empty()) return std::string();
    BOOL usedDefault = FALSE;
    // UTF-8 takes no default character and no flag for it.
    BOOL* usedDefaultOut = codePage == CP_UTF8 ? nullptr : &usedDefault;
    const int n = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                      usedDefaultOut);
    std::string text(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) {
        WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n, nullptr,
                            usedDefaultOut);
    }
    if (lossless) *lossless = n > 0 && !usedDefault;
    return text;
}

}  // namespace

// ASCII is the same in every code page the program meets, and most texts are ASCII.
std::string AnsiToUtf8(std::string_view ansi) {
    if (IsAscii(ansi)) return std::string(ansi);
    return FromWide(CP_UTF8, ToWide(CP_ACP, ansi), nullptr);
}

std::string Utf8ToAnsi(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    return FromWide(CP_ACP, ToWide(CP_UTF8, utf8), nullptr);
}

std::string WideToUtf8(std::wstring_view wide) { return FromWide(CP_UTF8, wide, nullptr); }

std::wstring AnsiToWide(std::string_view ansi) { return ToWide(CP_ACP, ansi); }

std::string WideToAnsi(std::wstring_view wide, bool* lossless) { return FromWide(CP_ACP, wide, lossless); }

std::string AnsiCodePageName() {
    const UINT page = GetACP();
    switch (page) {
        case 932: return "shift_jis";
        case 936: return "gbk";
        case 949: return "euc-kr";
        case 950: return "big5";
        case CP_UTF8: return "utf-8";
        default: return "windows-" + std::to_string(page);
    }
}

}  // namespace fw::sys
