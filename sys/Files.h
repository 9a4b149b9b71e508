// Files and folders by path as the program holds it (UTF-8, see sys/Paths.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sys/Status.h"

namespace fw::sys {

// Paths longer than Windows takes (MAX_PATH - 1 characters) are told as such, not as missing:
// "too long (N characters; Windows takes at most 259)", counted as Windows counts them.
bool IsTooLong(const std::string& path);
std::string TooLongText(const std::string& path);

// A file another program holds is tried again for about a second before a read, copy or
// write gives up; the failure is then marked held (Status::held).

bool FileExists(const std::string& path);       // a file, not a folder
bool DirectoryExists(const std::string& path);  // a folder, not a file

Status RemoveFile(const std::string& path);
// Copies `from` over `to`, replacing an earlier `to`.
Status CopyFileReplacing(const std::string& from, const std::string& to);

Status ReadWholeFile(const std::string& path, std::string& bytes);

// The file's bytes from `offset` to its end (none when the file is shorter). Fails, reading
// nothing, when they are more than `limit` (then *tooLarge is set) or memory runs short: a
// reader never ends the program however large the file.
Status ReadFileFrom(const std::string& path, std::uint64_t offset, std::uint64_t limit, std::string& bytes,
                    bool* tooLarge = nullptr);

// The size of a file; none when it cannot be opened.
std::optional<std::uint64_t> FileSize(const std::string& path);
// Writes the bytes to a temporary file beside `path`, flushes it, then moves it over `path`:
// a reader sees the old file or the new one, never a half-written one.
Status WriteFileReplacing(const std::string& path, const std::string& bytes);

// The first path `folder` + nameOf(copy), for copy = 1, 2, ... up to a thousand, that no file or
// folder takes, nor any of the paths that `siblings` gives for it (files that share its name); empty
// when every one is taken, so that a full folder cannot stall the caller.
std::string FirstUnusedPath(const std::string& folder, const std::function<std::string(int copy)>& nameOf,
                            const std::function<std::vector<std::string>(const std::string& path)>& siblings = {});

// The path made absolute against the working folder (GetFullPathName); as given when that fails.
std::string FullPath(const std::string& path);

// Folder of the running executable, ending in a backslash.
std::string ExecutableFolder();

// The system's folder for temporary files (GetTempPath), ending in a backslash; empty if unknown.
std::string TempFolder();

}  // namespace fw::sys
