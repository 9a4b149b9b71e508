// Text from the game, the machine or a file name made safe to place in an HTML page, in its text
// and in attributes quoted with double quotes: & < > " become entities.
#pragma once

#include <string>
#include <string_view>

namespace fw::text {

std::string EscapeHtml(std::string_view text);

}  // namespace fw::text
