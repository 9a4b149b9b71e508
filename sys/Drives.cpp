/*
 * Answers drive queries straight from the system; a listing that fails or does not fit comes back
 * empty.
 */
#include "sys/Drives.h"

#include <windows.h>

namespace fw::sys {

namespace {
class WinDrives : public Drives {
public:
    std::string LogicalDriveStrings() override {
        char buffer[105];  // room for all 26 roots and the final NUL
        DWORD n = GetLogicalDriveStringsA(sizeof buffer, buffer);
        if (n == 0 || n >= sizeof buffer) return std::string();
        // The explicit length keeps the NULs between the roots; without it the text would end
        // after the first drive. All 26 roots give 26 * 4 = 104 bytes.
        return std::string(buffer, n);
    }
    unsigned DriveType(const std::string& root) override { return GetDriveTypeA(root.c_str()); }
};
}  // namespace

std::unique_ptr<Drives> CreateDrives() { return std::make_unique<WinDrives>(); }

}  // namespace fw::sys
