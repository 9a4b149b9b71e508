// The file search walks folders with the wide API (any folder name can be entered, also one the
// ANSI code page cannot spell) and reports in ANSI. Listing a folder costs far more than
// anything else here, so helper threads list folders ahead while the calling thread reports
// in the order a plain depth-first walk would: the calling thread takes folders from the front
// of the pending list, the helpers from the back, and they meet in the middle.
#include "sys/FileSearch.h"

#include <windows.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "sys/CodePages.h"
#include "sys/Handle.h"
#include "sys/Paths.h"
#include "sys/Sync.h"
#include "text/Text.h"

namespace fw::sys {

namespace {

constexpr unsigned kMaxThreads = 4;

// The non-empty items of a ";"-separated list.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    for (std::string_view item : text::Split(list, ';')) {
        if (!item.empty()) items.emplace_back(item);
    }
    return items;
}

wchar_t Fold(wchar_t c) {
    if (c < 0x80) return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
    return static_cast<wchar_t>(reinterpret_cast<ULONG_PTR>(CharLowerW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(c)))));
}

// File names to look for, letter case ignored; "*" and "?" work as in a file mask.
class NameMatcher {
public:
    explicit NameMatcher(const std::string& names) {
        for (const std::string& n : SplitList(names)) {
            std::wstring w = TextToWide(n);
            for (wchar_t& c : w) c = Fold(c);
            (w.find_first_of(L"*?") == std::wstring::npos ? literals_ : masks_).push_back(std::move(w));
        }
    }

    bool Empty() const { return literals_.empty() && masks_.empty(); }

    bool Matches(const wchar_t* name) const {
        size_t length = wcslen(name);
        for (const std::wstring& l : literals_) {
            if (l.size() == length && EqualFolded(l.data(), name, length)) return true;
        }
        for (const std::wstring& m : masks_) {
            if (MaskMatches(m, name, length)) return true;
        }
        return false;
    }

private:
    static bool EqualFolded(const wchar_t* folded, const wchar_t* name, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            if (folded[i] != Fold(name[i])) return false;
        }
        return true;
    }

    static bool MaskMatches(const std::wstring& mask, const wchar_t* name, size_t length) {
        size_t m = 0, n = 0;
        size_t starM = std::wstring::npos, starN = 0;
        while (n < length) {
            if (m < mask.size() && (mask[m] == L'?' || mask[m] == Fold(name[n]))) {
                ++m;
                ++n;
            } else if (m < mask.size() && mask[m] == L'*') {
                starM = m++;
                starN = n;
            } else if (starM != std::wstring::npos) {
                m = starM + 1;
                n = ++starN;
            } else {
                return false;
            }
        }
        while (m < mask.size() && mask[m] == L'*') ++m;
        return m == mask.size();
    }

    std::vector<std::wstring> literals_;
    std::vector<std::wstring> masks_;
};

struct Folder {
    enum class State { Pending, Listing, Listed };

    Folder(std::wstring p, size_t nameAt) : path(std::move(p)), nameStart(nameAt) {}

    std::wstring path;  // ends in a backslash
    size_t nameStart;   // where this folder's own name starts in `path`
    State state = State::Pending;
    std::vector<std::wstring> matches;  // in listing order
    std::vector<std::unique_ptr<Folder>> subfolders;
};

// Everything one search shares between the calling thread and its helpers.
class Walk {
public:
    Walk(const NameMatcher& matcher, DirectoryListing listing) : matcher_(matcher), listing_(listing) {}

    // Helpers need both events; without them the calling thread walks alone.
    bool CanShare() const { return static_cast<bool>(work_) && static_cast<bool>(listed_); }

    void AddRoot(Folder* root) { pending_.push_back(root); }

    // The calling thread's side: the folder listed, by this thread or a helper.
    void WaitListed(Folder* f) {
        ScopedLock lock(section_);
        if (f->state == Folder::State::Pending) {
            auto it = std::find(pending_.begin(), pending_.end(), f);
            if (it != pending_.end()) pending_.erase(it);
            f->state = Folder::State::Listing;
            lock.Unlock();
            List(f, true);
            return;
        }
        // Only this thread waits on `listed_`, and a helper sets it after every folder it lists:
        // a set that comes between the look and the wait is kept for the wait.
        while (f->state != Folder::State::Listed) {
            lock.Unlock();
            listed_.Wait();
            lock.Lock();
        }
    }

    void HelperLoop() {
        for (;;) {
            Folder* f = nullptr;
            {
                ScopedLock lock(section_);
                if (finished_) return;
                if (pending_.empty()) {
                    // Under the lock, so that no addition or Finish can slip in between: each
                    // of them sets the event again.
                    work_.Reset();
                } else {
                    f = pending_.back();
                    pending_.pop_back();
                    f->state = Folder::State::Listing;
                }
            }
            if (f == nullptr) {
                work_.Wait();
            } else {
                List(f, false);
            }
        }
    }

    void Finish() {
        ScopedLock lock(section_);
        finished_ = true;
        work_.Set();
    }

private:
    void List(Folder* f, bool byCaller) {
        ReadFolder(*f);
        {
            ScopedLock lock(section_);
            // Keep the pending list in walk order: a folder's subfolders come right after it.
            if (byCaller) {
                for (auto it = f->subfolders.rbegin(); it != f->subfolders.rend(); ++it) pending_.push_front(it->get());
            } else {
                for (auto& s : f->subfolders) pending_.push_back(s.get());
            }
            if (!f->subfolders.empty()) work_.Set();
            // From here on the calling thread may report and release `f`.
            f->state = Folder::State::Listed;
        }
        if (!byCaller) listed_.Set();
    }

    void ReadFolder(Folder& f) const {
        std::wstring pattern = f.path + L'*';
        // Beyond MAX_PATH a drive path needs the long form.
        if (pattern.size() >= MAX_PATH && pattern.size() > 2 && pattern[1] == L':') pattern = L"\\\\?\\" + pattern;
        WIN32_FIND_DATAW fd;
        // The fast form skips the short names and fetches in large blocks; Windows before 7
        // refuses it (ERROR_INVALID_PARAMETER).
        const bool fast = listing_ == DirectoryListing::Fast;
        UniqueFindHandle find(FindFirstFileExW(pattern.c_str(), fast ? FindExInfoBasic : FindExInfoStandard, &fd,
                                               FindExSearchNameMatch, nullptr, fast ? FIND_FIRST_EX_LARGE_FETCH : 0));
        if (!find) return;  // a folder that cannot be opened is passed over
        do {
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                // Links (junctions, symbolic links, Unix links under Wine) could loop or lead
                // elsewhere: never entered.
                if (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
                if (wcscmp(fd.cFileName, L".") == 0 || wcscmp(fd.cFileName, L"..") == 0) continue;
                f.subfolders.push_back(std::make_unique<Folder>(f.path + fd.cFileName + L'\\', f.path.size()));
            } else if (matcher_.Matches(fd.cFileName)) {
                f.matches.emplace_back(fd.cFileName);
            }
        } while (FindNextFileW(find.get(), &fd));
    }

    const NameMatcher& matcher_;
    const DirectoryListing listing_;
    CriticalSection section_;
    Event work_{Event::Kind::ManualReset};  // helpers: set while folders are pending or at the end
    Event listed_{Event::Kind::AutoReset};  // calling thread: a helper has listed a folder
    std::deque<Folder*> pending_;           // not yet taken, in walk order
    bool finished_ = false;
};

DWORD WINAPI RunHelper(void* walk) {
    static_cast<Walk*>(walk)->HelperLoop();
    return 0;
}

DirectoryListing SystemListing() {
    static const DirectoryListing listing = [] {
        OSVERSIONINFOW v{};
        v.dwOSVersionInfoSize = sizeof v;
        // Systems that report an older version than their own (compatibility settings) still
        // report 6.2 or more from Windows 8 on, so the answer holds.
        if (!GetVersionExW(&v)) return DirectoryListing::Compatible;
        return detail::ListingForVersion(v.dwMajorVersion, v.dwMinorVersion);
    }();
    return listing;
}

class WinFileSearch : public FileSearch {
public:
    WinFileSearch(unsigned threads, DirectoryListing listing)
        : threads_(threads), listing_(listing == DirectoryListing::Automatic ? SystemListing() : listing) {}

    void Execute(const std::string& names, const std::string& locations) override {
        const NameMatcher matcher(names);
        // Nothing to look for: nothing to walk.
        std::vector<std::string> roots = matcher.Empty() ? std::vector<std::string>() : SplitList(locations);
        for (std::string& r : roots) {
            if (r.back() != '\\' && r.back() != '/') r += '\\';
        }
        std::vector<std::unique_ptr<Folder>> rootFolders;
        Walk walk(matcher, listing_);
        for (const std::string& r : roots) {
            rootFolders.push_back(std::make_unique<Folder>(WidePath(r), 0));
            walk.AddRoot(rootFolders.back().get());
        }

        std::vector<UniqueHandle> helpers;
        unsigned wanted = roots.empty() || !walk.CanShare() ? 1 : ThreadCount();
        for (unsigned i = 1; i < wanted; ++i) {
            UniqueHandle h(CreateThread(nullptr, 64 * 1024, RunHelper, &walk, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
            if (!h) break;  // fewer helpers only make it slower
            helpers.push_back(std::move(h));
        }

        for (size_t i = 0; i < roots.size(); ++i) {
            Report(walk, rootFolders[i].get(), roots[i]);
            rootFolders[i].reset();
        }

        walk.Finish();
        for (UniqueHandle& h : helpers) WaitForSingleObject(h.get(), INFINITE);
        if (onFinish_) onFinish_();
    }

private:
    unsigned ThreadCount() const {
        unsigned wanted = threads_;
        if (wanted == 0) {
            SYSTEM_INFO si;
            GetSystemInfo(&si);
            wanted = si.dwNumberOfProcessors;
        }
        return std::clamp<unsigned>(wanted, 1, kMaxThreads);
    }

    // Depth first from `root`, a folder's own matches before its subfolders; each folder is
    // released as soon as everything below it is reported.
    void Report(Walk& walk, Folder* root, const std::string& rootText) {
        struct Frame {
            Folder* folder;
            std::string text;  // the folder as reported, ending in a backslash
            size_t next;       // next subfolder to visit
        };
        std::vector<Frame> stack;
        auto enter = [&](Folder* f, std::string text) {
            walk.WaitListed(f);
            if (onMatch_) {
                for (const std::wstring& m : f->matches) onMatch_(text, WideToUtf8(m));
            }
            stack.push_back(Frame{f, std::move(text), 0});
        };
        enter(root, rootText);
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next < top.folder->subfolders.size()) {
                Folder* sub = top.folder->subfolders[top.next++].get();
                const wchar_t* name = sub->path.data() + sub->nameStart;
                const size_t length = sub->path.size() - sub->nameStart - 1;
                enter(sub, top.text + WideToUtf8(std::wstring_view(name, length)) + '\\');
            } else {
                stack.pop_back();
                if (!stack.empty()) {
                    Frame& parent = stack.back();
                    parent.folder->subfolders[parent.next - 1].reset();
                }
            }
        }
    }

    unsigned threads_;
    DirectoryListing listing_;  // Fast or Compatible
};

}  // namespace

namespace detail {
DirectoryListing ListingForVersion(unsigned long major, unsigned long minor) {
    return major > 6 || (major == 6 && minor >= 1) ? DirectoryListing::Fast : DirectoryListing::Compatible;
}
}  // namespace detail

std::unique_ptr<FileSearch> CreateFileSearch() { return CreateFileSearch(0); }
std::unique_ptr<FileSearch> CreateFileSearch(unsigned threads, DirectoryListing listing) {
    return std::make_unique<WinFileSearch>(threads, listing);
}

}  // namespace fw::sys
