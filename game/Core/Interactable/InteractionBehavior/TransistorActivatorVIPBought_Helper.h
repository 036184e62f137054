#pragma once
// Sets a gate when a VIP visitor is bought while its place is reserved.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"
#include "game/Core/RvPlacements/IReservable.h"

namespace Core::Characters::Actors {
class VIPActorWrapper;
}

namespace Core::Interactable::InteractionBehavior {

class TransistorActivatorVIPBought_Helper : public Engine::Behaviour {
 public:
  bool vipBoughtChangeStateTo = false;
  // Must carry an IReservable.
  Engine::Ptr<Engine::GameObject> reservable_editor;
  // The transistor on the same object when left empty.
  Engine::Ptr<Transistor_InteractionBehavior> targetTransistor;
  Engine::Ptr<IReservable> reservable;

  void Awake() override;
  void OnDestroy() override;

 private:
  void VIPActorWrapper_OnActivated(::Core::Characters::Actors::VIPActorWrapper* vip);

  Engine::SubscriptionId activatedId_ = 0;
};

}  // namespace Core::Interactable::InteractionBehavior
