#pragma once
// The UTC time a run of the runner starts at. The simulated clock runs ahead of the wall clock in
// fast runs; a later run starts no earlier than where the previous one got to, so the game's clock
// never runs backwards.
#include <cstdint>

namespace App {

// The later of `wallClockTicks` and the clocks earlier runs saved in the preference store (the
// game clock's record, the runner's own end time, and the file earlier versions kept it in, which
// is folded into the store once). A saved clock outside the dates a clock can hold is refused with
// a line naming its key. The result is rounded up to a whole second: the publisher tells the time
// in whole seconds, and a start between two of them would let its first answer set the clock back.
int64_t RunnerStartTicks(int64_t wallClockTicks);

// The store key of the runner's end time, written at a clean exit.
inline constexpr const char* kRunnerClockKey = "runner_clock";

}  // namespace App
