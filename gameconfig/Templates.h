// The four configuration templates built into the program: the game and player
// configurations for maximum and minimum detail, as 8-bit text with CR LF line ends.
#pragma once

#include <string_view>

namespace fw {

enum class ConfigTemplate { MaxDetailGame, MaxDetailUser, MinDetailGame, MinDetailUser };

std::string_view TemplateText(ConfigTemplate which);

}  // namespace fw
