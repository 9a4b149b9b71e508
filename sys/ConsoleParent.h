// framewright.com is a small console program that starts framewright.exe beside it for the
// console's command line. It marks the child's environment so that the window program, which
// has no console of its own, joins the one framewright.com runs in: Ctrl+C and Ctrl+Break then
// reach it, and console handles that belong to that console work there.
#pragma once

namespace fw::sys {

// Set (to "1") in framewright.exe's environment by framewright.com.
inline constexpr wchar_t kConsoleParentVariable[] = L"FRAMEWRIGHT_CONSOLE_PARENT";

// True when framewright.com started this process. The first call removes the mark, so that what
// the program starts in its turn (the game, the shell) never sees it; later calls give the same.
bool TakeConsoleParentMark();

}  // namespace fw::sys
