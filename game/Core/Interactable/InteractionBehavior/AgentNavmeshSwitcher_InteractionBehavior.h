#pragma once
// Switches the served customer's navigation agent off, or puts it back on the mesh (at a set
// point, warped there, or where the customer stands); completes 0.1 s later (game time).
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class AgentNavmeshSwitcher_InteractionBehavior : public InteractionBehaviorBase {
 public:
  bool enabled = false;
  bool isWarpAgent = false;
  Engine::Ptr<Engine::Transform> warpAgentPosition;

  void DoNeedInteraction() override;
  void OnDestroy() override;

 private:
  Engine::Tweening::Tween pendingComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
