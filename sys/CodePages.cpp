#include "sys/CodePages.h"

#include <windows.h>

#include <algorithm>

namespace fw::sys {

namespace {

bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

std::wstring ToWide(UINT codePage, std::string_view text) {
    // The system treats a length of 0 as an error, so empty texts are answered here. With an
    // explicit length, no final NUL is counted or written.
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
    // A failed conversion counts as lossy too. For UTF-8 usedDefault was not passed and stays
    // FALSE, so there only a failure shows.
    if (lossless) *lossless = n > 0 && !usedDefault;
    return text;
}

// The length of the UTF-8 sequence at `at` (2 to 4), or 0 where the bytes there make none: a
// lead byte without its continuation bytes, an overlong form, a surrogate, past U+10FFFF.
size_t Utf8SequenceAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(at);
    size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the bounds of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

// ASCII is the same in every code page the program meets, and most texts are ASCII.
std::wstring TextToWide(std::string_view text) {
    if (IsAscii(text)) return std::wstring(text.begin(), text.end());
    std::wstring wide;
    size_t i = 0;
    while (i < text.size()) {
        // A run of UTF-8 (ASCII included), then a run of code-page characters.
        size_t end = i;
        for (;;) {
            if (end >= text.size()) break;
            if (static_cast<unsigned char>(text[end]) < 0x80) {
                ++end;
                continue;
            }
            const size_t n = Utf8SequenceAt(text, end);
            if (n == 0) break;
            end += n;
        }
        wide += ToWide(CP_UTF8, text.substr(i, end - i));
        i = end;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80 && Utf8SequenceAt(text, end) == 0) {
            // A double-byte code page's lead byte takes the byte after it along.
            end += IsDBCSLeadByte(static_cast<BYTE>(text[end])) && end + 1 < text.size() ? 2 : 1;
        }
        wide += ToWide(CP_ACP, text.substr(i, std::min(end, text.size()) - i));
        i = std::min(end, text.size());
    }
    return wide;
}

bool HoldsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80 && Utf8SequenceAt(text, i) > 0) return true;
    }
    return false;
}

std::string AnsiToUtf8(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    return FromWide(CP_UTF8, TextToWide(text), nullptr);
}

std::string Utf8ToAnsi(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    return FromWide(CP_ACP, ToWide(CP_UTF8, utf8), nullptr);
}

std::string WideToUtf8(std::wstring_view wide) { return FromWide(CP_UTF8, wide, nullptr); }

std::wstring Utf8ToWide(std::string_view utf8) { return ToWide(CP_UTF8, utf8); }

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
