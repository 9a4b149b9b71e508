/*
 * Turns a percentage into signed text, testing for no change after rounding: 0.04 gives "no
 * change".
 */
#include "compare/PercentChange.h"

#include "text/Text.h"

namespace fw::compare {

std::string PercentChange(double percent) {
    std::string text = text::Fixed(percent, 1);
    if (text == "0.0") return kNoChangeText;
    if (text.front() != '-') text = "+" + text;
    return text + " %";
}

}  // namespace fw::compare
