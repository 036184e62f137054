#pragma once
// What the two chair steps share: the place whose customer sits, its chair, and the sitting time
// after which the step completes (real time).
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"
#include "game/Core/Interactable/SitChair.h"

namespace Core::Interactable::InteractionBehavior {

class SitChairStep : public InteractionBehaviorBase {
 public:
  Engine::Ptr<InteractablePlace> interactablePlace;
  Engine::Ptr<::Core::Interactable::SitChair> sitChair;
  float sitAnimationTime = 1.1f;

  // Editor fill: an unset place and chair are taken from the parents.
  void OnValidate() {
    if (!interactablePlace) interactablePlace = gameObject()->GetComponentInParent<InteractablePlace>(true);
    if (!sitChair) sitChair = gameObject()->GetComponentInParent<::Core::Interactable::SitChair>(true);
  }

  void StartInteraction() override {}
  void StopInteraction() override {}
  void OnDestroy() override { StepDelays::Cancel(pending_); }

 protected:
  ::Core::Characters::Actors::Actor* SeatedActor() const { return interactablePlace ? interactablePlace->CurrentActor() : nullptr; }

  Engine::Tweening::Tween pending_;
};

}  // namespace Core::Interactable::InteractionBehavior
