// The frame rates a block of the game's log stands for.
#pragma once

#include <optional>
#include <string_view>

namespace fw::record {

// The game's own figures of one demo run; each where the lines give it.
struct GameFigures {
    std::optional<double> fps;     // the average frame rate
    std::optional<double> minFps;  // the lowest
    std::optional<double> maxFps;  // the highest
    std::optional<double> score;   // the game's score, which it caps at 80 by default
};

// From the two lines of a block: `rates`, the line above the figure, where the game writes
// "min / avg / max fps", and `figure`, the line the report shows (the game's "Score = 54.300000").
// The average, lowest and highest come from `rates` when it is of that form, else from a figure
// that is one number ("57.31", taken as the average) or of that form. Blanks and a trailing "fps"
// in any letter case are allowed; numbers are plain decimals with a dot. "Score = X" gives the score.
GameFigures FiguresOfBlock(std::optional<std::string_view> rates, std::optional<std::string_view> figure);

// The game counts every frame at no less than 1000/80 ms for its score: a score near 80 with an
// average above it says more of that cap than of the card, and the average is the one to compare.
inline constexpr double kScoreCap = 80;
bool ScoreIsCapped(std::optional<double> fps, std::optional<double> score);

}  // namespace fw::record
