// The platform services a benchmark uses, given by its driver: tests hand in doubles and shorten
// the fixed pauses. EngineServicesFrom takes them from the drivers' one bundle (sys/Services.h).
#pragma once

#include <functional>
#include <string>

#include "sys/Clock.h"
#include "sys/ProcessLauncher.h"
#include "sys/Services.h"

namespace fw {

struct EngineServices {
    sys::ProcessLauncher* launcher = nullptr;  // runs each pass's launch script
    sys::Clock* clock = nullptr;
    std::function<void(unsigned ms)> pause;    // the benchmark's fixed pauses
    // Handles the messages waiting for the thread (a click on Cancel among them), between passes.
    std::function<void()> processMessages;
    // Shows what has changed at once (the window repaints); may be empty.
    std::function<void()> repaint;
    std::string exeFolder;  // the tool's own folder: a report goes there when no results folder takes it
};

// The engine's share of `services`: its launcher, clock, pauses and folder, and its host's
// messages and repaint, asked of the host at each call (the window takes the host's place after
// the form is made). `services` must outlive what is returned.
EngineServices EngineServicesFrom(sys::Services& services);

}  // namespace fw
