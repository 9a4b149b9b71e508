// The files directly in a folder, for commands that take a folder of records.
#pragma once

#include <string>
#include <vector>

#include "sys/Status.h"

namespace fw::sys {

// The names of the plain files in `folder` (not its sub-folders, nor what is in them), in the
// order the system gives them. An empty folder is no failure.
Status FilesInFolder(const std::string& folder, std::vector<std::string>& names);

// `folder` and `name` with one backslash between them.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace fw::sys
