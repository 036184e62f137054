#pragma once
// Hangs the served customer on a socket, remembering where it hung before; completes inside its
// start.
#include "engine/core/Transform.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class AttachActor_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Engine::Transform> socket;
  bool worldPositionStays = true;
  // The customer's parent before it was attached; none when none is remembered.
  Engine::Ptr<Engine::Transform> source;

  void DoNeedInteraction() override;
  // Hands out the remembered parent and forgets it.
  Engine::Transform* Release();
};

}  // namespace Core::Interactable::InteractionBehavior
