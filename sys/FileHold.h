// A hold on something shared, as a file kept open that nobody else may open for writing: the
// system lets go of it the moment its holder's process ends (crashed or killed too), on this
// machine and on a file server shared with others. While held, the file's text (who holds it)
// can be read by anyone; its holder's close deletes it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sys/Status.h"

namespace fw::sys {

class FileHold {
public:
    enum class Outcome { Taken, HeldElsewhere, Failed };
    struct Attempt {
        Outcome outcome = Outcome::Failed;
        std::unique_ptr<FileHold> hold;  // when taken
        std::string holderText;          // when held elsewhere: the holder's text, as far as it could be read
        Status failure;                  // when it failed for another reason (a folder that cannot be written)
    };
    // Takes the hold at `path`, writing `text` into it, unless another holder has it.
    static Attempt Take(const std::string& path, const std::string& text);

    ~FileHold();  // lets go of it, deleting the file
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    const std::string& Path() const { return path_; }

private:
    FileHold(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
    void* handle_;
    std::string path_;
};

}  // namespace fw::sys
