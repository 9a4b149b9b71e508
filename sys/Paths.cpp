#include "sys/Paths.h"

#include <windows.h>

#include <cwctype>
#include <vector>

#include "sys/CodePages.h"

namespace fw::sys {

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
    const std::wstring call = ForCall(path);
    const DWORD n = GetShortPathNameW(call.c_str(), nullptr, 0);
    if (n == 0) return std::wstring();
    std::wstring shortPath(n, L'\0');
    const DWORD got = GetShortPathNameW(call.c_str(), shortPath.data(), n);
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

}  // namespace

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

std::string AnsiPathOrLossy(std::wstring_view path) {
    if (std::optional<std::string> spelled = AnsiPath(path)) return *spelled;
    return WideToAnsi(path);
}

bool IsLossySpelling(const std::string& path) {
    const size_t from = path.compare(0, 4, "\\\\?\\") == 0 ? 4 : 0;
    return path.find('?', from) != std::string::npos;
}

std::wstring WidePath(const std::string& path) { return AnsiToWide(path); }

namespace {

// `wide` with the longest part of it that exists (cut at a backslash) in its long form; the rest
// as it is.
std::wstring LongestExistingInLongForm(const std::wstring& wide) {
    size_t cut = wide.size();
    for (;;) {
        const std::wstring head = wide.substr(0, cut);
        if (GetFileAttributesW(ForCall(head).c_str()) != INVALID_FILE_ATTRIBUTES) {
            return LongForm(head) + wide.substr(cut);
        }
        if (cut == 0) break;
        const size_t slash = wide.find_last_of(L"\\/", cut - 1);
        if (slash == std::wstring::npos || slash == 0) break;
        cut = slash;
    }
    return wide;
}

bool IsDriveAt(const std::wstring& text, size_t i) {
    return i + 2 < text.size() && ((text[i] >= L'A' && text[i] <= L'Z') || (text[i] >= L'a' && text[i] <= L'z')) &&
           text[i + 1] == L':' && text[i + 2] == L'\\' && (i == 0 || !iswalnum(text[i - 1]));
}

}  // namespace

std::string PathToUtf8(const std::string& path) {
    const std::wstring wide = AnsiToWide(path);
    // Short names hold a '~'; any other path is its own long form.
    if (wide.find(L'~') == std::wstring::npos) return WideToUtf8(wide);
    return WideToUtf8(LongestExistingInLongForm(wide));
}

std::wstring WithLongNames(const std::string& text) {
    std::wstring wide = AnsiToWide(text);
    if (wide.find(L'~') == std::wstring::npos) return wide;
    std::wstring out;
    size_t lineStart = 0;
    while (lineStart < wide.size()) {
        size_t lineEnd = wide.find_first_of(L"\r\n", lineStart);
        if (lineEnd == std::wstring::npos) lineEnd = wide.size();
        std::wstring line = wide.substr(lineStart, lineEnd - lineStart);
        for (size_t i = 0; i < line.size(); ++i) {
            if (!IsDriveAt(line, i)) continue;
            if (line.find(L'~', i) == std::wstring::npos) break;
            line = line.substr(0, i) + LongestExistingInLongForm(line.substr(i));
            break;
        }
        out += line;
        size_t next = lineEnd;
        while (next < wide.size() && (wide[next] == L'\r' || wide[next] == L'\n')) out += wide[next++];
        lineStart = next;
    }
    return out;
}

}  // namespace fw::sys
