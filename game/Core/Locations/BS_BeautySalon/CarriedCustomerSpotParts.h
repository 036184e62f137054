#pragma once
// What the spots whose customers are carried to a station share: the customers waiting as items,
// the stations ahead with the treatment each performs, the pick-up check and the hand-over. The
// spots own one each and forward their events to it.
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"
#include "game/Core/InteractableItems/ItemActorTypeActionHelper.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Characters::Actors::Helpers {
class ItemActorHelper;
}

namespace Core::Interactable {

class CarriedCustomerSpotParts {
 public:
  using Actor = Core::Characters::Actors::Actor;
  using TransferableCharacter = Core::InteractableItems::Tools::TransferableCharacter;
  using ItemActorTypeActionHelper = Core::InteractableItems::ItemActorTypeActionHelper;

  // Carried item → customer, from its reservation until its pick-up starts.
  std::vector<std::pair<Engine::Ptr<TransferableCharacter>, Engine::Ptr<Actor>>> interactableActorsMap;
  // The next places that perform a treatment, with the tag naming it, in authored order.
  std::vector<std::pair<Engine::Ptr<InteractablePlace>, Engine::Ptr<ItemActorTypeActionHelper>>> nextPlaceActions;
  // Created empty and never filled: what a spot can give depends on who waits.
  std::unordered_set<ItemType> SpawnedItem;
  Engine::Event<Core::Interactions::IItemSpawner*, ItemType> OnItemSpawned;

  // The hidden look of a spot nobody waits at, the pick-up point off, the next places recorded.
  void Create(InteractablePlace& spot, Core::InteractableItems::ItemProvider* pickUp);
  // A customer took a slot of the spot: its bar and trigger area show.
  static void ShowLook(InteractablePlace& spot);

  // The icon goes on the customer's bar and the spot's, the type on the carried item.
  static void GenerateItem(ItemType type, std::shared_ptr<const Engine::Rendering::Sprite> sprite,
                           Core::Characters::Actors::Helpers::ItemActorHelper* customer, InteractablePlace& spot,
                           TransferableCharacter& item);
  // Records the customer and puts its item into the holder; false when the holder had no room.
  bool Enter(InteractablePlace& spot, Actor& actor, TransferableCharacter& item,
             Core::InteractableItems::ItemHolder* holder);

  // Whether a recorded station of the treatment has a free slot (asked in random order). Without
  // one the spot's bar turns red with the text.
  bool HasStationFor(ItemType type, InteractablePlace& spot, Core::Localization::LocalizationTextSetter& text) const;
  // The pick-up check: a customer at the front, a station for the treatment of the customer handed
  // over and no service running.
  bool IsPickUpAvailable(ItemType type, InteractablePlace& spot, Core::Localization::LocalizationTextSetter& text,
                         bool interactionProceed) const;
  // The customer the pick-up point hands over next: the item it would move to `destination` (the
  // holder's last landed item that the destination takes), or the holder's last landed item when
  // no destination is known. None when that item is not a customer waiting here.
  Actor* HandedOverActor(Core::InteractableItems::ItemHolder* holder, const Core::InteractableItems::ItemProvider* pickUp,
                         Core::InteractableItems::ItemHolderBase* destination) const;

  // The customer recorded for the item; none when it is not waiting here.
  Actor* ActorOf(const TransferableCharacter* item) const;
  // The item left the holder: the customer's slot is left and the pick-up point switched off.
  void ItemRemoved(InteractablePlace& spot, const TransferableCharacter* item,
                   Core::InteractableItems::ItemProvider* pickUp) const;
  // The pick-up has started: the customer stops walking, the spot hides, the bar of the latest
  // reserving customer shows, and the customer is forgotten. Returns the carried customer.
  Actor* PickUpStarted(InteractablePlace& spot, const Core::InteractableItems::ITransferableBehavior* part,
                       Core::Characters::Actors::Helpers::ItemActorHelper* workActorHelper, bool hideShadow);

  // The treatment the customer's carried item names; None without one.
  static ItemType CarriedType(const Actor* actor);

  // The spot's own handlers on its line, its waiting items and its pick-up point (the spot names
  // this class a friend); the objects listened to are kept, so a later change of a field still
  // unsubscribes them.
  template <class Spot>
  void Listen(Spot& spot) {
    actors_ = spot.actorsHolder;
    if (auto* line = actors_.get()) {
      line->OnActorEnter.Add(&spot, &Spot::ActorsHolder_OnActorEnter);
      line->OnActorReserve.Add(&spot, &Spot::ActorsHolder_OnActorReserve);
    }
    items_ = spot.itemsHolder;
    if (auto* items = items_.get()) items->OnItemRemoved.Add(&spot, &Spot::ItemsHolder_OnItemRemoved);
    pickUp_ = spot.itemsProvider;
    if (auto* pickUp = pickUp_.get()) pickUp->OnInteractionStart.Add(&spot, &Spot::ItemsProvider_OnInteractionStart);
  }
  template <class Spot>
  void StopListening(Spot& spot) {
    if (auto* line = actors_.get()) {
      line->OnActorEnter.Remove(&spot, &Spot::ActorsHolder_OnActorEnter);
      line->OnActorReserve.Remove(&spot, &Spot::ActorsHolder_OnActorReserve);
    }
    if (auto* items = items_.get()) items->OnItemRemoved.Remove(&spot, &Spot::ItemsHolder_OnItemRemoved);
    if (auto* pickUp = pickUp_.get()) pickUp->OnInteractionStart.Remove(&spot, &Spot::ItemsProvider_OnInteractionStart);
    actors_.reset();
    items_.reset();
    pickUp_.reset();
  }
  // Once per reservation, however often the customer comes back.
  template <class Spot>
  static void ListenToTransfer(Spot& spot, TransferableCharacter& item) {
    Engine::Ptr<Core::InteractableItems::ITransferableBehavior> part;
    if (!item.TryGetInteractableItemsBehavior(part) || !part) return;
    part->OnTransferStartEvent().Remove(&spot, &Spot::TransferableBehavior_OnTransferStartEvent);
    part->OnTransferStartEvent().Add(&spot, &Spot::TransferableBehavior_OnTransferStartEvent);
  }
  template <class Spot>
  static void StopListeningToTransfer(Spot& spot, Core::InteractableItems::ITransferableBehavior& part) {
    part.OnTransferStartEvent().Remove(&spot, &Spot::TransferableBehavior_OnTransferStartEvent);
  }

 private:
  Engine::Ptr<Core::Interactions::ActorHolder> actors_;
  Engine::Ptr<Core::InteractableItems::ItemHolder> items_;
  Engine::Ptr<Core::InteractableItems::ItemProvider> pickUp_;
};

}  // namespace Core::Interactable
