#include "gameconfig/Templates.h"

namespace fw {

// Placeholder until the templates are built in.
std::string_view TemplateText(ConfigTemplate) { return std::string_view(); }

}  // namespace fw
