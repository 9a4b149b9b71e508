/*
 * Takes the sign from the rounded text, so 0.04 gives "0.0 %" without a plus.
 */
#include "compare/PercentChange.h"

#include "text/Text.h"

namespace fw::compare {

std::string PercentChange(double percent) {
    std::string text = text::Fixed(percent, 1);
    if (text.front() != '-' && text != "0.0") text = "+" + text;
    return text + " %";
}

}  // namespace fw::compare
