#pragma once
// When a preset's start value is applied. Numbering matches authored data.

namespace Features::SimpleAnimation::Helpers {

// OnAnimationStart: by the component when play is asked, before any delay; OnDelayEnd: by the
// preset's own tween when it starts.
enum class SetStartValuesType { OnAnimationStart = 0, OnDelayEnd = 1 };

}  // namespace Features::SimpleAnimation::Helpers
