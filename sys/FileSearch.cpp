#include "sys/FileSearch.h"

namespace fw::sys {

namespace {
// Not built yet.
class PendingSearch : public FileSearch {
public:
    void Execute(const std::string&, const std::string&) override {
        if (onFinish_) onFinish_();
    }
};
}  // namespace

std::unique_ptr<FileSearch> CreateFileSearch() { return std::make_unique<PendingSearch>(); }

}  // namespace fw::sys
