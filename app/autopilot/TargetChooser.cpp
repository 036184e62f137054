#include "app/autopilot/TargetChooser.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "app/autopilot/PathSteering.h"
#include "app/autopilot/SceneIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/BuildSystem/BuildingPart.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/RegistrySpot.h"
#include "game/Core/Interactable/InteractionBehavior/TimeInteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Locations/BS_BeautySalon/SaunaProcess_InteractionBehavior.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_RegistrySpot.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarSpoilerAddState.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"
#include "game/Core/Locations/Z1_Zoo/Z1_TerrariumPlace.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace App {

namespace {

using Core::Businesses::SpendArea;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::ItemProvider;
using Core::InteractableItems::ProviderType;
using Core::Interactable::InteractionBehavior::SaunaProcess_InteractionBehavior;
using Core::Interactable::InteractionBehavior::TimeInteractionBehaviorBase;
using Core::Interactable::InteractionBehavior::WaitTimeInArea_InteractionBehavior;
using Core::Interactions::IItemSpawner;
using Core::Interactions::INeedInteraction;
using Core::Interactions::INeedInteraction_Item;
using Core::Interactions::InteractableArea;
using Core::Locations::CF_ClothingFactory::CF_RegistrySpot;
using Core::Locations::LocationLoadTrigger;
using Core::Locations::PO_PostOffice::ColorParcelItemSpawner;
using Kind = AutopilotTarget::Kind;


bool IsLive(const Engine::Component* c) { return c && c->IsAlive() && c->isActiveAndEnabled(); }

Engine::Vector3 AreaSpot(const InteractableArea* area, const Engine::Component& owner) {
  return area && area->gameObject()->activeInHierarchy() ? area->transform()->position() : owner.transform()->position();
}

// Where a player stands to move items into (Input) or out of (Output) the holder: its provider's
// area, else where an assistant would stand.
std::optional<Engine::Vector3> HolderSpot(const SceneIndex& scene, const ItemHolderBase* holder, ProviderType type,
                                          const Engine::Transform* assistantPoint) {
  if (holder) {
    for (const auto& provider : scene.providers) {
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

// The holder's hand-in zone is on the ground for the player now.
bool ShowsDropZone(const SceneIndex& scene, const ItemHolderBase* holder) {
  for (const auto& provider : scene.providers) {
    if (!IsLive(provider.get()) || provider->ProviderType() != ProviderType::Input) continue;
    if (static_cast<const ItemHolderBase*>(provider->itemsHolder.get()) != holder) continue;
    const InteractableArea* area = provider->InteractableArea();
    if (area && area->gameObject()->activeInHierarchy() && AdmitsPlayer(*area)) return true;
  }
  return false;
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
  // A look without a kept index (a test's hand-made situation) sees the scene as it is now.
  SceneIndex looked;
  if (!s.scene) looked.Rebuild();
  index_ = s.scene ? s.scene : &looked;
  if (s.location != idleAt) {
    idleAt = s.location;
    idleSince = now;
  }
  auto t = ChooseIn(s, now, current);
  // Only a target that is not the way out counts as something to do here.
  if (t && t->kind != Kind::WayBack && t->kind != Kind::Entrance) idleSince = -1.0;
  index_ = nullptr;
  return t;
}

std::optional<AutopilotTarget> TargetChooser::ChooseIn(const AutopilotSituation& s, double now,
                                                       const AutopilotTarget* current) const {
  Remember(s, now);
  // A walk to another location is kept until it gets there: nothing on the way waits for the player.
  if (current && (current->kind == Kind::WayBack || current->kind == Kind::Entrance) && current->subject &&
      !IsGivenUp(current->subject.get(), now))
    if (auto t = WayTarget(s, now, true); t && t->SameAs(*current)) return t;
  if (auto t = GuideLineTarget(s, now)) return t;
  // The other island has nothing but its pad: the way back is the only thing to do there.
  if (s.island != IslandTypes::Island_A)
    if (auto t = HelicopterTarget(s, now)) return t;
  if (auto t = SpendAreaTarget(s, now)) return t;
  // A business whose every area is paid is left as soon as something waits elsewhere: its customers
  // would keep the hero there for good.
  if (s.location != CityKey())
    if (auto t = WayTarget(s, now, false)) return t;
  if (auto t = CarriedCustomerTarget(s, now)) return t;
  if (auto t = RegistryTarget(s, now)) return t;
  if (auto t = OrderTarget(s, now, current)) return t;
  if (auto t = UnloadTarget(s, now)) return t;
  if (auto t = TrashTarget(s, now)) return t;
  if (auto t = WorkerAreaTarget(s, now)) return t;
  if (auto t = MoneyTarget(s, now)) return t;
  if (auto t = HelicopterTarget(s, now)) return t;
  if (auto t = WayTarget(s, now, true)) return t;
  if (idleSince < 0.0) idleSince = now;
  return std::nullopt;
}

std::optional<AutopilotTarget> TargetChooser::GuideLineTarget(const AutopilotSituation& s, double now) const {
  const Engine::Transform* end = s.guideLineEnd.get();
  if (!end || IsGivenUp(end, now)) return std::nullopt;
  AutopilotTarget t;
  t.kind = Kind::GuideLine;
  t.subject = Engine::Ptr<Engine::Component>(s.guideLineEnd.get());
  t.point = end->position();
  t.label = "guide line to " + end->gameObject()->name();
  return t;
}

std::optional<AutopilotTarget> TargetChooser::SpendAreaTarget(const AutopilotSituation& s, double now) const {
  SpendArea* best = nullptr;
  for (const auto& area : Scene().spendAreas) {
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

std::optional<AutopilotTarget> TargetChooser::CarriedCustomerTarget(const AutopilotSituation& s, double now) const {
  using Core::Interactable::TransferableCharacter_ChainInteractablePlace;
  using Core::InteractableItems::Tools::TransferableCharacter;
  const ItemHolderBase* carried = s.carried;
  if (!carried) return std::nullopt;
  // The places that would take a customer of the kind now: live, with a free slot, their drop-off
  // holder admitting the kind.
  std::vector<TransferableCharacter_ChainInteractablePlace*> open;
  for (const auto& place : Scene().carriedCustomerPlaces) {
    if (!IsLive(place.get()) || IsGivenUp(place.get(), now) || !place->charactersItemsHolder) continue;
    Engine::Ptr<Core::Interactions::ActorSlot> slot;
    if (place->TryGetAvailableSlot(slot) && place->charactersItemsHolder->HasEmptySlot()) open.push_back(place.get());
  }
  auto takes = [](const TransferableCharacter_ChainInteractablePlace& place, ItemType kind) {
    const auto& filter = place.charactersItemsHolder->InputItemsFilter();
    return std::find(filter.begin(), filter.end(), kind) != filter.end() ||
           std::find(filter.begin(), filter.end(), ItemType::Any) != filter.end();
  };
  auto nearest = [&](ItemType kind) -> TransferableCharacter_ChainInteractablePlace* {
    TransferableCharacter_ChainInteractablePlace* best = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (auto* place : open) {
      if (!takes(*place, kind)) continue;
      const float d = PathSteering::FlatDistance(s.position, AreaSpot(place->interactableArea.get(), *place));
      if (d < shortest) {
        shortest = d;
        best = place;
      }
    }
    return best;
  };
  // One in the arms goes down first; walking up to the place shows where.
  for (const auto& item : carried->Items()) {
    if (!dynamic_cast<const TransferableCharacter*>(item.get())) continue;
    auto* place = nearest(item->Type());
    if (!place) continue;
    AutopilotTarget t;
    t.kind = Kind::DeliverItems;
    t.subject = Engine::Ptr<Engine::Component>(place);
    t.point = AreaSpot(place->interactableArea.get(), *place);
    t.label = "lay down " + ToString(item->Type()) + " at " + place->gameObject()->name();
    return t;
  }
  if (carried->FreeSlotCount() <= 0) return std::nullopt;
  // One waiting at a pick-up that shows, when a place has room for it.
  for (const auto& provider : Scene().providers) {
    if (!IsLive(provider.get()) || IsGivenUp(provider.get(), now) || provider->ProviderType() != ProviderType::Output) continue;
    const ItemHolderBase* holder = provider->itemsHolder.get();
    if (!holder || !holder->IsWork()) continue;
    for (const auto& item : holder->Items()) {
      if (!dynamic_cast<const TransferableCharacter*>(item.get()) || !nearest(item->Type())) continue;
      AutopilotTarget t;
      t.kind = Kind::FetchItems;
      t.subject = Engine::Ptr<Engine::Component>(provider.get());
      t.point = AreaSpot(provider->InteractableArea(), *provider);
      t.label = "pick up " + ToString(item->Type()) + " at " + provider->gameObject()->name();
      t.item = item->Type();
      return t;
    }
  }
  return std::nullopt;
}

std::optional<AutopilotTarget> TargetChooser::OrderTarget(const AutopilotSituation& s, double now,
                                                          const AutopilotTarget* current) const {
  const ItemHolderBase* carried = s.carried;
  if (!carried) return std::nullopt;
  const auto& spawners = Scene().spawners;
  // The nearest source holding the kind that is not given up. What the holder holds counts: a spot
  // whose customers wait there as items names no kind of its own.
  auto source = [&](ItemType kind) -> std::optional<std::pair<Engine::Component*, Engine::Vector3>> {
    std::optional<std::pair<Engine::Component*, Engine::Vector3>> found;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& spawner : spawners) {
      auto* component = dynamic_cast<Engine::Component*>(spawner.get());
      if (!IsLive(component) || IsGivenUp(component, now)) continue;
      const ItemHolderBase* holder = spawner->SpawnedItemsHolder();
      if (!holder || holder->GetItemCount(kind) <= 0) continue;
      // Such a spot hands its front customer over only while a station has room and the change is
      // over; it decides as the carrier steps in, so the carrier goes only then. A terrarium's
      // animal, let out as its new kind, waits in its output free to be taken on.
      if (auto* spot = dynamic_cast<Core::Interactable::InteractablePlace*>(component);
          spot && !spot->IsInteractionAvailable() && !dynamic_cast<Core::Interactable::Z1_TerrariumPlace*>(component))
        continue;
      auto spot = HolderSpot(Scene(), holder, ProviderType::Output, spawner->AssistantPoint());
      if (!spot) continue;
      const float d = PathSteering::FlatDistance(s.position, *spot);
      if (d < nearest) {
        nearest = d;
        found = std::make_pair(component, *spot);
      }
    }
    // A shelf the player takes items from, when no spawner holding the kind is nearer. A spawner's
    // own holder is not a shelf: the spawner says when it hands its items out.
    auto spawnersHolder = [&](const ItemHolderBase* holder) {
      return std::any_of(spawners.begin(), spawners.end(), [holder](const auto& sp) { return sp && sp->SpawnedItemsHolder() == holder; });
    };
    for (const auto& provider : Scene().providers) {
      if (!IsLive(provider.get()) || provider->ProviderType() != ProviderType::Output) continue;
      const InteractableArea* area = provider->InteractableArea();
      const ItemHolderBase* holder = provider->itemsHolder.get();
      if (!area || !AdmitsPlayer(*area) || !holder || holder->GetItemCount(kind) <= 0 || spawnersHolder(holder)) continue;
      if (IsGivenUp(provider.get(), now)) continue;
      const Engine::Vector3 spot = AreaSpot(area, *provider);
      const float d = PathSteering::FlatDistance(s.position, spot);
      if (d < nearest) {
        nearest = d;
        found = std::make_pair(static_cast<Engine::Component*>(provider.get()), spot);
      }
    }
    return found;
  };

  // Among places as near the customers, the one that has waited longest is served first: in
  // scene order a busy bay would keep the hero from a later one for good.
  auto wants = Wants(Scene());
  std::map<const Engine::Component*, double> seen;
  for (const Want& want : wants) {
    auto known = waitingSince.find(want.owner);
    seen.emplace(want.owner, known != waitingSince.end() ? known->second : now);
  }
  waitingSince = seen;
  std::stable_sort(wants.begin(), wants.end(), [&seen](const Want& a, const Want& b) {
    return a.depth != b.depth ? a.depth < b.depth : seen.at(a.owner) < seen.at(b.owner);
  });
  // The hero carries one kind at a time and drops what it holds when it takes another: while
  // some place still takes the carried kind, no other kind is fetched.
  const auto first = carried->GetFirstItem();
  const ItemType carriedKind = first ? first->Type() : ItemType::None;
  // A part taken off a car is carried on to its machine or the bin (below) before anything else
  // is fetched: taking another kind would drop it, and its bay would wait for it for good.
  bool carriedWanted = removedKinds.count(carriedKind) > 0;
  for (const Want& want : wants)
    for (const auto& task : want.tasks)
      carriedWanted |= carriedKind != ItemType::None && task.needItem == carriedKind &&
                       (!task.targetHolder || task.targetHolder->FreeSlotCount() > 0);

  for (const Want& want : wants) {
    const auto& tasks = want.tasks;
    for (const auto& task : tasks) {
      if (task.needItem == ItemType::None) continue;
      // A part to take away: fetched from the step's holder, then carried on by the wants that take
      // the kind (or thrown away); never brought back to the step.
      if (const ItemHolderBase* removed = task.targetHolder ? nullptr : RemovedPartHolder(*want.owner, task.needItem)) {
        const bool free = carried->FreeSlotCount() > 0 && !(carriedWanted && carriedKind != task.needItem);
        if (!free || IsGivenUp(want.owner, now)) continue;
        auto spot = HolderSpot(Scene(), removed, ProviderType::Output, want.assistantPoint);
        if (!spot) continue;
        removedKinds.insert(task.needItem);
        AutopilotTarget t;
        t.kind = Kind::FetchItems;
        t.subject = Engine::Ptr<Engine::Component>(want.owner);
        t.point = *spot;
        t.label = "take " + ToString(task.needItem) + " away from " + want.owner->gameObject()->name();
        t.item = task.needItem;
        return t;
      }
      // A place asks once for a kind while its holder has room, and the room it has now says how
      // many it takes: a machine's input that is full or held closed (a soda fountain while its
      // drink waits) takes none. Without a holder, each task is one item.
      int wanted = static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [&](const auto& other) {
        return other.needItem == task.needItem;
      }));
      const ItemHolderBase* target = task.targetHolder;
      if (target) wanted = target->FreeSlotCount();
      const int held = carried->GetItemCount(task.needItem);
      const bool room = carried->FreeSlotCount() > 0 && !(carriedWanted && carriedKind != task.needItem);
      // Once at the counter the whole stack goes on before the next trip to the shelf.
      const bool delivering = current && current->kind == Kind::DeliverItems && current->subject.get() == want.owner && held > 0;
      auto from = room && held < wanted && !delivering ? source(task.needItem) : std::nullopt;
      if (from) {
        AutopilotTarget t;
        t.kind = Kind::FetchItems;
        t.subject = Engine::Ptr<Engine::Component>(from->first);
        t.point = from->second;
        t.label = "fetch " + ToString(task.needItem) + " from " + from->first->gameObject()->name();
        t.item = task.needItem;
        return t;
      }
      if (held <= 0 || IsGivenUp(want.owner, now)) continue;
      if (target && target->FreeSlotCount() <= 0) continue;
      auto spot = HolderSpot(Scene(), task.targetHolder, ProviderType::Input, want.assistantPoint);
      if (!spot) continue;
      AutopilotTarget t;
      t.kind = Kind::DeliverItems;
      t.subject = Engine::Ptr<Engine::Component>(want.owner);
      t.point = *spot;
      t.label = "deliver " + ToString(task.needItem) + " to " + want.owner->gameObject()->name();
      t.item = task.needItem;
      return t;
    }
  }
  return std::nullopt;
}

std::optional<AutopilotTarget> TargetChooser::UnloadTarget(const AutopilotSituation& s, double now) const {
  const ItemHolderBase* carried = s.carried;
  if (!carried) return std::nullopt;
  for (const auto& intake : Scene().parcelIntakes) {
    if (!IsLive(intake.get())) continue;
    // The shelves it supplies that take the kind in and have room for it.
    auto shelfFor = [&](ItemType kind) -> const ItemHolderBase* {
      for (const auto& shelf : intake->controllItemsHolder) {
        if (!IsLive(shelf.get()) || IsGivenUp(shelf.get(), now) || shelf->FreeSlotCount() <= 0) continue;
        const auto& filter = shelf->inputItemsFilter;
        if (std::find(filter.begin(), filter.end(), kind) != filter.end()) return shelf.get();
      }
      return nullptr;
    };
    // What the arms hold goes onto its shelf first.
    for (const auto& item : carried->RealItems()) {
      if (!item) continue;
      const ItemHolderBase* shelf = shelfFor(item->Type());
      if (!shelf) continue;
      auto spot = HolderSpot(Scene(), shelf, ProviderType::Input, nullptr);
      if (!spot) continue;
      AutopilotTarget t;
      t.kind = Kind::DeliverItems;
      t.subject = Engine::Ptr<Engine::Component>(const_cast<ItemHolderBase*>(shelf));
      t.point = *spot;
      t.label = "stock " + ToString(item->Type()) + " on " + shelf->gameObject()->name();
      t.item = item->Type();
      return t;
    }
    // Then the docked truck is unloaded while its parcels have room on the shelves.
    const ItemHolderBase* cargo = intake->SpawnedItemsHolder();
    if (!cargo || carried->FreeSlotCount() <= 0 || IsGivenUp(intake.get(), now)) continue;
    bool room = false;
    for (ItemType kind : intake->SpawnedItem()) room = room || (cargo->GetItemCount(kind) > 0 && shelfFor(kind));
    if (!room) continue;
    auto spot = HolderSpot(Scene(), cargo, ProviderType::Output, intake->AssistantPoint());
    if (!spot) continue;
    AutopilotTarget t;
    t.kind = Kind::FetchItems;
    t.subject = Engine::Ptr<Engine::Component>(intake.get());
    t.point = *spot;
    t.label = "unload " + intake->gameObject()->name();
    return t;
  }
  return std::nullopt;
}

int TargetChooser::MachineDepth(const INeedInteraction_Item* place, int guard) {
  const auto* machine = dynamic_cast<const Core::Interactable::Recept_ProduceMachine*>(place);
  if (!machine) return 0;
  // A chain no longer than this; a loop of machines asking each other ends here too.
  if (guard >= 8) return guard;
  int depth = -1;
  for (const auto& asking : machine->receptCheckPlaces_NeedItems) {
    if (!asking) continue;
    const int d = MachineDepth(asking.get(), guard + 1) + 1;
    if (depth < 0 || d < depth) depth = d;
  }
  return depth < 0 ? 1 : depth;
}

std::vector<TargetChooser::Want> TargetChooser::Wants(const SceneIndex& scene) {
  std::vector<Want> wants;
  for (const auto& place : scene.itemNeeds) {
    auto* component = dynamic_cast<Engine::Component*>(place.get());
    if (!IsLive(component)) continue;
    std::vector<INeedInteraction_Item::ItemsCarrierTask> tasks;
    if (!place->TryGetNeedItem(tasks)) continue;
    Want want{component, place->AssistantPoint(), {}};
    for (const auto& task : tasks) want.tasks.push_back({task.needItem, task.targetHolder.get()});
    want.depth = MachineDepth(place.get());
    wants.push_back(std::move(want));
  }
  // What a customer waits for comes before what the machines making it need, and those before the
  // machines supplying them: the goods already made move on first and nothing upstream is fed
  // while a product waits for its carrier.
  std::stable_sort(wants.begin(), wants.end(), [](const Want& a, const Want& b) { return a.depth < b.depth; });
  // A holder a step uses up without asking for it (the sauna's water), while it has room for the one
  // kind it takes.
  for (const auto& steam : scene.saunas) {
    const ItemHolderBase* holder = steam->waterItemsHolder.get();
    if (!IsLive(steam.get()) || !IsLive(holder) || holder->FreeSlotCount() <= 0) continue;
    const auto& kinds = holder->InputItemsFilter();
    if (kinds.size() != 1 || kinds.front() == ItemType::Any || kinds.front() == ItemType::None) continue;
    wants.push_back({steam.get(), nullptr, {{kinds.front(), holder}}});
  }
  // A car waiting for its spoiler asks nobody for it: the player brings it, to the drop zone the
  // state shows on the ground at the spoiler's place while it waits.
  for (const auto& state : scene.spoilerStates) {
    const ItemHolderBase* holder = state ? state->itemsHolder.get() : nullptr;
    if (!IsLive(state.get()) || !IsLive(holder) || holder->FreeSlotCount() <= 0 || !ShowsDropZone(scene, holder)) continue;
    const auto& kinds = holder->InputItemsFilter();
    if (kinds.size() != 1 || kinds.front() == ItemType::Any || kinds.front() == ItemType::None) continue;
    wants.push_back({state.get(), nullptr, {{kinds.front(), holder}}});
  }
  return wants;
}

std::optional<AutopilotTarget> TargetChooser::PlaceWorkTarget(Core::Interactable::InteractablePlace& place,
                                                             const AutopilotSituation& s, double now) const {
  if (!IsLive(&place) || IsGivenUp(&place, now)) return std::nullopt;
  if (place.interactionTime <= 0.0f || !place.CurrentActor()) return std::nullopt;
  // A customer waiting for an ordered item waits for the item, not for a worker.
  std::vector<INeedInteraction_Item::ItemsCarrierTask> needs;
  if (auto* orders = dynamic_cast<INeedInteraction_Item*>(&place); orders && orders->TryGetNeedItem(needs)) return std::nullopt;
  const InteractableArea* area = place.interactableArea.get();
  if (!area || !area->gameObject()->activeInHierarchy() || !AdmitsPlayer(*area)) return std::nullopt;
  const Engine::Vector3 spot = area->transform()->position();
  const bool standsThere = PathSteering::FlatDistance(s.position, spot) <= 1.5f;
  // Someone else already works there.
  if (area->IsCharactersInside() && !standsThere) return std::nullopt;
  // A desk that sends its served customer straight on (the restaurant's fortepiano seating its
  // guests) has nothing to do while no next place has room, unless its service is under way.
  if (dynamic_cast<Core::Interactable::RegistrySpot*>(&place) && !place.interactionProceed && !standsThere &&
      !place.IsHasAvailableSlotInNextPlace())
    return std::nullopt;
  // A place that publishes its worker needs, publishes none and has no service to start (a
  // working soda machine pouring for its customer) needs no one; one being worked keeps its worker.
  std::vector<INeedInteraction::InteractionAssistantTask> asks;
  if (auto* publisher = dynamic_cast<INeedInteraction*>(&place);
      publisher && !publisher->TryGetNeedInteractionPlaces(asks) && !place.IsInteractionAvailable() && !standsThere)
    return std::nullopt;
  AutopilotTarget t;
  t.kind = Kind::WorkerArea;
  t.subject = Engine::Ptr<Engine::Component>(&place);
  t.point = spot;
  t.label = "serve at " + place.gameObject()->name();
  return t;
}

std::optional<AutopilotTarget> TargetChooser::RegistryTarget(const AutopilotSituation& s, double now) const {
  for (const auto& registry : Scene().registries)
    if (registry)
      if (auto t = PlaceWorkTarget(*registry, s, now)) return t;
  return std::nullopt;
}

std::optional<AutopilotTarget> TargetChooser::WorkerAreaTarget(const AutopilotSituation& s, double now) const {
  for (const auto& place : Scene().places)
    if (place)
      if (auto t = PlaceWorkTarget(*place, s, now)) return t;
  return NeedTarget(s, now);
}

std::optional<AutopilotTarget> TargetChooser::NeedTarget(const AutopilotSituation& s, double now) const {
  // Asked as an interactor assistant asks its places; a place passes on its steps' needs.
  for (const auto& publisher : Scene().workNeeds) {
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

void TargetChooser::Remember(const AutopilotSituation& s, double now) const {
  if (s.location == LocationKey::None) return;
  Remembered& here = remembered[s.location];
  here.cheapestOpen = 0;
  here.unpaid = false;
  for (const auto& area : Scene().spendAreas) {
    if (!area || !IsSetUp(*area) || area->IsComplete()) continue;
    here.unpaid = true;
    if (!IsLive(area.get()) || !area->IsEnabled() || !area->IsShowed() || area->IsForceDisabled()) continue;
    if (area->Cost().type != Infrastructure::Currencies::CurrencyType::BlueMoney) continue;
    if (here.cheapestOpen == 0 || area->RemainValue() < here.cheapestOpen) here.cheapestOpen = area->RemainValue();
  }
  if (s.location != CityKey()) return;
  // What the city shows is what a trip from a business may count on: the doorways seen open (a
  // doorway once open stays so; they hide while a load runs), the price of its cheapest building
  // for sale (above), the stars it was seen with.
  for (const auto& trigger : Scene().doorways)
    if (IsLive(trigger.get())) enterable.insert(trigger->locationToLoad);
  citySeen = true;
  starsAtCityLook = s.stars;
  // A part being raised is finished on the game clock; the hero comes back for its apply button.
  // A countdown the panel shows stopped (no internet) ends only at a later start.
  buildDoneAt = -1.0;
  for (const auto& part : Scene().buildingParts)
    if (IsLive(part.get()) && part->IsBuildInProgress() && !part->IsBuildCompleted() && part->timer && part->timer->IsWork()) {
      const double done = now + part->timer->RemainTimeInSeconds();
      if (buildDoneAt < 0.0 || done < buildDoneAt) buildDoneAt = done;
    }
}

const Core::Businesses::BusinessData* TargetChooser::NextBuilding(const AutopilotSituation& s) {
  const Core::Businesses::BusinessData* next = nullptr;
  if (!s.businesses) return next;
  for (const auto& business : s.businesses->businesses) {
    if (!business || !business->isEnableBusiness || s.IsPurchased(business->locationKey)) continue;
    if (!next || business->requiredStars < next->requiredStars ||
        (business->requiredStars == next->requiredStars && business->OpenCost() < next->OpenCost()))
      next = business.get();
  }
  return next;
}

bool TargetChooser::MayEnter(const AutopilotSituation& s, LocationKey key) const {
  if (!s.scenes || !s.scenes->dataTable.count(key)) return false;
  return !citySeen || enterable.count(key) > 0;
}

int TargetChooser::RequiredStars(const AutopilotSituation& s, LocationKey key) {
  if (s.businesses)
    for (const auto& business : s.businesses->businesses)
      if (business && business->locationKey == key) return business->requiredStars;
  return 0;
}

bool TargetChooser::WorthEntering(const AutopilotSituation& s, LocationKey key) const {
  const uint64_t money = s.Balance(Infrastructure::Currencies::CurrencyType::BlueMoney);
  auto known = remembered.find(key);
  if (known == remembered.end()) return !s.IsCompleted(key);
  return known->second.cheapestOpen > 0 && known->second.cheapestOpen <= money;
}

std::string TargetChooser::ReasonToLeave(const AutopilotSituation& s, double now) const {
  const uint64_t money = s.Balance(Infrastructure::Currencies::CurrencyType::BlueMoney);
  if (buildDoneAt >= 0.0 && now >= buildDoneAt) return "a building part's build is over";
  // The city's own price tags once it has been seen: a building is sold there by its area or its
  // parts' areas, whatever the catalogue's price. A building its stars opened since is new there.
  if (citySeen) {
    const uint64_t cheapest = remembered[CityKey()].cheapestOpen;
    if (cheapest > 0 && cheapest <= money) return "the city has an area the money pays";
  }
  if (s.businesses)
    for (const auto& business : s.businesses->businesses) {
      if (!business || !business->isEnableBusiness || s.IsPurchased(business->locationKey)) continue;
      if (citySeen && business->requiredStars <= starsAtCityLook) continue;
      if (business->requiredStars <= s.stars && business->OpenCost() <= money) return "the city has a building for sale: " + business->uniqueID;
    }
  if (s.globalData && s.globalData->saveData)
    for (LocationKey key : s.globalData->saveData->purchasedBusinesses) {
      if (key == s.location || !MayEnter(s, key) || !WorthEntering(s, key)) continue;
      return ToString(key) + (remembered.count(key) ? " has an area the money pays" : " is still being built up");
    }
  return "";
}

LocationKey TargetChooser::EarningBusiness(const AutopilotSituation& s, double now) const {
  LocationKey best = LocationKey::None;
  if (!s.globalData || !s.globalData->saveData) return best;
  for (LocationKey key : s.globalData->saveData->completedBusinesses) {
    if (key == s.location || !MayEnter(s, key)) continue;
    // One left lately for want of customers is not where the money is.
    if (auto known = remembered.find(key); known != remembered.end() && now < known->second.noCustomersUntil) continue;
    if (best == LocationKey::None || RequiredStars(s, key) > RequiredStars(s, best)) best = key;
  }
  return best;
}

bool TargetChooser::NoteArrival(bool didSomething, double now) {
  emptyArrivals = didSomething ? 0 : emptyArrivals + 1;
  // Back and forth with nothing done at either end: a reason that does not hold where it leads.
  // The walks stop for a while, and the hero works where it is.
  if (emptyArrivals < kEmptyArrivals) return false;
  emptyArrivals = 0;
  tripsPausedUntil = now + kTripPause;
  return true;
}

std::optional<AutopilotTarget> TargetChooser::WayTarget(const AutopilotSituation& s, double now, bool nothingElse) const {
  if (s.location == LocationKey::None || now < tripsPausedUntil) return std::nullopt;
  const bool inCity = s.location == CityKey();
  if (!inCity && staysInBusinesses) return std::nullopt;
  std::string why;
  if (!inCity) {
    bool unpaid = false;
    for (const auto& area : Scene().spendAreas) unpaid |= area && IsSetUp(*area) && !area->IsComplete();
    // Paid in full, the business completes once the last payment has landed and its build is up: a
    // player waits for that before walking out (leaving meanwhile puts the completion off to the
    // next visit).
    if (!unpaid && !s.IsCompleted(s.location)) {
      if (paidOutAt != s.location) {
        paidOutAt = s.location;
        paidOutSince = now;
      }
      if (now - paidOutSince < kCompletionWait) return std::nullopt;
    }
    if (!unpaid) why = ReasonToLeave(s, now);
    // Nothing to do here for a while: an area out of reach and no customers to earn it with (none
    // come before the first is paid), or no customers now (the energy they come with is spent).
    // The money is earned where customers are, and the hero comes back with it.
    const double idleFor = nothingElse && idleSince >= 0.0 ? now - idleSince : 0.0;
    if (why.empty() && idleFor >= (unpaid ? kIdleBeforeEarningElsewhere : kIdleInCompletedBusiness)) {
      const LocationKey earning = EarningBusiness(s, now);
      if (earning != LocationKey::None) {
        why = std::string(unpaid ? "nothing to do here until the next area is affordable" : "no customers here") +
              "; earns in " + ToString(earning);
        if (!unpaid) remembered[s.location].noCustomersUntil = now + kNoCustomersMemory;
      }
    }
    if (why.empty()) return std::nullopt;
  } else {
    // A building part about to be finished is waited for where its apply button shows; a longer
    // build is left to run while the hero earns.
    if (buildDoneAt >= 0.0 && buildDoneAt - now <= kBuildWaitedFor) return std::nullopt;
    // A part just paid is styled and starts its build in the city: its timer is read before leaving.
    for (const auto& part : Scene().buildingParts)
      if (IsLive(part.get()) && part->IsPurchased() && !part->IsBuildInProgress() && !part->IsBuildCompleted())
        return std::nullopt;
  }
  // From the city: a business worth entering (still being built up, or an area the money pays),
  // else the one that earns best.
  const LocationKey earning = inCity ? EarningBusiness(s, now) : LocationKey::None;
  auto rank = [&](LocationKey key) {
    if (WorthEntering(s, key)) return 3;
    if (key == earning) return 2;
    return s.IsCompleted(key) ? 1 : 0;
  };
  LocationLoadTrigger* chosen = nullptr;
  int chosenRank = -1;
  for (const auto& trigger : Scene().doorways) {
    if (!IsLive(trigger.get()) || IsGivenUp(trigger.get(), now)) continue;
    const LocationKey key = trigger->locationToLoad;
    if (inCity) {
      if (!s.IsPurchased(key) || !s.scenes || !s.scenes->dataTable.count(key)) continue;
      const int r = rank(key);
      if (r > chosenRank) {
        chosen = trigger.get();
        chosenRank = r;
      }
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
  t.label = (inCity ? "enter " : "go back to ") + ToString(chosen->locationToLoad) + (why.empty() ? "" : " (" + why + ")");
  return t;
}

std::optional<AutopilotTarget> TargetChooser::HelicopterTarget(const AutopilotSituation& s, double now) const {
  using Core::TrafficSystem::HelicopterMountSpot;
  if (s.location != CityKey()) return std::nullopt;
  const bool home = s.island == IslandTypes::Island_A;
  // Bought, it is tried once: over to the other island and back.
  if (home && helicopterFlights >= 2) return std::nullopt;
  for (const auto& pad : Scene().helicopterPads) {
    if (!IsLive(pad.get()) || IsGivenUp(pad.get(), now) || pad->IslandType() != s.island) continue;
    // The helicopter stands there, and the pad offers boarding.
    const InteractableArea* area = pad->InteractableArea();
    if (!pad->helicopterCollider || !pad->helicopterCollider->activeInHierarchy() || !area ||
        !area->gameObject()->activeInHierarchy())
      continue;
    AutopilotTarget t;
    t.kind = Kind::Board;
    t.subject = Engine::Ptr<Engine::Component>(pad.get());
    t.point = area->transform()->position();
    t.radius = 0.2f;
    t.label = "board the helicopter at " + pad->UniqueID();
    return t;
  }
  return std::nullopt;
}

std::string TargetChooser::WhyIdle(const AutopilotSituation& s) const {
  const uint64_t money = s.Balance(Infrastructure::Currencies::CurrencyType::BlueMoney);
  std::string where = s.location == CityKey() ? "in the city" : "in " + ToString(s.location);
  std::string line = "nothing to do " + where;
  if (const auto* next = NextBuilding(s)) {
    line += "; the next building, " + next->uniqueID + ", needs";
    std::string lacks;
    if (next->requiredStars > s.stars)
      lacks += " " + std::to_string(next->requiredStars) + " stars (has " + std::to_string(s.stars) + ")";
    if (next->OpenCost() > money)
      lacks += std::string(lacks.empty() ? "" : " and") + " " + std::to_string(next->OpenCost()) + " money (has " + std::to_string(money) + ")";
    line += lacks.empty() ? " nothing more: it is for sale" : lacks;
  } else {
    line += "; every building of the catalogue is bought";
  }
  return line;
}

std::optional<AutopilotTarget> TargetChooser::TrashTarget(const AutopilotSituation& s, double now) const {
  using Core::InteractableItems::Tools::TransferableCharacter;
  const ItemHolderBase* carried = s.carried;
  if (!carried) return std::nullopt;
  const auto first = carried->GetFirstItem();
  // A carried customer is never binned.
  if (!first || dynamic_cast<const TransferableCharacter*>(first.get())) return std::nullopt;
  const ItemType kind = first->Type();
  bool otherWanted = false;
  for (const Want& want : Wants(Scene()))
    for (const auto& task : want.tasks) {
      if (task.needItem == ItemType::None) continue;
      const bool room = !task.targetHolder || task.targetHolder->FreeSlotCount() > 0;
      // A removal asking for the kind asks for it to be taken away, not brought.
      const bool takesIt = task.targetHolder || !RemovedPartHolder(*want.owner, kind);
      if (task.needItem == kind && room && takesIt) return std::nullopt;
      otherWanted |= room;
    }
  if (removedKinds.count(kind)) {
    // A machine that turns the part into something (a charger, a tuning machine) takes it before
    // anybody asks for what it makes: the part waits there, not in a bin.
    for (const auto& machine : Scene().machines) {
      if (!IsLive(machine.get()) || IsGivenUp(machine.get(), now)) continue;
      for (const auto& input : machine->inputs) {
        const ItemHolderBase* holder = input.itemsHolder.get();
        if (!input.item || input.item->type != kind || !holder || holder->FreeSlotCount() <= 0) continue;
        auto spot = HolderSpot(Scene(), holder, ProviderType::Input, machine->assistantPoint.get());
        if (!spot) continue;
        AutopilotTarget t;
        t.kind = Kind::DeliverItems;
        t.subject = Engine::Ptr<Engine::Component>(machine.get());
        t.point = *spot;
        t.label = "take " + ToString(kind) + " to " + machine->gameObject()->name();
        t.item = kind;
        return t;
      }
    }
  }
  if (!otherWanted && !removedKinds.count(kind)) return std::nullopt;
  Core::Interactable::TrashCan* best = nullptr;
  Engine::Vector3 bestSpot{0.0f};
  float nearest = std::numeric_limits<float>::max();
  for (const auto& can : Scene().bins) {
    if (!IsLive(can.get()) || IsGivenUp(can.get(), now)) continue;
    // Only through its zone: a bin whose zone is hidden (a tutorial hides it) takes nothing from
    // the player, though an assistant's point still stands.
    auto spot = HolderSpot(Scene(), can->ItemsHolder(), ProviderType::Input, nullptr);
    if (!spot) continue;
    const float d = PathSteering::FlatDistance(s.position, *spot);
    if (d < nearest) {
      nearest = d;
      best = can.get();
      bestSpot = *spot;
    }
  }
  if (!best) return std::nullopt;
  AutopilotTarget t;
  t.kind = Kind::DeliverItems;
  t.subject = Engine::Ptr<Engine::Component>(best);
  t.point = bestSpot;
  t.label = "throw " + ToString(kind) + " into " + best->gameObject()->name();
  t.item = kind;
  return t;
}

const ItemHolderBase* TargetChooser::RemovedPartHolder(const Engine::Component& owner, ItemType kind) {
  for (const auto& holder : owner.GetComponentsInChildren<ItemHolderBase>())
    if (holder && holder->GetItemCount(kind) > 0) return holder.get();
  return nullptr;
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
