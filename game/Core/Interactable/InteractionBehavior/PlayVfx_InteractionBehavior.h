#pragma once
// Plays particle systems; completes 0.01 s later in real time. Systems that no longer exist are
// skipped.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class PlayVfx_InteractionBehavior : public InteractionBehaviorBase {
 public:
  std::vector<Engine::Ptr<Engine::ParticleSystem>> particles;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
