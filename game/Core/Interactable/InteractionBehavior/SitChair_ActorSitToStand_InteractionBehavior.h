#pragma once
// Stands the served customer up from a chair; after the sitting time (real time) its agent goes
// back on and the step completes.
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/SitChair.h"

namespace Core::Interactable::InteractionBehavior {

class SitChair_ActorSitToStand_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<InteractablePlace> interactablePlace;
  Engine::Ptr<::Core::Interactable::SitChair> sitChair;
  float sitAnimationTime = 1.1f;

  // Editor fill: an unset place and chair are taken from the parents.
  void OnValidate();

  void DoNeedInteraction() override;
  void StartInteraction() override {}
  void StopInteraction() override {}
  void OnDestroy() override;

 private:
  Engine::Tweening::Tween pendingStand_;
};

}  // namespace Core::Interactable::InteractionBehavior
