#pragma once
// Scene builders shared by the game tests, the play tests and the benchmarks: places with their line
// of slots, worker area and money pile; exits; customers; item kinds, item holders, spawners and
// progress bars. Plain code with no test framework in it, so benchmark programs link it too.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace TestSupport {

// ---- Places -----------------------------------------------------------------------------------------

struct PlaceDesc {
  std::string name = "Place";
  Engine::Vector3 at{0.0f};
  int slots = 3;
  // A worker area (the player, served while triggered) and a money pile beside the line.
  bool areaAndPile = true;
  // A place built inactive wakes when the caller activates `root`, after it has set the fields.
  bool active = true;
  // Where slot i stands under the line; by default i metres behind the front slot.
  std::function<Engine::Vector3(int)> slotAt;
  Engine::Vector3 areaAt{0.0f};
  Engine::Vector3 pileAt{0.0f};
  // Runs on the area's object before the area is added (to give it a trigger collider, say).
  std::function<void(Engine::GameObject&)> areaSetup;
};

// A place and its parts. Objects are named after the place: "<name> Slots", "<name> Slot<i>",
// "<name> Area", "<name> Money".
struct PlaceParts {
  Engine::Ptr<Engine::GameObject> root;
  Engine::Ptr<Core::Interactable::InteractablePlace> place;
  Engine::Ptr<Core::Interactions::ActorHolder> holder;
  Engine::Ptr<Core::Interactions::InteractableArea> area;
  Engine::Ptr<Core::Income::IncomeHolder> pile;
  std::vector<Engine::Ptr<Core::Interactions::ActorSlot>> slots;

  template <class T>
  T* As() const {
    return dynamic_cast<T*>(place.get());
  }
};

// Everything of a place but the place component itself.
PlaceParts BuildPlaceParts(const PlaceDesc& desc);

// Sets the references an authored place comes with; a place that woke without them subscribes
// again.
void WirePlace(PlaceParts& parts);

template <class TPlace = Core::Interactable::InteractablePlace>
PlaceParts BuildPlace(const PlaceDesc& desc) {
  PlaceParts parts = BuildPlaceParts(desc);
  parts.place = parts.root->template AddComponent<TPlace>();
  WirePlace(parts);
  return parts;
}

// `count` slots under a new holder object "<name> Slots" below `parent`, slot i at slotAt(i) (by
// default i metres behind the first), listed into `slots` when given. The holder is added after
// its slots, so it finds them when it wakes.
Engine::Ptr<Core::Interactions::ActorHolder> BuildLine(Engine::Transform* parent, const std::string& name, int count,
                                                       const std::function<Engine::Vector3(int)>& slotAt = {},
                                                       std::vector<Engine::Ptr<Core::Interactions::ActorSlot>>* slots = nullptr);

// ---- Customers --------------------------------------------------------------------------------------

// A customer (mover, task manager, actor) standing at `at`, walking at `speed` metres per second.
Engine::Ptr<Core::Characters::Actors::Actor> NewCustomer(const std::string& name, Engine::Vector3 at,
                                                         float speed = 1000.0f);
// The same parts as a pooled template; a speed of 0 keeps the mover's own.
Engine::Template CustomerTemplate(const std::string& key, float speed = 0.0f);
// Sends the customer to the slot as a spawner would: its task manager walks it there.
void SendTo(Core::Characters::Actors::Actor& customer, Core::Interactions::ActorSlot* slot);

// ---- Items and machines -----------------------------------------------------------------------------

struct ItemKindDesc {
  ItemType type = ItemType::None;
  // The pooled template's key.
  std::string key;
  bool takeable = false;
  // Pops in with the spawn animation when a spawner makes it.
  bool spawnable = false;
  // The sprite's name; none when empty.
  std::string icon;
};
// Gives the kind its type, icon and a pooled template of an item with a despawnable part.
void DefineItemKind(ItemData& data, const ItemKindDesc& desc);

// An item holder with `slots` slots named "<name>_slot", at `at` under `parent` when one is given,
// slot i at cellAt(i) under the holder.
Engine::Ptr<Core::InteractableItems::ItemHolder> BuildItemHolder(const std::string& name, int slots,
                                                                 Engine::Transform* parent = nullptr,
                                                                 Engine::Vector3 at = Engine::Vector3(0.0f),
                                                                 const std::function<Engine::Vector3(int)>& cellAt = {});
// A character's carried stack (as customers and the hero hold it) with `slots` cells.
Engine::Ptr<Core::Characters::CharacterItemHolder> BuildCharacterItemHolder(const std::string& name, int slots,
                                                                            Engine::Transform* parent = nullptr);
// The kind's template, naming its data on every item it builds.
Engine::Template ItemTemplateNamingData(const ItemData& data);
// A spawner that fills the holder (with `data` by default).
Engine::Ptr<Core::InteractableItems::Items::ItemSpawner> BuildSpawner(const Engine::Ptr<Core::InteractableItems::ItemHolder>& holder,
                                                               const ItemData* data = nullptr);
// An item from the kind's pool put into the holder; it lands at once unless told otherwise (then its
// cell is marked not landed before the item is added, as a mover does).
Engine::Ptr<Core::InteractableItems::Items::Item> DropItem(Core::InteractableItems::ItemHolderBase& holder,
                                                    ItemData& data, bool land = true);
// Ends a flight into the holder as a mover does: the cell is marked landed, then the landing is
// reported.
void LandItem(Core::InteractableItems::ItemHolderBase& holder, Core::InteractableItems::Items::Item* item);

struct BarDesc {
  std::string name = "Bar";
  Engine::Transform* parent = nullptr;
  // Part objects are named "<name><separator><part>".
  std::string separator = "_";
  bool icon = true;
  bool text = true;
  // The red line and red bar start hidden.
  bool redHidden = false;
};
// The bar's parts (content hidden, fill, icon, red line and bar, text) on an inactive root that the
// caller activates once the fields are set.
void BuildBarParts(Core::UI::ProgressBar& bar, const BarDesc& desc);

template <class Bar = Core::UI::ProgressBar>
Engine::Ptr<Bar> BuildBar(const BarDesc& desc) {
  auto root = Engine::GameObject::Create(desc.name);
  root->SetActive(false);
  if (desc.parent) root->transform()->SetParent(desc.parent, false);
  auto bar = root->template AddComponent<Bar>();
  BuildBarParts(*bar, desc);
  root->SetActive(true);
  return bar;
}

}  // namespace TestSupport
