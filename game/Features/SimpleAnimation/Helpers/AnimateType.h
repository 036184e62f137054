#pragma once
// The direction of a move, rotation or text offset. Numbering matches authored data.

namespace Features::SimpleAnimation::Helpers {

// ToValue: from the rest value to rest + offset; FromValue: from rest + offset back to rest.
enum class AnimateType { ToValue = 0, FromValue = 1 };

}  // namespace Features::SimpleAnimation::Helpers
