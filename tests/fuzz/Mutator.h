// Seeded byte mutations of sample files, and a driver that feeds them to a reader: the same
// seed gives the same inputs on every run, so a failure is found again by running the test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fw::test {

// Each input is one of the samples with one to four changes: a bit flipped, a byte replaced by
// one that parsers treat specially, a stretch cut out or the rest cut off, a stretch repeated,
// bytes inserted, a stretch of another sample spliced in.
class Mutator {
public:
    Mutator(std::vector<std::string> samples, std::uint32_t seed);
    std::string Next();
    // A number below `n` (n > 0); std::mt19937's outputs are fixed by the standard, the
    // library's distributions are not.
    std::size_t Below(std::size_t n);

private:
    void MutateOnce(std::string& bytes);
    std::mt19937 random_;
    std::vector<std::string> samples_;
};

struct FuzzOutcome {
    double slowestSeconds = 0;
    std::string slowestInput;
    std::vector<std::string> escaped;  // "input N: what()" for each exception that got out
};

// Feeds `count` inputs to `read`. A crash (an exception of the system) prints the input's
// number and its bytes before the program ends.
FuzzOutcome Fuzz(Mutator& mutator, std::size_t count, const std::function<void(const std::string&)>& read);

// The input as C string text with its unusual bytes escaped, cut to `max` bytes, for messages.
std::string Printable(const std::string& bytes, std::size_t max = 200);

}  // namespace fw::test
