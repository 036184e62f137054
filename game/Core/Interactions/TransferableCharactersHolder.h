#pragma once
// A waiting place whose customers become carryable items: each customer assigned a slot is also
// put into an item holder, so the player can pick it up like an item, which frees its slot.
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"

namespace Core::InteractableItems {
namespace Items { class Item; }
class ItemHolder;
class ItemHolderBase;
}  // namespace Core::InteractableItems
namespace Core::InteractableItems::Tools {
class TransferableCharacter;
}

namespace Core::Interactions {

class TransferableCharactersHolder : public Core::Interactable::InteractablePlace {
 public:
  using TransferableCharacter = Core::InteractableItems::Tools::TransferableCharacter;
  using ITransferableBehavior = Core::InteractableItems::ITransferableBehavior;

  Engine::Ptr<Core::InteractableItems::ItemHolder> itemsHolder;
  // Customer item → customer, one entry per item; a pooled customer that comes back replaces its entry.
  std::vector<std::pair<Engine::Ptr<TransferableCharacter>, Engine::Ptr<Actor>>> InteractableActorsMap;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void ActorsHolder_OnActorReserve(ActorSlot* slot, Actor* actor);
  virtual void ItemsHolder_OnItemRemoved(Core::InteractableItems::ItemHolderBase* holder,
                                         Core::InteractableItems::Items::Item* item);
  virtual void TransferableBehavior_OnTransferStartEvent(ITransferableBehavior* part,
                                                         ITransferableBehavior::ItemTransferData data);

 private:
  Engine::Ptr<Core::InteractableItems::ItemHolder> subscribedItemsHolder;
};

}  // namespace Core::Interactions
