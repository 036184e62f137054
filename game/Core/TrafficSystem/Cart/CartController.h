#pragma once
// The push cart: its own item holder, who rides it and how it gets home. The player mounts it by
// waiting in its mount area (CartMountSpot); everything the player carries moves into the cart,
// the joystick then drives the cart (CartMoveController) and a leave button lets the player off,
// after which the cart goes home by itself. A cart-carrier assistant can take it too; the cart's
// holder is then the assistant's. While somebody rides it, the cart is busy.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/Characters/IMovableObject.h"
#include "game/Core/InteractableItems/ItemType.h"

namespace Core::Characters {
class ICharacter;
}
namespace Core::InteractableItems {
class ItemHolderBase;
namespace Items {
class Item;
}
}  // namespace Core::InteractableItems
namespace Core::Interactions {
class Interactor;
}
class MaxItemsWarning;
namespace Audio {
class AudioData;
}
namespace Infrastructure::Services {
class CameraController;
}
namespace Infrastructure::Currencies {
class ICurrencyDataStore;
}

namespace Core::TrafficSystem {

class CartMountSpot;
class CartMoveController;
class CartSitSpot;
class CartDismountSpot;

class CartController : public Engine::Behaviour,
                       public ::Core::Characters::IInteractableObject,
                       public ::Core::Characters::IItemHolderOwner,
                       public ::Core::Characters::IMovableObject,
                       public ::Core::Characters::ICanResourceCollect {
 public:
  using ICharacter = ::Core::Characters::ICharacter;
  using ItemHolderBase = ::Core::InteractableItems::ItemHolderBase;
  using Item = ::Core::InteractableItems::Items::Item;

  // Above this relative speed of its controller the cart counts as moving.
  static constexpr float kMovingRelativeSpeed = 0.05f;
  // Seconds an assistant takes to pull the cart in front of itself; also each step of going home.
  static constexpr float kTakeSeconds = 0.5f;
  static constexpr float kHomeStepSeconds = 0.5f;
  static constexpr float kHomeJumpSeconds = 0.1f;
  static constexpr float kItemScaleSeconds = 0.3f;

  Engine::Event<ICharacter*> OnMounted;
  Engine::Event<ICharacter*> OnDismounted;
  static inline Engine::Event<ICharacter*> OnMounted_static;
  static inline Engine::Event<ICharacter*> OnDismounted_static;
  OnResourcePickupedDelegate OnResourceCollected;

  // Authored.
  Engine::Ptr<Engine::Transform> dropUIPosition;
  Engine::Ptr<::MaxItemsWarning> maxItemsWarning;
  Engine::Ptr<CartMoveController> cartMoveController;
  Engine::Ptr<CartSitSpot> cartSitSpot;
  Engine::Ptr<::Core::TrafficSystem::CartMountSpot> cartMountSpot;
  Engine::Ptr<CartDismountSpot> cartDismountSpot;
  Engine::Ptr<ItemHolderBase> cartItemHolder;
  Engine::Ptr<::Core::Interactions::Interactor> cartInteractor;
  // The object holding the cart's solid colliders.
  Engine::Ptr<Engine::GameObject> colliders;
  std::vector<Engine::Ptr<::Audio::AudioData>> boxCartTakeSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> boxCartReleaseSounds;

  // Trigger areas admit the cart by this kind: the player's cart until an assistant mounts.
  ::Core::Characters::CharacterType characterType = ::Core::Characters::CharacterType::Cart_Player;
  Engine::Ptr<ICharacter> currentMountedCharacter;
  Engine::Ptr<Engine::Transform> defaultParrent;
  std::vector<::ItemType> defaultItemsFilter;
  Engine::Ptr<Engine::Rigidbody> body;
  Engine::RoutineHandle uiCheckRoutine;

  ::Core::TrafficSystem::CartMountSpot* CartMountSpot() const { return cartMountSpot.get(); }
  bool IsBussy() const { return isBussy_; }
  void SetIsBussy(bool value) { isBussy_ = value; }

  // The cart's part of a mount and of a dismount (the mount spot runs them); each answers a
  // handle that ends with the sequence.
  Engine::RoutineHandle Mount(ICharacter* character);
  Engine::RoutineHandle Dismount(ICharacter* character);
  // Ends a ride at once, where the cart stands.
  void DismountImmediately();
  // Whether a character carrying these items may mount: they must fit and be of accepted kinds.
  bool CanMountToCart(const ItemHolderBase* holder) const;
  void MoveAllPlayerItemsToCart(ItemHolderBase* playerHolder);

  ::Core::Characters::CharacterType Type() const override { return characterType; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  ItemHolderBase* ItemsHolder() const override { return cartItemHolder.get(); }
  bool IsMoving() const override;
  OnResourcePickupedDelegate& OnResourceCollectedEvent() override { return OnResourceCollected; }
  // value x the rider's global income multiplier (1 without a rider or stat), in double
  // precision, truncated to a whole amount.
  void HandleCollect(::Core::Income::ResourceItem* resource, ::Infrastructure::Currencies::CurrencyType type,
                     uint64_t value, const std::string& place) override;

  // The sequences themselves, for a caller that runs them as its own child routines.
  Engine::Routine MountRoutine(Engine::Ptr<ICharacter> character);
  Engine::Routine DismountRoutine(Engine::Ptr<ICharacter> character);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine TakeByAssistant(Engine::Ptr<ICharacter> assistant);
  Engine::Routine GoHome();
  Engine::Routine UICheck();
  void ReleaseBody();
  void RestoreHolder();
  void FinishDismount(ICharacter* character);
  void CartItemHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  void CartItemHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);

  bool isBussy_ = false;
  bool listensToHolder_ = false;
  ::Infrastructure::Services::CameraController* cameraController = nullptr;
};

}  // namespace Core::TrafficSystem
