#include "game/Core/Locations/BS_BeautySalon/BS_Solarium.h"

#include "engine/tween/TransformTweens.h"

namespace Core::Interactable {

void BS_Solarium::Awake() {
  if (solariumDoor && solariumDoorOpenTarget) {
    solariumDoorOpenTarget->SetParent(solariumDoor->parent(), true);
    solariumDoorOpenRotation = solariumDoorOpenTarget->localRotation();
    solariumDoorCloseRotation = solariumDoor->localRotation();
  }
  BS_CarriedCustomerStation::Awake();
  OpenDoor();
}

void BS_Solarium::OpenDoor() { TurnDoor(solariumDoorOpenRotation, Engine::Tweening::Ease::OutBack); }

void BS_Solarium::CloseDoor() { TurnDoor(solariumDoorCloseRotation, Engine::Tweening::Ease::OutBounce); }

void BS_Solarium::TurnDoor(const Engine::Quaternion& rotation, Engine::Tweening::Ease ease) {
  if (!solariumDoor) return;
  doorTween_.Kill();
  doorTween_ = Engine::Tweening::DOLocalRotateQuaternion(*solariumDoor, rotation, kDoorTime).SetEase(ease);
}

}  // namespace Core::Interactable
