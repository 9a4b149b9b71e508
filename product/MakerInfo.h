// Who makes Framewright: the one place for the web address, the contact address and the
// notice shown in the caption, the context menu and the report.
#pragma once

#include "product/Version.h"

namespace fw {

inline constexpr const char* kMakerWebAddress = "http://www.framewright.example";
inline constexpr const char* kMakerContactAddress = "bugs@framewright.example";
inline constexpr const char* kMakerNotice = "Framewright is made by the Framewright team";
// The caption's suffix and the run records name the version the build was made with.
inline constexpr const char* kToolName = "Framewright";
inline constexpr const char* kToolVersion = FRAMEWRIGHT_VERSION;
inline constexpr const char* kVersionSuffix = " v" FRAMEWRIGHT_VERSION;

}  // namespace fw
