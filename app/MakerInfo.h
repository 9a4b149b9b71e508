// Who makes Framewright: the one place for the web address, the contact address and the
// notice shown in the caption, the context menu and the report.
#pragma once

namespace fw {

inline constexpr const char* kMakerWebAddress = "http://www.framewright.example";
inline constexpr const char* kMakerContactAddress = "bugs@framewright.example";
inline constexpr const char* kMakerNotice = "Framewright is made by the Framewright team";
inline constexpr const char* kVersionSuffix = " v0.99.6";

}  // namespace fw
