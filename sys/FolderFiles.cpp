#include "sys/FolderFiles.h"

#include <windows.h>

#include "sys/CodePages.h"
#include "sys/Handle.h"
#include "sys/Paths.h"

namespace fw::sys {

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    const char last = folder.back();
    return last == '\\' || last == '/' ? folder + name : folder + "\\" + name;
}

Status FilesInFolder(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    WIN32_FIND_DATAW fd;
    UniqueFindHandle find(FindFirstFileW(WidePath(JoinPath(folder, "*")).c_str(), &fd));
    if (!find) {
        if (GetLastError() == ERROR_FILE_NOT_FOUND) return Status::Ok();
        return LastErrorStatus("Cannot read the folder " + folder);
    }
    do {
        if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
        names.push_back(WideToUtf8(fd.cFileName));
    } while (FindNextFileW(find.get(), &fd));
    if (GetLastError() != ERROR_NO_MORE_FILES) return LastErrorStatus("Cannot read the folder " + folder);
    return Status::Ok();
}

}  // namespace fw::sys
