#include "sys/Paths.h"

#include <windows.h>

#include <cwctype>

#include "sys/CodePages.h"
#include "sys/PathCalls.h"

namespace fw::sys {

PathCalls& CurrentPathCalls() {
    static PathCalls calls;
    return calls;
}

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Past MAX_PATH a drive path opens only in its long form ("\\?\C:\...").
std::wstring ForCall(const std::wstring& path) {
    if (path.size() >= MAX_PATH && path.size() > 2 && path[1] == L':') return L"\\\\?\\" + path;
    return path;
}

std::wstring WithoutLongPrefix(std::wstring path) {
    if (path.compare(0, 4, L"\\\\?\\") == 0 && path.size() > 6 && path[5] == L':') path.erase(0, 4);
    return path;
}

// The last name of the path's short form; empty when Windows has none for it.
std::wstring ShortName(const std::wstring& path) {
    const auto getShortPathName = CurrentPathCalls().getShortPathName;
    const std::wstring call = ForCall(path);
    const DWORD n = getShortPathName(call.c_str(), nullptr, 0);
    if (n == 0) return std::wstring();
    std::wstring shortPath(n, L'\0');
    const DWORD got = getShortPathName(call.c_str(), shortPath.data(), n);
    if (got == 0 || got >= n) return std::wstring();
    shortPath.resize(got);
    while (!shortPath.empty() && IsSeparator(shortPath.back())) shortPath.pop_back();
    const size_t slash = shortPath.find_last_of(L"\\/");
    return slash == std::wstring::npos ? shortPath : shortPath.substr(slash + 1);
}

// The path's long form, or the path itself when Windows cannot give one.
std::wstring LongForm(const std::wstring& path) {
    const std::wstring call = ForCall(path);
    const DWORD n = GetLongPathNameW(call.c_str(), nullptr, 0);
    if (n == 0) return path;
    std::wstring longPath(n, L'\0');
    const DWORD got = GetLongPathNameW(call.c_str(), longPath.data(), n);
    if (got == 0 || got >= n) return path;
    longPath.resize(got);
    return WithoutLongPrefix(longPath);
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(ForCall(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

// How much of `wide` (from its start, cut at a separator) names something that exists; 0 for none.
size_t LongestExisting(const std::wstring& wide) {
    size_t cut = wide.size();
    for (;;) {
        if (Exists(wide.substr(0, cut))) return cut;
        if (cut == 0) return 0;
        const size_t slash = wide.find_last_of(L"\\/", cut - 1);
        if (slash == std::wstring::npos || slash == 0) return 0;
        cut = slash;
    }
}

bool IsDriveAt(const std::wstring& text, size_t i) {
    return i + 2 < text.size() && ((text[i] >= L'A' && text[i] <= L'Z') || (text[i] >= L'a' && text[i] <= L'z')) &&
           text[i + 1] == L':' && text[i + 2] == L'\\' && (i == 0 || !iswalnum(text[i - 1]));
}

// One character (a surrogate pair is one) in the code page, or `lacking`'s spelling of it.
std::string CharToAnsi(const std::wstring& text, size_t& i, const std::function<std::string(char32_t)>& lacking) {
    size_t length = 1;
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        length = 2;
    }
    bool lossless = true;
    std::string spelled = WideToAnsi(std::wstring_view(text).substr(i, length), &lossless);
    i += length;
    if (!lossless && lacking) return lacking(c);
    return spelled;
}

}  // namespace

std::wstring WidePath(const std::string& path) { return TextToWide(path); }

std::optional<std::string> AnsiPath(std::wstring_view path) {
    bool lossless = true;
    std::string text = WideToAnsi(path, &lossless);
    if (lossless) return text;
    // Name by name, so that the names the code page holds keep their long form.
    std::string out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        const std::wstring_view name = path.substr(start, end - start);
        std::string spelled = WideToAnsi(name, &lossless);
        if (!lossless) {
            const std::wstring shortName = ShortName(std::wstring(path.substr(0, end)));
            if (shortName.empty()) return std::nullopt;
            spelled = WideToAnsi(shortName, &lossless);
            if (!lossless) return std::nullopt;
        }
        out += spelled;
        if (end >= path.size()) break;
        out += static_cast<char>(path[end]);
        start = end + 1;
    }
    return out;
}

std::optional<std::string> AnsiPath(const std::string& path) { return AnsiPath(WidePath(path)); }

std::string PathToUtf8(const std::string& path) {
    const std::wstring wide = WidePath(path);
    // Short names hold a '~'; any other path is its own long form.
    if (wide.find(L'~') == std::wstring::npos) return WideToUtf8(wide);
    const size_t cut = LongestExisting(wide);
    if (cut == 0) return WideToUtf8(wide);
    return WideToUtf8(LongForm(wide.substr(0, cut)) + wide.substr(cut));
}

std::string TextToAnsi(const std::string& text, const std::function<std::string(char32_t)>& lacking) {
    if (!HoldsUtf8(text)) return text;
    const std::wstring wide = TextToWide(text);
    std::string out;
    size_t i = 0;
    while (i < wide.size()) {
        if (IsDriveAt(wide, i)) {
            // The path ends where the longest part of the rest that exists ends.
            const size_t lineEnd = std::min(wide.find_first_of(L"\r\n", i), wide.size());
            const std::wstring rest = wide.substr(i, lineEnd - i);
            if (const size_t cut = LongestExisting(rest); cut > 0) {
                if (std::optional<std::string> spelled = AnsiPath(std::wstring_view(rest).substr(0, cut))) {
                    out += *spelled;
                    i += cut;
                    continue;
                }
            }
        }
        out += CharToAnsi(wide, i, lacking);
    }
    return out;
}

}  // namespace fw::sys
