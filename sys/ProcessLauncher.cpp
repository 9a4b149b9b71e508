#include "sys/ProcessLauncher.h"

namespace fw::sys {

namespace {
// Not built yet.
class PendingLauncher : public ProcessLauncher {
public:
    Status Run(const std::string&, const std::string&) override { return Status::Failed("Not available"); }
    bool Running() const override { return false; }
};
}  // namespace

std::unique_ptr<ProcessLauncher> CreateProcessLauncher() { return std::make_unique<PendingLauncher>(); }

}  // namespace fw::sys
