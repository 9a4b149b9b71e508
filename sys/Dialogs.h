// What needs a person: the message box and the two pickers. Behind interfaces so that tests
// can answer for the user.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace fw::sys {

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // A modal message with one OK button; returns when it is closed.
    virtual void ShowOk(void* ownerWindow, const std::string& text) = 0;
};

class FilePicker {
public:
    virtual ~FilePicker() = default;
    // The open-file dialog: resizable, the file need not exist, no initial folder. `filter` is
    // "description|pattern|description|pattern...". Starts with `fileName`; returns the chosen
    // path, or nullopt when cancelled.
    virtual std::optional<std::string> PickFile(void* ownerWindow, const std::string& filter,
                                                const std::string& fileName) = 0;
};

class FolderPicker {
public:
    virtual ~FolderPicker() = default;
    // The shell folder browser with `caption` as its title, file-system folders only. The
    // chosen folder without a trailing backslash (except a drive root), or empty when cancelled.
    virtual std::string PickFolder(void* ownerWindow, const std::string& caption) = 0;
};

std::unique_ptr<MessageBoxService> CreateMessageBoxService();
std::unique_ptr<FilePicker> CreateFilePicker();
std::unique_ptr<FolderPicker> CreateFolderPicker();

}  // namespace fw::sys
