// The system call behind the short (8.3) names, replaceable so that tests meet a drive where
// Windows keeps none (Wine makes one for every name).
#pragma once

#include <windows.h>

namespace fw::sys {

struct PathCalls {
    decltype(&::GetShortPathNameW) getShortPathName = ::GetShortPathNameW;
};

// The calls sys/ makes; a test replaces them and puts the real ones back.
PathCalls& CurrentPathCalls();

}  // namespace fw::sys
