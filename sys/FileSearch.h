// A synchronous search for files by name below a list of folders.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fw::sys {

class FileSearch {
public:
    // folder ends in a backslash; name is spelled as the file system spells it.
    using MatchHandler = std::function<void(const std::string& folder, const std::string& name)>;
    using FinishHandler = std::function<void()>;

    virtual ~FileSearch() = default;

    // `names` and `locations` are ";"-separated lists. Searches each location in list order, at
    // any depth: a folder's own matching files (hidden, system and read-only included; folders
    // never match) before its subfolders, depth first in the order the file system lists them.
    // Names match without regard to letter case; "*" and "?" work as in a file mask. Folders
    // that are links (reparse points) are never entered; a folder that cannot be opened is
    // passed over. Calls onMatch for each match, then onFinish once, all on the calling thread
    // and before returning.
    virtual void Execute(const std::string& names, const std::string& locations) = 0;

    void SetOnMatch(MatchHandler h) { onMatch_ = std::move(h); }
    void SetOnFinish(FinishHandler h) { onFinish_ = std::move(h); }

protected:
    MatchHandler onMatch_;
    FinishHandler onFinish_;
};

// How folders are listed. Fast: basic information in large fetches, which Windows 7 brought
// (older systems refuse the call). Compatible: the standard form every version has.
// Automatic: Fast where the system has it, decided once per process by its version.
enum class DirectoryListing { Automatic, Fast, Compatible };

// The real search; folders are listed on as many threads as there are processors (at most 4),
// the calling thread included, and reported in the same order as by one thread.
std::unique_ptr<FileSearch> CreateFileSearch();
// The same with a fixed number of threads (1: the calling thread alone; 0: as many as above)
// and a chosen way of listing, for measuring and testing.
std::unique_ptr<FileSearch> CreateFileSearch(unsigned threads, DirectoryListing listing = DirectoryListing::Automatic);

namespace detail {
// What Automatic picks on Windows `major`.`minor`.
DirectoryListing ListingForVersion(unsigned long major, unsigned long minor);
}  // namespace detail

}  // namespace fw::sys
