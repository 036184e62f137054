#include "game/Core/TrafficSystem/Cart/CartMountSpot.h"

#include "game/Core/Characters/ICharacter.h"
#include "game/Core/TrafficSystem/Cart/CartController.h"

namespace Core::TrafficSystem {

void CartMountSpot::Awake() {
  if (!cart) cart = GetComponentInParent<CartController>();
}

Engine::RoutineHandle CartMountSpot::Mount(::Core::Characters::ICharacter* character) {
  if (!cart || !character || cart->IsBussy()) return {};
  mountedCharacter = character;
  return StartCoroutine(MountRoutine(character));
}

Engine::Routine CartMountSpot::MountRoutine(Engine::Ptr<::Core::Characters::ICharacter> character) {
  if (cart) cart->Mount(character.get());
  co_return;
}

}  // namespace Core::TrafficSystem
