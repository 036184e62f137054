#pragma once
// The salon's solarium: a carried customer of its treatment lies down under the lid, which the
// chain's steps close and open. It lets its customer walk on after game seconds.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/Locations/BS_BeautySalon/BS_CarriedCustomerStation.h"

namespace Core::Interactable {

class BS_Solarium : public BS_CarriedCustomerStation {
 public:
  // How long the lid takes to turn either way.
  static constexpr float kDoorTime = 0.5f;

  Engine::Ptr<Engine::Transform> solariumDoor;
  // The lid's open pose; moved beside the lid when the solarium is created.
  Engine::Ptr<Engine::Transform> solariumDoorOpenTarget;
  Engine::Quaternion solariumDoorOpenRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Engine::Quaternion solariumDoorCloseRotation{1.0f, 0.0f, 0.0f, 0.0f};

  void OpenDoor();
  void CloseDoor();

 protected:
  void Awake() override;
  bool AnnouncesDeliveryBeforeEntering() const override { return false; }
  bool LeavesOnRealTime() const override { return false; }
  bool AsksWhilePerforming() const override { return true; }

 private:
  void TurnDoor(const Engine::Quaternion& rotation, Engine::Tweening::Ease ease);

  Engine::Tweening::Tween doorTween_;
};

}  // namespace Core::Interactable
