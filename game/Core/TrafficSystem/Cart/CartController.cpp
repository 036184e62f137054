#include "game/Core/TrafficSystem/Cart/CartController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/Characters/IInteractorOwner.h"

namespace Core::TrafficSystem {

using ::Core::Characters::CharacterType;

void CartController::Mount(ICharacter* character) {
  OnMounted.Invoke(character);
  OnMounted_static.Invoke(character);
  isBussy_ = true;
  currentMountedCharacter = character;
  if (!character) return;
  if (character->Type() == CharacterType::Assistant) {
    characterType = CharacterType::Cart_Assistant;
    // The cart's own trigger speaks for the driver while it drives.
    if (auto* owner = dynamic_cast<::Core::Characters::IInteractorOwner*>(character)) owner->DisableInteractor();
    // It goes where the assistant goes.
    transform()->SetParent(character->SceneObject()->transform(), true);
  } else if (character->Type() == CharacterType::Player) {
    characterType = CharacterType::Cart_Player;
  }
}

void CartController::Dismount(ICharacter* character) {
  currentMountedCharacter = {};
  isBussy_ = false;
  OnDismounted.Invoke(character);
  OnDismounted_static.Invoke(character);
}

bool CartController::IsMoving() const {
  auto* driver = dynamic_cast<::Core::Characters::IMovableObject*>(currentMountedCharacter.get());
  return driver && driver->IsMoving();
}

}  // namespace Core::TrafficSystem
