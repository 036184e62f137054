#pragma once
// Seats a customer on a chair and stands him up again; the chair may slide out under him and back.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Interactable {

class SitChair : public Engine::Behaviour {
 public:
  using Actor = Core::Characters::Actors::Actor;

  bool isMoveChair = true;
  Engine::Ptr<Engine::Transform> sitPlacement;
  Engine::Ptr<Engine::Transform> standPlacement;
  float sitTime = 0.5f;
  Engine::Tweening::Ease sitEase = Engine::Tweening::Ease::Linear;
  Engine::Ptr<Engine::Transform> chair;
  Engine::Ptr<Engine::Transform> chairSitPlacement;
  float chairMoveTime = 0.5f;
  Engine::Vector3 chairScaleOffset{0.0f};
  Engine::Vector3 chairRotation{0.0f};
  Engine::AnimationCurve chairMoveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve chairScaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve chairRotateCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // The chair's world position when created: where it returns on stand-up.
  Engine::Vector3 chairStartPos{0.0f};

  // Each does nothing without an actor.
  void SitToChair(Actor* actor);
  void StandUpFromChair(Actor* actor);

 protected:
  void Awake() override;

 private:
  bool MovesChair() const { return isMoveChair && chair; }
};

}  // namespace Core::Interactable
