// The command line's outside world for tests: what it prints and shows is kept, the shell's
// opens are recorded, and a benchmark runs on TestServices (real launcher, registry, drives;
// pauses recorded, not waited out). Interrupt() plays the user's Ctrl+C.
#pragma once

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "support/TestSupport.h"
#include "sys/Sync.h"

namespace fw::test {

class RecordingEnvironment : public cli::Environment {
public:
    explicit RecordingEnvironment(bool console = true) : console_(console) {}
    bool HasConsole() override { return console_; }
    void Out(const std::string& text) override { out += text; }
    void Err(const std::string& text) override { err += text; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    sys::Status Open(const std::string& path) override {
        opened.push_back(path);
        return openAnswer;
    }
    std::string TimeText() override { return "14_35_07"; }
    sys::Services& BenchmarkServices() override { return services.Get(); }
    void* InterruptEvent() override { return interrupt.get(); }
    void InterruptHandled() override { ++interruptsHandled; }

    void Interrupt() { interrupt.Set(); }

    std::string out, err;
    std::vector<std::string> messages, opened;
    TestServices services;
    sys::Event interrupt{sys::Event::Kind::ManualReset};
    int interruptsHandled = 0;
    sys::Status openAnswer;  // what every open answers

private:
    bool console_;
};

}  // namespace fw::test
