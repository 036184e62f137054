#pragma once
// A door that swings away from the side the character comes from: to targetRotation1 when the
// character is strictly nearer definePoint1, else to targetRotation2.
#include "game/Core/DoorsSystem/OneSideRotateDoor.h"

namespace Core::DoorsSystem {

class TwoSideRotateDoor : public OneSideRotateDoor {
 public:
  Engine::Vector3 targetRotation1{0.0f};
  Engine::Vector3 targetRotation2{0.0f};
  Engine::Ptr<Engine::Transform> definePoint1;
  Engine::Ptr<Engine::Transform> definePoint2;
  // The squared distances measured at the last opening for a character.
  float definePoint1Distance = 0.0f;
  float definePoint2Distance = 0.0f;

  // Without a character (a building opening its doors on purchase) there is no side to choose: the
  // door opens to targetRotation2, as for a character standing between the points.
  void Open(Character* character) override;
};

}  // namespace Core::DoorsSystem
