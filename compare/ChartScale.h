// The scale of a chart: round steps for its grid and numbers.
#pragma once

namespace fw::compare {

// A step of 1, 2, 2.5 or 5 times a power of ten, near a fifth of `top` (above 0).
double NiceStep(double top);

}  // namespace fw::compare
