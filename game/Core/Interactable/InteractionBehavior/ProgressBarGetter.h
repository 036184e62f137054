#pragma once
// Where the bar steps take their bar from: their own, or the served customer's.
#include <cstdint>

#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable::InteractionBehavior {

enum class ProgressBarGetter : int32_t { Scene = 0, Actor = 1 };

// The step's own bar, or the bar of the served customer's item helper; none when absent.
Core::UI::ProgressBar* GetProgressBar(ProgressBarGetter getter, Core::UI::ProgressBar* own,
                                      const InteractionBehaviorBase& step);

}  // namespace Core::Interactable::InteractionBehavior
