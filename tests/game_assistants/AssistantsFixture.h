#pragma once
// A hire spot with places that publish needs, item sources and bins laid out along x, and
// assistants built as their templates are: a mover without agent (it walks straight), a stack of
// a few cells, the behaviour under test and the assistant itself.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <unordered_set>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantBehavior.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/Interactions/IDeletedItemsPlace.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/ItemNeedEvents.h"
#include "test_support/WorldFixture.h"

namespace AssistantTests {

using Core::Characters::Assistants::Assistant;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemHolderBase;
using Core::InteractableItems::ItemSlot;
using Core::InteractableItems::Items::Item;
using Core::Spawners::AssistantSpawner;
using Engine::Ptr;
using Engine::Vector3;

inline constexpr ItemType kA = static_cast<ItemType>(160);
inline constexpr ItemType kB = static_cast<ItemType>(161);

// A place that wants items into its own holder and, as a presence place, a worker standing at it.
class Place : public Engine::Behaviour,
              public Core::Interactions::ItemNeedEvents,
              public Core::Interactions::INeedInteraction {
 public:
  using InteractionAssistantTask = Core::Interactions::INeedInteraction::InteractionAssistantTask;
  Ptr<ItemHolder> holder;
  std::vector<ItemsCarrierTask> open;
  Engine::Event<InteractionAssistantTask> need, done;

  Engine::Transform* AssistantPoint() const override { return transform(); }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    tasks = open;
    return !open.empty();
  }
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return need; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return done; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>&) override { return false; }

  ItemsCarrierTask Task(ItemType kind) { return ItemsCarrierTask(this, holder, kind); }
  void Need(ItemType kind) { onInteractionNeed_Item_.Invoke(Task(kind)); }
  void Complete(ItemType kind) { onInteractionComplete_Item_.Invoke(Task(kind)); }
};

// A source whose holder's content decides what it serves.
class Source : public Engine::Behaviour, public Core::Interactions::IItemSpawner {
 public:
  Ptr<ItemHolder> holder;
  std::unordered_set<ItemType> kinds;
  Engine::Event<IItemSpawner*, ItemType> spawned;

  Engine::Transform* AssistantPoint() const override { return transform(); }
  ItemHolderBase* SpawnedItemsHolder() const override { return holder.get(); }
  const std::unordered_set<ItemType>& SpawnedItem() const override { return kinds; }
  bool IsEmpty() const override { return !holder || holder->IsEmpty(); }
  Engine::Event<IItemSpawner*, ItemType>& OnItemSpawned() override { return spawned; }
};

class Bin : public Engine::Behaviour, public Core::Interactions::IDeletedItemsPlace {
 public:
  Engine::Transform* AssistantPoint() const override { return transform(); }
  bool IsActiveAndEnabled() const override { return isActiveAndEnabled(); }
};

class AssistantsFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    spot = Engine::GameObject::Create("Spot")->AddComponent<AssistantSpawner>();
  }

  static Ptr<ItemHolder> Cells(Engine::GameObject& parent, int count) {
    auto go = Engine::GameObject::Create(parent.name() + " Cells");
    go->SetActive(false);
    go->transform()->SetParent(parent.transform(), false);
    auto holder = go->AddComponent<ItemHolder>();
    for (int i = 0; i < count; ++i) {
      auto cell = Engine::GameObject::Create("c" + std::to_string(i));
      cell->transform()->SetParent(go->transform(), false);
      holder->slots.push_back(cell->AddComponent<ItemSlot>());
    }
    go->SetActive(true);
    return holder;
  }
  Ptr<Place> MakePlace(const std::string& name, float x, int cells = 1) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(Vector3(x, 0.0f, 0.0f));
    auto place = go->AddComponent<Place>();
    place->holder = Cells(*go, cells);
    return place;
  }
  Ptr<Source> MakeSource(const std::string& name, float x, int cells = 4) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(Vector3(x, 0.0f, 0.0f));
    auto source = go->AddComponent<Source>();
    source->holder = Cells(*go, cells);
    return source;
  }
  Ptr<Bin> MakeBin(const std::string& name, float x) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(Vector3(x, 0.0f, 0.0f));
    return go->AddComponent<Bin>();
  }
  Ptr<Item> MakeItem(ItemType kind, int cells = 1) {
    auto go = Engine::GameObject::Create("Item" + std::to_string(static_cast<int>(kind)));
    auto item = go->AddComponent<Item>();
    item->SetType(kind);
    item->Init();
    item->cellSize = cells;
    return item;
  }
  // Puts an item straight into a holder, landed, as a provider's move ends.
  static void Put(ItemHolderBase& holder, Item& item) {
    holder.AddItem(&item);
    holder.InvokeOnItemAvailable(&item);
  }

  // An assistant at x with a stack of `cells` and the behaviour B, not yet working.
  template <class B>
  Ptr<Assistant> MakeAssistant(float x, int cells = 2) {
    auto go = Engine::GameObject::Create("Assistant");
    go->transform()->SetPosition(Vector3(x, 0.0f, 0.0f));
    go->AddComponent<Core::Characters::Actors::ActorMover>();
    auto stack = Engine::GameObject::Create("Stack");
    stack->SetActive(false);
    stack->transform()->SetParent(go->transform(), false);
    auto holder = stack->AddComponent<Core::Characters::CharacterItemHolder>();
    for (int i = 0; i < cells; ++i) {
      auto cell = Engine::GameObject::Create("s" + std::to_string(i));
      cell->transform()->SetParent(stack->transform(), false);
      holder->slots.push_back(cell->AddComponent<ItemSlot>());
    }
    stack->SetActive(true);
    go->AddComponent<B>();
    return go->AddComponent<Assistant>();
  }
  template <class B>
  B& BehaviorOf(Assistant& assistant) {
    return *dynamic_cast<B*>(assistant.Behavior());
  }
  // Starts the behaviour with the given lists, as the spot's start of work does.
  void Start(Assistant& assistant, const std::vector<Core::Interactions::IAssistantInteractable*>& places,
             const std::vector<Core::Interactions::IItemSpawner*>& sources = {},
             const std::vector<Core::Interactions::IDeletedItemsPlace*>& bins = {}) {
    assistant.Behavior()->Init(&assistant, places, sources, bins, spot.get());
  }
  static float X(const Assistant& assistant) { return assistant.transform()->position().x; }
  // Walks until the assistant stands at x.
  bool ArrivesAt(const Assistant& assistant, float x, double seconds = 10.0) {
    return RunUntil([&] { return std::abs(X(assistant) - x) < 0.15f; }, seconds);
  }

  Ptr<AssistantSpawner> spot;
};

}  // namespace AssistantTests
