#include "game/Core/Locations/BS_BeautySalon/CarriedCustomerSpotParts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable {

using Core::Characters::Actors::Helpers::ItemActorHelper;
using Core::InteractableItems::ITransferableBehavior;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemProvider;

void CarriedCustomerSpotParts::Create(InteractablePlace& spot, ItemProvider* pickUp) {
  interactableActorsMap.clear();
  if (auto* bar = spot.progressBar.get()) {
    bar->HideImmediately();
    bar->HideText();
  }
  if (auto* area = spot.interactableArea.get()) area->HideImmediately();
  if (pickUp) pickUp->SetIsWork(false);
  nextPlaceActions.clear();
  for (const auto& place : spot.nextPlaces) {
    if (!place) continue;
    if (auto tag = place->gameObject()->GetComponent<ItemActorTypeActionHelper>()) nextPlaceActions.emplace_back(place, tag);
  }
}

void CarriedCustomerSpotParts::ShowLook(InteractablePlace& spot) {
  if (auto* bar = spot.progressBar.get()) bar->Show();
  if (auto* area = spot.interactableArea.get()) area->Show();
}

void CarriedCustomerSpotParts::GenerateItem(ItemType type, std::shared_ptr<const Engine::Rendering::Sprite> sprite,
                                            ItemActorHelper* customer, InteractablePlace& spot,
                                            TransferableCharacter& item) {
  if (customer && customer->ProgressBar()) customer->ProgressBar()->SetIcon(sprite);
  if (auto* bar = spot.progressBar.get()) bar->SetIcon(sprite);
  item.SetType(type);
}

bool CarriedCustomerSpotParts::Enter(InteractablePlace& spot, Actor& actor, TransferableCharacter& item,
                                     ItemHolder* holder) {
  interactableActorsMap.emplace_back(&item, &actor);
  if (!holder) return false;
  if (!holder->HasEmptySlot()) {
    Engine::Log::Error("No room for customer " + actor.gameObject()->name() + " in the items holder of " +
                           spot.gameObject()->name() + ".",
                       spot.gameObject());
    return false;
  }
  holder->AddItem(&item, true);
  return true;
}

bool CarriedCustomerSpotParts::HasStationFor(ItemType type, InteractablePlace& spot,
                                             Core::Localization::LocalizationTextSetter& text) const {
  std::vector<Engine::Ptr<InteractablePlace>> candidates;
  for (const auto& [place, tag] : nextPlaceActions) {
    if (place && tag && tag->WorkActorType() == type) candidates.push_back(place);
  }
  Engine::Ptr<InteractablePlace::ActorSlot> slot;
  if (InteractablePlace::TryGetSlotFromShuffled(candidates, slot)) return true;
  if (auto* bar = spot.progressBar.get()) {
    bar->ShowText(text.GetText(bar->GetTextFont(), bar->GetTextMaterial()));
    bar->ChangeToRedBar(true);
  }
  return false;
}

bool CarriedCustomerSpotParts::IsPickUpAvailable(ItemType type, InteractablePlace& spot,
                                                 Core::Localization::LocalizationTextSetter& text,
                                                 bool interactionProceed) const {
  const bool hasStation = HasStationFor(type, spot, text);
  return spot.CurrentActor() && hasStation && !interactionProceed;
}

CarriedCustomerSpotParts::Actor* CarriedCustomerSpotParts::HandedOverActor(
    ItemHolder* holder, const ItemProvider* pickUp, Core::InteractableItems::ItemHolderBase* destination) const {
  if (!holder) return nullptr;
  Engine::Ptr<Core::InteractableItems::Items::Item> item;
  const bool found = pickUp && destination
                         ? pickUp->TryGetItem(holder, destination, item)
                         : holder->TryGetLastAvailableItem(ItemType::Any, item);
  if (!found) return nullptr;
  return ActorOf(dynamic_cast<const TransferableCharacter*>(item.get()));
}

CarriedCustomerSpotParts::Actor* CarriedCustomerSpotParts::ActorOf(const TransferableCharacter* item) const {
  for (const auto& [key, actor] : interactableActorsMap) {
    if (key.get() == item) return actor.get();
  }
  return nullptr;
}

void CarriedCustomerSpotParts::ItemRemoved(InteractablePlace& spot, const TransferableCharacter* item,
                                           ItemProvider* pickUp) const {
  Actor* actor = ActorOf(item);
  if (!actor) return;
  if (auto* holder = spot.ActorsHolder()) {
    for (const auto& slot : holder->Slots()) {
      if (slot && slot->Actor() == actor) {
        slot->LeaveSlot();
        break;
      }
    }
  }
  if (pickUp) pickUp->SetIsWork(false);
}

CarriedCustomerSpotParts::Actor* CarriedCustomerSpotParts::PickUpStarted(InteractablePlace& spot,
                                                                         const ITransferableBehavior* part,
                                                                         ItemActorHelper* workActorHelper,
                                                                         bool hideShadow) {
  auto entry = std::find_if(interactableActorsMap.begin(), interactableActorsMap.end(), [&](const auto& pair) {
    Engine::Ptr<ITransferableBehavior> own;
    return pair.first && pair.first->TryGetInteractableItemsBehavior(own) && own.get() == part;
  });
  if (entry == interactableActorsMap.end()) return nullptr;
  Engine::Ptr<Actor> actor = entry->second;
  interactableActorsMap.erase(entry);
  if (actor && actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  if (hideShadow && actor && actor->Visual()) actor->Visual()->HideFakeShadow();
  if (auto* area = spot.interactableArea.get()) area->Hide();
  if (auto* bar = spot.progressBar.get()) bar->Hide(true);
  if (workActorHelper && workActorHelper->ProgressBar()) workActorHelper->ProgressBar()->Show();
  return actor.get();
}

ItemType CarriedCustomerSpotParts::CarriedType(const Actor* actor) {
  if (!actor) return ItemType::None;
  auto item = actor->gameObject()->GetComponent<TransferableCharacter>();
  return item ? item->Type() : ItemType::None;
}

}  // namespace Core::Interactable
