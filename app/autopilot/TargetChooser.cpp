#include "app/autopilot/TargetChooser.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/autopilot/PathSteering.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/TimeInteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Infrastructure/Services/AllScenesData.h"

namespace App {

namespace {

using Core::Businesses::SpendArea;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ProviderType;
using Core::Interactable::InteractionBehavior::TimeInteractionBehaviorBase;
using Core::Interactable::InteractionBehavior::WaitTimeInArea_InteractionBehavior;
using Core::Interactions::IItemSpawner;
using Core::Interactions::INeedInteraction;
using Core::Interactions::INeedInteraction_Item;
using Core::Interactions::InteractableArea;
using Core::Locations::LocationLoadTrigger;
using Kind = AutopilotTarget::Kind;


bool IsLive(const Engine::Component* c) { return c && c->IsAlive() && c->isActiveAndEnabled(); }

Engine::Vector3 AreaSpot(const InteractableArea* area, const Engine::Component& owner) {
  return area && area->gameObject()->activeInHierarchy() ? area->transform()->position() : owner.transform()->position();
}

// Where a player stands to move items into (Input) or out of (Output) the holder: its provider's
// area, else where an assistant would stand.
std::optional<Engine::Vector3> HolderSpot(const ItemHolderBase* holder, ProviderType type,
                                          const Engine::Transform* assistantPoint) {
  if (holder) {
    for (const auto& provider : Engine::FindObjectsOfType<ItemProvider>()) {
      if (!IsLive(provider.get()) || provider->ProviderType() != type) continue;
      if (static_cast<const ItemHolderBase*>(provider->itemsHolder.get()) != holder) continue;
      return AreaSpot(provider->InteractableArea(), *provider);
    }
  }
  if (assistantPoint) return assistantPoint->position();
  return std::nullopt;
}

bool AdmitsPlayer(const InteractableArea& area) {
  return (static_cast<int32_t>(area.interactableCharacters) & static_cast<int32_t>(Core::Characters::CharacterType::Player)) != 0;
}

LocationKey CityKey() { return LocationKey::CT_City; }

}  // namespace

bool TargetChooser::IsSetUp(const SpendArea& area) { return area.Cost().value > 0 || area.saveData.spentValue > 0; }

void TargetChooser::GiveUp(const Engine::Component* subject, double until) {
  if (!subject) return;
  givenUp.erase(std::remove_if(givenUp.begin(), givenUp.end(), [&](const GivenUp& g) { return !g.subject || g.subject.get() == subject; }),
                givenUp.end());
  givenUp.push_back({Engine::Ptr<Engine::Component>(const_cast<Engine::Component*>(subject)), until});
}

bool TargetChooser::IsGivenUp(const Engine::Component* subject, double now) const {
  for (const auto& g : givenUp)
    if (g.subject.get() == subject && now < g.until) return true;
  return false;
}

std::optional<AutopilotTarget> TargetChooser::Choose(const AutopilotSituation& s, double now,
                                                     const AutopilotTarget* current) const {
  if (auto t = SpendAreaTarget(s, now)) return t;
  if (auto t = OrderTarget(s, now, current)) return t;
  if (auto t = WorkerAreaTarget(s, now)) return t;
  if (auto t = MoneyTarget(s, now)) return t;
  return WayTarget(s, now);
}

std::optional<AutopilotTarget> TargetChooser::SpendAreaTarget(const AutopilotSituation& s, double now) const {
  SpendArea* best = nullptr;
  for (const auto& area : Engine::FindObjectsOfType<SpendArea>()) {
    if (!IsLive(area.get()) || IsGivenUp(area.get(), now)) continue;
    if (!area->IsEnabled() || !area->IsShowed() || area->IsForceDisabled() || area->IsComplete()) continue;
    if (area->RemainValue() > s.Balance(area->Cost().type)) continue;
    // The first of equally cheap areas, in scene order.
    if (!best || area->RemainValue() < best->RemainValue()) best = area.get();
  }
  if (!best) return std::nullopt;
  AutopilotTarget t;
  t.kind = Kind::SpendArea;
  t.subject = Engine::Ptr<Engine::Component>(best);
  t.point = AreaSpot(best->interactableArea.get(), *best);
  t.label = "spend area " + best->ID() + " (" + std::to_string(best->RemainValue()) + " to pay)";
  return t;
}

std::optional<AutopilotTarget> TargetChooser::OrderTarget(const AutopilotSituation& s, double now,
                                                          const AutopilotTarget* current) const {
  const ItemHolderBase* carried = s.carried;
  if (!carried) return std::nullopt;
  auto spawners = Engine::FindObjectsOfType<IItemSpawner>();
  // The nearest source holding the kind that is not given up.
  auto source = [&](ItemType kind) -> std::optional<std::pair<Engine::Component*, Engine::Vector3>> {
    std::optional<std::pair<Engine::Component*, Engine::Vector3>> found;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& spawner : spawners) {
      auto* component = dynamic_cast<Engine::Component*>(spawner.get());
      if (!IsLive(component) || IsGivenUp(component, now)) continue;
      const ItemHolderBase* holder = spawner->SpawnedItemsHolder();
      if (!holder || !spawner->SpawnedItem().count(kind) || holder->GetItemCount(kind) <= 0) continue;
      auto spot = HolderSpot(holder, ProviderType::Output, spawner->AssistantPoint());
      if (!spot) continue;
      const float d = PathSteering::FlatDistance(s.position, *spot);
      if (d < nearest) {
        nearest = d;
        found = std::make_pair(component, *spot);
      }
    }
    return found;
  };

  for (const auto& place : Engine::FindObjectsOfType<INeedInteraction_Item>()) {
    auto* component = dynamic_cast<Engine::Component*>(place.get());
    if (!IsLive(component)) continue;
    std::vector<INeedInteraction_Item::ItemsCarrierTask> tasks;
    if (!place->TryGetNeedItem(tasks)) continue;
    for (const auto& task : tasks) {
      if (task.needItem == ItemType::None) continue;
      // A place asks once for a kind while its holder has room; the room says how many it takes.
      int wanted = static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [&](const auto& other) {
        return other.needItem == task.needItem;
      }));
      if (const ItemHolderBase* target = task.targetHolder.get()) wanted = std::max(wanted, target->FreeSlotCount());
      const int held = carried->GetItemCount(task.needItem);
      const bool room = carried->FreeSlotCount() > 0;
      // Once at the counter the whole stack goes on before the next trip to the shelf.
      const bool delivering = current && current->kind == Kind::DeliverItems && current->subject.get() == component && held > 0;
      auto from = room && held < wanted && !delivering ? source(task.needItem) : std::nullopt;
      if (from) {
        AutopilotTarget t;
        t.kind = Kind::FetchItems;
        t.subject = Engine::Ptr<Engine::Component>(from->first);
        t.point = from->second;
        t.label = "fetch " + ToString(task.needItem) + " from " + from->first->gameObject()->name();
        return t;
      }
      if (held <= 0 || IsGivenUp(component, now)) continue;
      auto spot = HolderSpot(task.targetHolder.get(), ProviderType::Input, place->AssistantPoint());
      if (!spot) continue;
      AutopilotTarget t;
      t.kind = Kind::DeliverItems;
      t.subject = Engine::Ptr<Engine::Component>(component);
      t.point = *spot;
      t.label = "deliver " + ToString(task.needItem) + " to " + component->gameObject()->name();
      return t;
    }
  }
  return std::nullopt;
}

std::optional<AutopilotTarget> TargetChooser::WorkerAreaTarget(const AutopilotSituation& s, double now) const {
  for (const auto& place : Engine::FindObjectsOfType<Core::Interactable::InteractablePlace>()) {
    if (!IsLive(place.get()) || IsGivenUp(place.get(), now)) continue;
    if (place->interactionTime <= 0.0f || !place->CurrentActor()) continue;
    // A customer waiting for an ordered item waits for the item, not for a worker.
    std::vector<INeedInteraction_Item::ItemsCarrierTask> needs;
    if (auto* orders = dynamic_cast<INeedInteraction_Item*>(place.get()); orders && orders->TryGetNeedItem(needs)) continue;
    const InteractableArea* area = place->interactableArea.get();
    if (!area || !area->gameObject()->activeInHierarchy() || !AdmitsPlayer(*area)) continue;
    const Engine::Vector3 spot = area->transform()->position();
    const bool standsThere = PathSteering::FlatDistance(s.position, spot) <= 1.5f;
    // Someone else already works there.
    if (area->IsCharactersInside() && !standsThere) continue;
    // A place that publishes its worker needs, publishes none and has no service to start (a
    // working soda machine pouring for its customer) needs no one; one being worked keeps its worker.
    std::vector<INeedInteraction::InteractionAssistantTask> asks;
    if (auto* publisher = dynamic_cast<INeedInteraction*>(place.get());
        publisher && !publisher->TryGetNeedInteractionPlaces(asks) && !place->IsInteractionAvailable() && !standsThere)
      continue;
    AutopilotTarget t;
    t.kind = Kind::WorkerArea;
    t.subject = Engine::Ptr<Engine::Component>(place.get());
    t.point = spot;
    t.label = "serve at " + place->gameObject()->name();
    return t;
  }
  return NeedTarget(s, now);
}

std::optional<AutopilotTarget> TargetChooser::NeedTarget(const AutopilotSituation& s, double now) const {
  // Asked as an interactor assistant asks its places; a place passes on its steps' needs.
  for (const auto& publisher : Engine::FindObjectsOfType<INeedInteraction>()) {
    if (!IsLive(dynamic_cast<Engine::Component*>(publisher.get()))) continue;
    std::vector<INeedInteraction::InteractionAssistantTask> tasks;
    if (!publisher->TryGetNeedInteractionPlaces(tasks)) continue;
    for (const auto& task : tasks) {
      auto* need = dynamic_cast<Engine::Component*>(task.needPlace.get());
      if (!need || !need->IsAlive() || IsGivenUp(need, now)) continue;
      std::optional<Engine::Vector3> spot;
      // A step or a place worked by standing in its own area (a pump's refuelling, a machine's
      // repair): that area, when it takes the player.
      const InteractableArea* own = nullptr;
      if (auto* timed = dynamic_cast<WaitTimeInArea_InteractionBehavior*>(need)) own = timed->interactableArea.get();
      else if (auto* place = dynamic_cast<Core::Interactable::InteractablePlace*>(need)) own = place->interactableArea.get();
      if (const InteractableArea* area = own; area && area->gameObject()->activeInHierarchy() && AdmitsPlayer(*area)) {
        if (area->IsCharactersInside() && PathSteering::FlatDistance(s.position, area->transform()->position()) > 1.5f)
          continue;
        spot = area->transform()->position();
      } else if (const Engine::Transform* point = task.needPlace->AssistantPoint()) {
        spot = point->position();
      }
      if (!spot) continue;
      AutopilotTarget t;
      t.kind = Kind::WorkerArea;
      t.subject = Engine::Ptr<Engine::Component>(need);
      t.point = *spot;
      t.label = "work at " + need->gameObject()->name();
      return t;
    }
  }
  return std::nullopt;
}

std::optional<AutopilotTarget> TargetChooser::MoneyTarget(const AutopilotSituation& s, double now) const {
  Engine::Transform* money = Core::Income::LocationResourceHelper::GetClossestAvailableResource(s.position);
  if (!money || IsGivenUp(money, now)) return std::nullopt;
  AutopilotTarget t;
  t.kind = Kind::Money;
  t.subject = Engine::Ptr<Engine::Component>(money);
  t.point = money->position();
  t.radius = 0.2f;
  t.label = "pick up money";
  return t;
}

std::optional<AutopilotTarget> TargetChooser::WayTarget(const AutopilotSituation& s, double now) const {
  if (s.location == LocationKey::None) return std::nullopt;
  const bool inCity = s.location == CityKey();
  if (!inCity) {
    // Every area of the business is paid, and the city has a building the balance buys or another
    // bought business waits for its areas.
    for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true))
      if (area && IsSetUp(*area) && !area->IsComplete()) return std::nullopt;
    bool affordable = false;
    if (s.businesses) {
      for (const auto& business : s.businesses->businesses) {
        if (!business || !business->isEnableBusiness || s.IsPurchased(business->locationKey)) continue;
        if (business->requiredStars > s.stars) continue;
        if (business->OpenCost() <= s.Balance(Infrastructure::Currencies::CurrencyType::BlueMoney)) affordable = true;
      }
    }
    if (!affordable && !s.HasOpenBusinessBesides(s.location)) return std::nullopt;
  }
  LocationLoadTrigger* chosen = nullptr;
  for (const auto& trigger : Engine::FindObjectsOfType<LocationLoadTrigger>()) {
    if (!IsLive(trigger.get()) || IsGivenUp(trigger.get(), now)) continue;
    const LocationKey key = trigger->locationToLoad;
    if (inCity) {
      if (!s.IsPurchased(key) || !s.scenes || !s.scenes->dataTable.count(key)) continue;
      // A business still being built up comes before a completed one.
      if (!chosen || (s.IsCompleted(chosen->locationToLoad) && !s.IsCompleted(key))) chosen = trigger.get();
    } else if (key == CityKey() && !chosen) {
      chosen = trigger.get();
    }
  }
  if (!chosen) return std::nullopt;
  const InteractableArea* area = chosen->interactableArea.get();
  if (!area) area = chosen->GetComponentInChildren<InteractableArea>().get();
  AutopilotTarget t;
  t.kind = inCity ? Kind::Entrance : Kind::WayBack;
  t.subject = Engine::Ptr<Engine::Component>(chosen);
  t.point = AreaSpot(area, *chosen);
  t.radius = 0.2f;
  t.label = (inCity ? "enter " : "go back to ") + ToString(chosen->locationToLoad);
  return t;
}

double TargetChooser::ProgressMark(const AutopilotTarget& target, const AutopilotSituation& s) {
  auto* subject = target.subject.get();
  switch (target.kind) {
    case Kind::SpendArea:
      if (auto* area = dynamic_cast<SpendArea*>(subject)) return static_cast<double>(area->RemainValue());
      break;
    case Kind::FetchItems:
    case Kind::DeliverItems:
      if (s.carried) return static_cast<double>(s.carried->FreeSlotCount());
      break;
    case Kind::WorkerArea:
      if (auto* place = dynamic_cast<Core::Interactable::InteractablePlace*>(subject))
        return static_cast<double>(place->interactionLeft) + (place->CurrentActor() ? 0.0 : 1.0e6);
      if (auto* need = dynamic_cast<INeedInteraction*>(subject)) {
        std::vector<INeedInteraction::InteractionAssistantTask> open;
        const auto* timed = dynamic_cast<TimeInteractionBehaviorBase*>(subject);
        return (timed ? static_cast<double>(timed->interactionTimePassed) : 0.0) +
               (need->TryGetNeedInteractionPlaces(open) ? 0.0 : 1.0e6);
      }
      break;
    default:
      break;
  }
  return 0.0;
}

}  // namespace App
