#pragma once
// The common part of the spots whose customers wait as items until they are carried to a
// station: the pick-up point, the holder of the waiting customers, the text shown when no station
// has room, and the handling of a pick-up. A spot decides what treatment a customer wants and
// when carriers hear of it.
#include <unordered_set>

#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Locations/BS_BeautySalon/CarriedCustomerSpotParts.h"
#include "game/Core/Locations/BS_BeautySalon/DressChangeSpot.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Characters::Actors::Helpers {
class ItemActorHelper;
}

namespace Core::Interactable {

template <class TPlace>
class CarriedCustomerSpot : public TPlace, public Interactions::IItemSpawner {
 public:
  using Actor = InteractablePlace::Actor;
  using ActorSlot = InteractablePlace::ActorSlot;
  using Character = InteractablePlace::Character;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;
  using ITransferableBehavior = Core::InteractableItems::ITransferableBehavior;

  Engine::Ptr<Core::InteractableItems::ItemProvider> itemsProvider;
  Engine::Ptr<Core::InteractableItems::ItemHolder> itemsHolder;
  Core::Localization::LocalizationTextSetter localizationTextSetter;

  const auto& InteractableActorsMap() const { return parts_.interactableActorsMap; }
  const auto& NextPlaceActions() const { return parts_.nextPlaceActions; }

  // No timed service: customers leave by being carried.
  void StartInteraction() override {}
  void CompleteInteraction() override {}
  void StopInteraction() override {}
  // Any empty slot of its line, whatever the room ahead.
  bool TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) override {
    return this->InteractablePlace::TryGetAvailableSlot(slot);
  }
  Engine::Transform* AssistantPoint() const override { return this->InteractablePlace::AssistantPoint(); }

  // IItemSpawner
  ItemHolderBase* SpawnedItemsHolder() const override { return itemsHolder.get(); }
  const std::unordered_set<ItemType>& SpawnedItem() const override { return parts_.SpawnedItem; }
  bool IsEmpty() const override { return !itemsHolder || itemsHolder->IsEmpty(); }
  Engine::Event<IItemSpawner*, ItemType>& OnItemSpawned() override { return parts_.OnItemSpawned; }

 protected:
  // The look of a spot nobody waits at; a changing spot's own listening is not used.
  void Awake() override;
  void Subscribe() override;
  void Unsubscribe() override;

  // The pick-up check for the treatment of the customer the pick-up point hands over (it hands over
  // its holder's last customer, who need not be the one at the front).
  bool IsPickUpAvailable(ItemType type);
  // That customer; none when nobody waits as an item.
  Actor* HandedOverActor() const;
  // Records the customer, listens for its pick-up and puts its item into the holder; false when
  // the holder had no room.
  bool EnterCustomer(Actor& actor, Core::InteractableItems::Tools::TransferableCharacter& item);
  // The helper whose bar shows once a customer is picked up.
  virtual Core::Characters::Actors::Helpers::ItemActorHelper* WorkHelper() const = 0;
  // Whether a picked-up customer's fake shadow hides.
  virtual bool HidesShadow() const = 0;

  virtual void ActorsHolder_OnActorReserve(ActorSlot* slot, Actor* actor) = 0;
  virtual void ActorsHolder_OnActorEnter(Actor* actor);
  virtual void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  virtual void ItemsProvider_OnInteractionStart(Character* character, ItemHolderBase* fromHolder,
                                                ItemHolderBase* toHolder);
  virtual void TransferableBehavior_OnTransferStartEvent(ITransferableBehavior* part,
                                                         ITransferableBehavior::ItemTransferData data);

  friend class CarriedCustomerSpotParts;
  CarriedCustomerSpotParts parts_;
  // The holder of the character whose pick-up is being checked, while it is.
  Engine::Ptr<ItemHolderBase> pickUpDestination_;
};

extern template class CarriedCustomerSpot<InteractablePlace>;
extern template class CarriedCustomerSpot<DressChangeSpot>;

}  // namespace Core::Interactable
