#pragma once
// Moves a customer between standing, seated and lying at a piece of furniture: each change fires
// the pose's animation and tweens the customer onto the pose's placement. Steps call it.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Interactable {

class LieTable : public Engine::Behaviour {
 public:
  using Actor = Core::Characters::Actors::Actor;
  using Ease = Engine::Tweening::Ease;

  Engine::Ptr<Engine::Transform> liePlacement;
  Engine::Ptr<Engine::Transform> sitPlacement;
  Engine::Ptr<Engine::Transform> standPlacement;
  float lieTime = 0.5f;
  float sitTime = 0.5f;
  float standTime = 0.5f;
  Ease lieEase = Ease::Linear;
  Ease sitEase = Ease::Linear;
  Ease standEase = Ease::Linear;

  // Each does nothing without an actor.
  void StandToLie(Actor* actor);
  void LieToSit(Actor* actor);
  void StandToSit(Actor* actor);
  void SitToStand(Actor* actor);
  void SitToLie(Actor* actor);
  // Turns the customer to the stand rotation where he lies; the position stays.
  void LieToStand(Actor* actor);
};

}  // namespace Core::Interactable
