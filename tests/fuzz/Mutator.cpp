/*
 * Makes damaged variants of sample texts and feeds them to a reader to find inputs it cannot cope
 * with. Mutator copies a random sample and changes it a few times, and Fuzz passes each result to
 * the reader, collecting escaped exceptions and the slowest input. A crash never returns to that
 * loop, so Fuzz notes the current input in file-level variables, from which an exception filter
 * prints it. Because of these variables and the process-wide filter, only one Fuzz call may run at
 * a time.
 */
#include "Mutator.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <exception>

namespace fw::test {

namespace {

// Bytes and words the readers give meaning to: line breaks, ini and JSON punctuation, escapes,
// numbers at their edges, a lone UTF-8 lead byte.
const char* const kTokens[] = {
    "\r\n", "\r", "\n", "[", "]", "=", ";", "\"", "\\", "{", "}", ":", ",", "null", "true", "-",
    "0x", "1e308", "-1e308", "9999999999999999999", "2147483648", "\\u0000", "\\ud800", "\xC3", "\xFF",
    "/", " fps", "<", "&", "dm-rankin", "\x00",
};
constexpr std::size_t kTokenCount = sizeof(kTokens) / sizeof(kTokens[0]);
// Together with kMostRepeats this limits growth: one change adds at most 16 * 256 = 4096 bytes,
// and the four changes of one input at most 16384.
constexpr std::size_t kLongestStretch = 256;
constexpr std::size_t kMostRepeats = 16;

// What the crash handler prints; set before each input is read.
const std::string* currentInput = nullptr;
std::size_t currentNumber = 0;

LONG WINAPI TellCrashedInput(EXCEPTION_POINTERS* pointers) {
    if (currentInput != nullptr) {
        std::fprintf(stderr, "Crashed (code 0x%08lX) on fuzz input %zu: \"%s\"\n",
                     static_cast<unsigned long>(pointers->ExceptionRecord->ExceptionCode), currentNumber,
                     Printable(*currentInput, 4000).c_str());
        // The process is about to end, so the text must leave the buffer now.
        std::fflush(stderr);
    }
    // Lets the system go on with its usual handling, so the crash still ends the process.
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

Mutator::Mutator(std::vector<std::string> samples, std::uint32_t seed)
    : random_(seed), samples_(std::move(samples)) {}

// n must not be 0, since the remainder would divide by zero. For Next() this means that the list
// of samples must not be empty.
std::size_t Mutator::Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

std::string Mutator::Next() {
    std::string bytes = samples_[Below(samples_.size())];
    const std::size_t changes = 1 + Below(4);
    for (std::size_t i = 0; i < changes; ++i) MutateOnce(bytes);
    return bytes;
}

void Mutator::MutateOnce(std::string& bytes) {
    // The end counts as a place so that insertions can append. The two cases that overwrite a byte
    // have to rule it out themselves.
    const std::size_t at = Below(bytes.size() + 1);  // a place in the text, its end included
    const std::size_t length = 1 + Below(kLongestStretch);
    switch (Below(7)) {
        case 0:
            if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
            break;
        case 1:
            if (at < bytes.size()) {
                const char* token = kTokens[Below(kTokenCount)];
                // Only the first byte replaces the old one, so the length stays the same. The last
                // token gives a zero byte here.
                bytes[at] = token[0];
            }
            break;
        case 2:
            // A length that reaches past the end is cut off there, so it needs no check.
            bytes.erase(at, length);
            break;
        case 3:
            bytes.resize(at);
            break;
        case 4: {
            // The stretch is copied before the text changes. With "ab" and 2 repeats the result is
            // "ababab", the original plus two copies.
            const std::string stretch = bytes.substr(at, length);
            const std::size_t repeats = 1 + Below(kMostRepeats);
            for (std::size_t i = 0; i < repeats; ++i) bytes.insert(at, stretch);
            break;
        }
        case 5:
            if (Below(2) == 0) {
                const char* token = kTokens[Below(kTokenCount)];
                // Read as a C string, the zero byte token would be empty, so it is built with an
                // explicit length of 1.
                bytes.insert(at, token[0] == '\0' ? std::string(1, '\0') : std::string(token));
            } else {
                std::string noise(1 + Below(8), '\0');
                for (char& c : noise) c = static_cast<char>(Below(256));
                bytes.insert(at, noise);
            }
            break;
        default: {
            const std::string& other = samples_[Below(samples_.size())];
            // A start at the very end is allowed and gives an empty stretch, which leaves the text
            // as it was.
            const std::size_t from = Below(other.size() + 1);
            bytes.insert(at, other.substr(from, length));
            break;
        }
    }
}

FuzzOutcome Fuzz(Mutator& mutator, std::size_t count, const std::function<void(const std::string&)>& read) {
    FuzzOutcome outcome;
    // The filter applies to the whole process, so the earlier one is kept and put back after the
    // loop.
    LPTOP_LEVEL_EXCEPTION_FILTER earlier = SetUnhandledExceptionFilter(TellCrashedInput);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string input = mutator.Next();
        currentInput = &input;
        currentNumber = i;
        const auto start = std::chrono::steady_clock::now();
        // An escaped exception is noted and the loop goes on, so one call can report several bad
        // inputs.
        try {
            read(input);
        } catch (const std::exception& e) {
            outcome.escaped.push_back("input " + std::to_string(i) + ": " + e.what() + " on \"" + Printable(input) + "\"");
        } catch (...) {
            outcome.escaped.push_back("input " + std::to_string(i) + ": not a std::exception, on \"" + Printable(input) + "\"");
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > outcome.slowestSeconds) {
            outcome.slowestSeconds = seconds;
            outcome.slowestInput = input;
        }
    }
    // The last input was destroyed with the loop's body, so the handler must not find a pointer to
    // it.
    currentInput = nullptr;
    SetUnhandledExceptionFilter(earlier);
    return outcome;
}

std::string Printable(const std::string& bytes, std::size_t max) {
    std::string text;
    // max counts bytes read, not characters written: one byte can become four, as C3 becomes \xC3.
    for (std::size_t i = 0; i < bytes.size() && i < max; ++i) {
        // A plain char may be negative from 0x80 on, which would spoil both the comparisons and
        // the hex digits.
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\\' || c == '"') {
            text += '\\';
            text += static_cast<char>(c);
        } else if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        } else {
            text += static_cast<char>(c);
        }
    }
    if (bytes.size() > max) text += "... (" + std::to_string(bytes.size()) + " bytes)";
    return text;
}

}  // namespace fw::test
