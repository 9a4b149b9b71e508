// The system's drive letters and their kinds.
#pragma once

#include <memory>
#include <string>

namespace fw::sys {

constexpr unsigned kDriveFixed = 3;  // DRIVE_FIXED

class Drives {
public:
    virtual ~Drives() = default;
    // GetLogicalDriveStrings: each root as "X:\" followed by a NUL, without the final NUL.
    virtual std::string LogicalDriveStrings() = 0;
    // GetDriveType of a root such as "C:\".
    virtual unsigned DriveType(const std::string& root) = 0;
};

std::unique_ptr<Drives> CreateDrives();

}  // namespace fw::sys
