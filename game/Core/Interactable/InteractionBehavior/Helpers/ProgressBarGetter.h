#pragma once
// Where a side helper takes its progress bar: the authored one, or the served customer's own.
#include <cstdint>

namespace Core::Interactable::InteractionBehavior {

enum class ProgressBarGetter : int32_t { Scene = 0, Actor = 1 };

}  // namespace Core::Interactable::InteractionBehavior
