#pragma once
// Keeps a gate in step with a place's reservation for a VIP visitor: reserving sets one state,
// ending the reservation another, and while the place is reserved any change made through the
// gate's events is put back at once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"
#include "game/Core/RvPlacements/IReservable.h"

namespace Core::Interactable::InteractionBehavior {

class TransistorActivatorReservable_Helper : public Engine::Behaviour {
 public:
  // Must carry an IReservable.
  Engine::Ptr<Engine::GameObject> reservable_editor;
  bool reservedChangeStateTo = true;
  bool notReservedChangeStateTo = false;
  // The transistor on the same object when left empty.
  Engine::Ptr<Transistor_InteractionBehavior> targetTransistor;
  Engine::Ptr<IReservable> reservable;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Reservable_OnReserved();
  void Reservable_OnNotReserved();
  void Transistor_OnChanged(bool state);

  Engine::SubscriptionId reservedId_ = 0;
  Engine::SubscriptionId notReservedId_ = 0;
  Engine::SubscriptionId changedId_ = 0;
};

}  // namespace Core::Interactable::InteractionBehavior
