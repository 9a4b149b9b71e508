#include "compare/HtmlText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace fw::compare {

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c; break;
        }
    }
    return out;
}

std::string Fixed(double value, int decimals) {
    // to_chars: no locale (always a dot), and many times quicker than printf, which a page of
    // many records calls some hundred thousand times.
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string s = error == std::errc() ? std::string(text, end) : std::string("0");
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        if (s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    }
    return s;
}

std::string PercentChange(double percent) {
    std::string text = Fixed(percent, 1);
    if (text.front() != '-' && text != "0.0") text = "+" + text;
    return text + " %";
}

}  // namespace fw::compare
