// How wide a text is drawn, estimated, so that a chart can cut a long label short with an
// ellipsis before it reaches the bars (SVG text has no text-overflow of its own).
#pragma once

#include <string>
#include <string_view>

namespace fw::compare {

// Width in pixels of UTF-8 `text` at `fontSize` pixels: never less than DejaVu Sans draws it
// (the widest of the page's fonts); a character beyond ASCII counts as one em.
double TextWidth(std::string_view text, double fontSize);

// `text` itself when it fits in `width`, else as much of its beginning as fits with "…" after it.
std::string CutToWidth(std::string_view text, double width, double fontSize);

}  // namespace fw::compare
