/*
 * Turns two raw log lines into numbers. The rates line is tried first and the figure line is the
 * fallback, while the score is read from the figure line either way. What does not parse stays
 * empty, so each figure must be tested on its own.
 */
#include "record/Fps.h"

#include "text/Text.h"

namespace fw::record {

namespace {

std::optional<double> Number(std::string_view s) { return text::PlainDecimal(text::Trim(s)); }

std::string_view WithoutUnit(std::string_view line) {
    std::string_view s = text::Trim(line);
    if (s.size() >= 3 && text::EqualsIgnoreAsciiCase(s.substr(s.size() - 3), "fps")) {
        s = text::Trim(s.substr(0, s.size() - 3));
    }
    return s;
}

// "min / avg / max", the unit stripped; nothing unless all three are numbers.
bool ThreeRates(std::string_view s, GameFigures& out) {
    // Needs exactly two slashes, and writes to out only once all three parts parse, so a failed
    // try leaves it untouched for the fallback.
    const size_t first = s.find('/');
    if (first == std::string_view::npos) return false;
    const size_t second = s.find('/', first + 1);
    if (second == std::string_view::npos || s.find('/', second + 1) != std::string_view::npos) return false;
    const auto low = Number(s.substr(0, first));
    const auto average = Number(s.substr(first + 1, second - first - 1));
    const auto high = Number(s.substr(second + 1));
    if (!low || !average || !high) return false;
    out.minFps = low;
    out.fps = average;
    out.maxFps = high;
    return true;
}

std::optional<double> ScoreOf(std::string_view line) {
    std::string_view s = text::Trim(line);
    constexpr std::string_view kWord = "score";
    // "Score" alone is too short; "Score = 54.300000" leaves "= 54.300000", and what follows the
    // sign is read.
    if (s.size() <= kWord.size() || !text::EqualsIgnoreAsciiCase(s.substr(0, kWord.size()), kWord)) return std::nullopt;
    s = text::Trim(s.substr(kWord.size()));
    if (s.empty() || s.front() != '=') return std::nullopt;
    return Number(s.substr(1));
}

}  // namespace

GameFigures FiguresOfBlock(std::optional<std::string_view> rates, std::optional<std::string_view> figure) {
    GameFigures figures;
    if (rates && ThreeRates(WithoutUnit(*rates), figures)) {
        // The game's own line of rates; the figure line may still hold its score.
    } else if (figure) {
        const std::string_view s = WithoutUnit(*figure);
        if (s.find('/') != std::string_view::npos) {
            ThreeRates(s, figures);
        } else {
            // A "Score = ..." line is no plain number, so fps stays empty here.
            figures.fps = Number(s);
        }
    }
    if (figure) figures.score = ScoreOf(*figure);
    return figures;
}

// The band runs from 78 to 80.4: an average of 95 with a score of 79 is capped, an average of
// exactly 80 is not, and a missing value gives false.
bool ScoreIsCapped(std::optional<double> fps, std::optional<double> score) {
    // "About 80": the game's own rounding of frame times keeps it a little below.
    return fps && score && *fps > kScoreCap && *score >= kScoreCap * 0.975 && *score <= kScoreCap * 1.005;
}

}  // namespace fw::record
