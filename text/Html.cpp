/*
 * Escapes in a single pass over the bytes, so an ampersand it has just written is not escaped
 * again: "a<b" gives "a&lt;b".
 */
#include "text/Html.h"

namespace fw::text {

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c; break;
        }
    }
    return out;
}

}  // namespace fw::text
