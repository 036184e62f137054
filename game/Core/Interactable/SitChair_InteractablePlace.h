#pragma once
// A served place with a chair: the businesses' seat places derive from it and seat their current
// customer, then stand him up onto the front slot.
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable {

class SitChair_InteractablePlace : public InteractablePlace {
 public:
  Engine::Ptr<Engine::Transform> sitPlacement;
  float sitTime = 0.5f;
  Engine::Tweening::Ease sitEase = Engine::Tweening::Ease::Linear;
  // Required by the scene; the chair always moves when set.
  Engine::Ptr<Engine::Transform> chair;
  Engine::Ptr<Engine::Transform> chairSitPlacement;
  float chairMoveTime = 0.5f;
  Engine::Vector3 chairScaleOffset{0.0f};
  Engine::Vector3 chairRotation{0.0f};
  Engine::AnimationCurve chairMoveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve chairScaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve chairRotateCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Vector3 chairStartPos{0.0f};

  // Act on the current customer; nothing without one.
  void SitToChair();
  void StandUpFromChair();

 protected:
  void Awake() override;
};

}  // namespace Core::Interactable
