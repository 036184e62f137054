#pragma once
// Stops particle systems (emitting only, or emitting and clearing) and completes at once.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class StopVfx_InteractionBehavior : public InteractionBehaviorBase {
 public:
  std::vector<Engine::Ptr<Engine::ParticleSystem>> particles;
  bool withChildren = true;
  Engine::ParticleSystemStopBehavior stopBehavior = Engine::ParticleSystemStopBehavior::StopEmitting;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
