#include "compare/HtmlText.h"

#include <cmath>
#include <cstdio>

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
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    // The C runtime's locale is never set, but a comma must not reach the page anyway.
    for (char& c : s) {
        if (c == ',') c = '.';
    }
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
