#include "compare/TextWidth.h"

namespace fw::compare {

namespace {

// DejaVu Sans' advance widths of the printable ASCII characters (from the space on), in
// thousandths of an em.
constexpr short kAsciiWidths[95] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337, 636, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632, 575, 775,
    752, 295, 295, 656, 557, 863, 748, 787, 603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390,
    337, 390, 838, 500, 500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838};
constexpr int kWideWidth = 1000;       // any other character
constexpr const char* kEllipsis = "\xE2\x80\xA6";  // …, one em wide

// The width of the character starting at `at` in thousandths of an em; moves `at` past it.
int NextWidth(std::string_view text, size_t& at) {
    const unsigned char c = static_cast<unsigned char>(text[at++]);
    if (c < 0x80) return c >= 32 && c < 127 ? kAsciiWidths[c - 32] : 0;
    // Past the continuation bytes of a UTF-8 sequence.
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return kWideWidth;
}

}  // namespace

double TextWidth(std::string_view text, double fontSize) {
    long long thousandths = 0;
    for (size_t at = 0; at < text.size();) thousandths += NextWidth(text, at);
    return static_cast<double>(thousandths) * fontSize / 1000.0;
}

std::string CutToWidth(std::string_view text, double width, double fontSize) {
    if (TextWidth(text, fontSize) <= width) return std::string(text);
    const double room = width * 1000.0 / fontSize - kWideWidth;  // the ellipsis takes its em
    long long used = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t next = at;
        const int w = NextWidth(text, next);
        if (static_cast<double>(used + w) > room) break;
        used += w;
        at = next;
    }
    // No blank just before the ellipsis.
    while (at > 0 && text[at - 1] == ' ') --at;
    return std::string(text.substr(0, at)) + kEllipsis;
}

}  // namespace fw::compare
