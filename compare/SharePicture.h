// The picture `share --png` makes for a forum post, about 800 pixels wide: per resolution the
// records' overall ranking (for one record, its figure per demo) as horizontal bars with their
// values, then a line per record's machine. Laid out here; sys/Picture draws it.
#pragma once

#include <vector>

#include "compare/CompareFigures.h"
#include "sys/Picture.h"

namespace fw::compare {

inline constexpr int kSharePictureWidth = 800;

sys::Picture SharePicture(const std::vector<LoadedRecord>& records);

}  // namespace fw::compare
