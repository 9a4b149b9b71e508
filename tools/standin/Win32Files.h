// The few file operations the stand-in needs, each giving the system's reason when it fails
// (empty text on success).
#pragma once

#include <string>

namespace fw::standin {

std::string ReadWholeFile(const std::string& path, std::string& bytes);
std::string AppendToFile(const std::string& path, const std::string& bytes);  // creates a missing file
std::string ReplaceFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

std::string ExecutableFolder();  // ends in a backslash
std::string CurrentFolder();     // ends in a backslash

}  // namespace fw::standin
