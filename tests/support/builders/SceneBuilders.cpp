/*
 * Puts together small pieces of game scene for tests: actor queues, places, customers, item kinds,
 * holders, spawners and progress bars. Larger pieces are made in stages: BuildPlaceParts makes the
 * objects, the caller supplies the place component, and WirePlace joins them. DefineItemKind
 * likewise fills in the data whose template BuildSpawner and DropItem use later. Components that
 * act on being enabled must have their references by then, so objects are kept inactive, or the
 * component is switched off and on, around the wiring.
 */
#include "test_support/SceneBuilders.h"

#include "engine/core/Pool.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/InteractableItems/Item_SpawnableBehaviorPart.h"
#include "game/Core/InteractableItems/Item_TakeableBehavior.h"

namespace TestSupport {

using Core::Characters::Actors::Actor;
using Core::Characters::Actors::ActorMover;
using Core::Characters::Actors::ActorTaskManager;
using Core::Interactions::ActorHolder;
using Core::Interactions::ActorSlot;
using Core::Interactions::InteractableArea;
using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;

namespace {
Engine::Ptr<Engine::GameObject> Child(const std::string& name, Engine::Transform* parent, Engine::Vector3 at) {
  auto go = Engine::GameObject::Create(name);
  // The parent is set without keeping the world position, and the local position follows, so the
  // given point is relative to the parent.
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  return go;
}
}  // namespace

// Without slotAt the slots run back along -z one unit apart, so slot 2 sits at (0, 0, -2). The
// slots are appended to the caller's list, which is not cleared first and may be null. The holder
// is never handed its slots, so it is added last, when they are already its children.
Engine::Ptr<ActorHolder> BuildLine(Engine::Transform* parent, const std::string& name, int count,
                                   const std::function<Engine::Vector3(int)>& slotAt,
                                   std::vector<Engine::Ptr<ActorSlot>>* slots) {
  auto line = Child(name + " Slots", parent, Engine::Vector3(0.0f));
  for (int i = 0; i < count; ++i) {
    const Engine::Vector3 at = slotAt ? slotAt(i) : Engine::Vector3(0, 0, -static_cast<float>(i));
    auto slot = Child(name + " Slot" + std::to_string(i), line->transform(), at)->AddComponent<ActorSlot>();
    if (slots) slots->push_back(slot);
  }
  return line->AddComponent<ActorHolder>();
}

PlaceParts BuildPlaceParts(const PlaceDesc& desc) {
  PlaceParts parts;
  auto root = Engine::GameObject::Create(desc.name);
  // Switched off before anything is attached, so the parts added below stay dormant until the
  // caller activates the root.
  if (!desc.active) root->SetActive(false);
  root->transform()->SetPosition(desc.at);
  parts.root = root;
  parts.holder = BuildLine(root->transform(), desc.name, desc.slots, desc.slotAt, &parts.slots);
  // Without this option area and pile stay empty, and WirePlace then passes those empty references
  // on to the place.
  if (desc.areaAndPile) {
    auto areaGo = Child(desc.name + " Area", root->transform(), desc.areaAt);
    // The caller's setup runs before the area component is added, so whatever it attaches is
    // already on the object by then.
    if (desc.areaSetup) desc.areaSetup(*areaGo);
    parts.area = areaGo->AddComponent<InteractableArea>();
    parts.area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
    parts.area->interactableCharacters = Core::Characters::CharacterType::Player;
    parts.pile = Child(desc.name + " Money", root->transform(), desc.pileAt)->AddComponent<Core::Income::IncomeHolder>();
  }
  return parts;
}

// Needs parts.place to be set by the caller first. A place that is already active was enabled
// without these references, so it is switched off and on to go through enabling again with them.
// An inactive one gets there when its root is activated.
void WirePlace(PlaceParts& parts) {
  parts.place->actorsHolder = parts.holder;
  parts.place->interactableArea = parts.area;
  parts.place->incomeProvider = parts.pile;
  if (parts.root->activeInHierarchy()) {
    parts.place->SetEnabled(false);
    parts.place->SetEnabled(true);
  }
}

// The mover and the task manager go on before the Actor, so both are present when it is added;
// CustomerTemplate keeps the same order.
Engine::Ptr<Actor> NewCustomer(const std::string& name, Engine::Vector3 at, float speed) {
  auto go = Engine::GameObject::Create(name);
  go->transform()->SetPosition(at);
  go->AddComponent<ActorMover>()->moveSpeed = speed;
  go->AddComponent<ActorTaskManager>();
  return go->AddComponent<Actor>();
}

Engine::Template CustomerTemplate(const std::string& key, float speed) {
  return Engine::Template(key, [speed](Engine::GameObject& root) {
    auto mover = root.AddComponent<ActorMover>();
    // Zero or a negative speed leaves the mover's own default in place, unlike NewCustomer, which
    // assigns whatever it is given.
    if (speed > 0.0f) mover->moveSpeed = speed;
    root.AddComponent<ActorTaskManager>();
    root.AddComponent<Actor>();
  });
}

// Works through the customer's task manager, so the actor needs that component; both customer
// builders add it.
void SendTo(Actor& customer, ActorSlot* slot) { customer.TaskManager()->SetDestinationTask(slot, false, nullptr); }

void DefineItemKind(ItemData& data, const ItemKindDesc& desc) {
  data.type = desc.type;
  if (!desc.icon.empty()) data.icon = Engine::Rendering::Sprite::Create(desc.icon, Engine::Rect(0, 0, 1, 1));
  const bool takeable = desc.takeable;
  const bool spawnable = desc.spawnable;
  // The flags and the type are captured by value, because the template is run later, when the
  // description may be gone.
  data.itemTemplate = Engine::Template(desc.key, [takeable, spawnable, type = desc.type](Engine::GameObject& root) {
    root.AddComponent<Item>()->SetType(type);
    root.AddComponent<Item_DespawnableBehavior>();
    if (takeable) root.AddComponent<Item_TakeableBehavior>();
    if (spawnable) root.AddComponent<Item_SpawnableBehaviorPart>();
  });
}

namespace {
// The offset counts only with a parent; without one the object stays where Create put it. The
// holder exists before its cells, so each cell is pushed into its list by hand, in index order.
// Without cellAt the cells all lie at the holder's own position.
template <class THolder>
Engine::Ptr<THolder> BuildHolder(const std::string& name, int slots, Engine::Transform* parent, Engine::Vector3 at,
                                 const std::function<Engine::Vector3(int)>& cellAt) {
  auto go = Engine::GameObject::Create(name);
  if (parent) {
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
  }
  auto holder = go->template AddComponent<THolder>();
  for (int i = 0; i < slots; ++i) {
    auto slot = Child(name + "_slot", go->transform(), cellAt ? cellAt(i) : Engine::Vector3(0.0f));
    holder->slots.push_back(slot->template AddComponent<ItemSlot>());
  }
  return holder;
}
}  // namespace

Engine::Ptr<ItemHolder> BuildItemHolder(const std::string& name, int slots, Engine::Transform* parent, Engine::Vector3 at,
                                        const std::function<Engine::Vector3(int)>& cellAt) {
  return BuildHolder<ItemHolder>(name, slots, parent, at, cellAt);
}

Engine::Ptr<Core::Characters::CharacterItemHolder> BuildCharacterItemHolder(const std::string& name, int slots,
                                                                            Engine::Transform* parent) {
  return BuildHolder<Core::Characters::CharacterItemHolder>(name, slots, parent, Engine::Vector3(0.0f), {});
}

// Wraps the authored template under the same key, so that each item it builds also points back to
// its data. Only the address of the data is kept, so it must outlive the template and the items
// made from it.
Engine::Template ItemTemplateNamingData(const ItemData& data) {
  Engine::Template authored = data.itemTemplate;
  const ItemData* named = &data;
  return Engine::Template(authored.key(), [authored, named](Engine::GameObject& root) {
    authored.builder()(root);
    if (auto item = root.GetComponent<Item>()) item->SetItemData(named);
  });
}

Engine::Ptr<ItemSpawner> BuildSpawner(const Engine::Ptr<ItemHolder>& holder, const ItemData* data) {
  auto go = Engine::GameObject::Create("spawner");
  // Kept inactive until holder and template are set, so the spawner is enabled fully wired. With
  // null data the template is left for the caller to fill in.
  go->SetActive(false);
  auto spawner = go->AddComponent<ItemSpawner>();
  spawner->itemsHolder = holder;
  if (data) spawner->itemTemplate = ItemTemplateNamingData(*data);
  go->SetActive(true);
  return spawner;
}

Engine::Ptr<Item> DropItem(ItemHolderBase& holder, ItemData& data, bool land) {
  auto item = Engine::Pool::Spawn<Item>(data.itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
  item->SetItemData(&data);
  item->Init();
  if (!land) {
    // The cell has to be marked before AddItem, since afterwards it is no longer the first empty
    // one. This leaves the item as if still on its way, until LandItem completes it.
    if (ItemSlot* cell = holder.GetFirstEmptySlot()) cell->SetIsItemAvailable(false);
  }
  holder.AddItem(item.get());
  if (land) holder.InvokeOnItemAvailable(item.get());
  return item;
}

void LandItem(ItemHolderBase& holder, Item* item) {
  // The cell is marked available before the event goes out, so listeners already see it that way.
  if (ItemSlot* cell = holder.SlotOf(item)) cell->SetIsItemAvailable(true);
  holder.InvokeOnItemAvailable(item);
}

void BuildBarParts(Core::UI::ProgressBar& bar, const BarDesc& desc) {
  Engine::Transform* root = bar.transform();
  // The parts are siblings directly below the bar, named from the bar's name, the separator and
  // the part: "Bar" and "_" give "Bar_fill". The icon and text references stay unset when not
  // asked for.
  auto part = [&](const std::string& partName) { return Child(desc.name + desc.separator + partName, root, Engine::Vector3(0.0f)); };
  bar.content = part("content")->AddComponent<Engine::UI::CanvasGroup>();
  bar.content->gameObject()->SetActive(false);
  bar.fillBar = part("fill")->AddComponent<Engine::UI::Image>();
  if (desc.icon) bar.icon = part("icon")->AddComponent<Engine::UI::Image>();
  bar.redLine = part("redLine")->AddComponent<Engine::UI::Image>();
  bar.redBar = part("redBar")->AddComponent<Engine::UI::Image>();
  if (desc.redHidden) {
    bar.redLine->gameObject()->SetActive(false);
    bar.redBar->gameObject()->SetActive(false);
  }
  if (desc.text) bar.additionalText = part("text")->AddComponent<Engine::UI::Text>();
}

}  // namespace TestSupport
