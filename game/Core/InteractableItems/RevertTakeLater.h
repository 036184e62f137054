#pragma once
// A taken item that goes back to its pool takes its pose from before the take again shortly
// after, on real time, so that its next use starts from there.
#include "engine/core/Core.h"
#include "engine/tween/DOTween.h"

namespace Core::InteractableItems::Items {

template <class Part>
void RevertTakeLater(Part* part) {
  Engine::Ptr<Part> self(part);
  Engine::Tweening::DOVirtual::DelayedCall(
      0.01f,
      [self] {
        if (self) self->RevertTake();
      },
      true);
}

}  // namespace Core::InteractableItems::Items
