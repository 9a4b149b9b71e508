// The platform services a benchmark uses, given by its driver: tests hand in doubles and shorten
// the fixed pauses.
#pragma once

#include <functional>
#include <string>

#include "sys/Clock.h"
#include "sys/ProcessLauncher.h"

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

}  // namespace fw
