// What benchmarks leave in the game's folders, removed when the program is done with the game.
#pragma once

#include <string>

namespace fw {

// Removes what benchmarks write into the game's folders (launch script, exec scripts, the
// built-in configuration files), those that are there; a file in use stays. Nothing when either
// folder is empty: no game is known, and nothing in the working folder is looked at.
void RemoveGeneratedFiles(const std::string& systemDir, const std::string& stuffDir);

}  // namespace fw
