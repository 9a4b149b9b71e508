// The benchmark's fixed pauses, in milliseconds, as the engine asks its driver for them.
#pragma once

namespace fw {

inline constexpr unsigned kPauseAfterSetup = 1000;      // the configuration written, before the report begins
inline constexpr unsigned kPauseBeforeRun = 1000;       // a pass's launch script written, before it runs
inline constexpr unsigned kPauseAfterPass = 5000;       // a pass read, when another follows
inline constexpr unsigned kPauseBeforeNextPass = 1000;  // then, after a Cancel had its chance

}  // namespace fw
