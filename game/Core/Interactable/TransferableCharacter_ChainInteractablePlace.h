#pragma once
// The receiving end of carried customers: the player drops a carried customer into the place's
// item holder; the customer is assigned a slot, enters it once the item has landed and runs the
// place's chain.
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"

namespace Core::InteractableItems {
namespace Items { class Item; }
class ItemHolder;
class ItemHolderBase;
class ItemProvider;
}  // namespace Core::InteractableItems
namespace Core::InteractableItems::Tools {
class TransferableCharacter;
}

namespace Core::Interactable {

class TransferableCharacter_ChainInteractablePlace : public ChainedInteractablePlace {
 public:
  using TransferableCharacter = Core::InteractableItems::Tools::TransferableCharacter;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;

  Engine::Ptr<Core::InteractableItems::ItemProvider> charactersItemsProvider;
  Engine::Ptr<Core::InteractableItems::ItemHolder> charactersItemsHolder;
  // One entry each way per customer, from its drop-off until it leaves the front slot.
  std::vector<std::pair<Engine::Ptr<Actor>, Engine::Ptr<TransferableCharacter>>> actorTransferableMap;
  std::vector<std::pair<Engine::Ptr<TransferableCharacter>, Engine::Ptr<Actor>>> transferableActorMap;

  void CompleteInteraction() override;

  virtual void CharactersItemsProvider_OnInteractionStart(Character* character, ItemHolderBase* fromHolder,
                                                          ItemHolderBase* toHolder);
  virtual void CharactersItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  virtual void CharactersItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);

 protected:
  void Awake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void InteractableArea_OnEnterArea(Character* character) override;
  void InteractableArea_OnExitArea(Character* character) override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;

 private:
  void ShowDropOffIfAvailable();

  Engine::Ptr<Core::InteractableItems::ItemProvider> subscribedProvider;
  Engine::Ptr<Core::InteractableItems::ItemHolder> subscribedHolder;
};

}  // namespace Core::Interactable
