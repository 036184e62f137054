#include "game/Core/Locations/CS_CarService/CarPlaceBase.h"

#include "engine/tween/DOTween.h"

namespace Core::CarService {

void CarPlaceBase::SetReserved() {
  SetIsReserved(true);
  onReserved_.Invoke();
}

void CarPlaceBase::SetNotReserved() {
  SetIsReserved(false);
  onNotReserved_.Invoke();
}

void CarPlaceBase::InvokeOnSlotAvailable() {
  Engine::Ptr<CarPlaceBase> self = this;
  // Linked: a place destroyed meanwhile announces nothing.
  Engine::Tweening::DOVirtual::DelayedCall(invokeDelay, [self] {
    CarPlaceBase* place = self.get();
    if (!place) return;
    // Taken meanwhile (a fill or a VIP car): nothing to announce.
    if (place->carSlot && !place->carSlot->IsEmpty()) return;
    place->OnReadyToReserve.Invoke(place);
    place->OnSlotAvailable.Invoke(place);
  }).SetLink(*this);
}

void CarPlaceBase::InvokeOnServiceStart() { OnServiceStart.Invoke(this); }

void CarPlaceBase::InvokeOnServiceComplete() { OnServiceComplete.Invoke(this); }

}  // namespace Core::CarService
