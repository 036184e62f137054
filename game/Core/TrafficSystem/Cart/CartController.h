#pragma once
// The push cart: its own item holder, who drives it and the spot where a driver steps on. A driver
// mounts through the mount spot; while somebody drives it the cart is busy.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/Characters/IMovableObject.h"

namespace Core::Characters {
class ICharacter;
}
namespace Core::InteractableItems {
class ItemHolderBase;
}

namespace Core::TrafficSystem {

class CartMountSpot;

class CartController : public Engine::Behaviour,
                       public ::Core::Characters::IInteractableObject,
                       public ::Core::Characters::IItemHolderOwner,
                       public ::Core::Characters::IMovableObject {
 public:
  using ICharacter = ::Core::Characters::ICharacter;

  Engine::Event<ICharacter*> OnMounted;
  Engine::Event<ICharacter*> OnDismounted;
  static inline Engine::Event<ICharacter*> OnMounted_static;
  static inline Engine::Event<ICharacter*> OnDismounted_static;

  Engine::Ptr<::Core::TrafficSystem::CartMountSpot> cartMountSpot;
  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> cartItemHolder;
  // Trigger areas admit the cart by this kind: the player's cart until an assistant mounts.
  ::Core::Characters::CharacterType characterType = ::Core::Characters::CharacterType::Cart_Player;
  Engine::Ptr<ICharacter> currentMountedCharacter;

  ::Core::TrafficSystem::CartMountSpot* CartMountSpot() const { return cartMountSpot.get(); }
  bool IsBussy() const { return isBussy_; }
  void SetIsBussy(bool value) { isBussy_ = value; }

  // The cart's part of a mount: the character becomes its driver.
  void Mount(ICharacter* character);
  // The cart's part of a dismount: nobody drives it any more.
  void Dismount(ICharacter* character);

  ::Core::Characters::CharacterType Type() const override { return characterType; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  ::Core::InteractableItems::ItemHolderBase* ItemsHolder() const override { return cartItemHolder.get(); }
  // The cart moves only with its driver.
  bool IsMoving() const override;

 private:
  bool isBussy_ = false;
};

}  // namespace Core::TrafficSystem
