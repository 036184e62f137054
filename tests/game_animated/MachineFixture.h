#pragma once
// Small scenes for the machine tests: item kinds with pooled templates, holders of n slots, bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/UI/ProgressBar/AnimatedMachineProgressBar.h"
#include "game/Core/UI/ProgressBar/ComplexAnimatedMachineProgressBar.h"
#include "test_support/WorldFixture.h"

namespace AnimatedTests {

using namespace Core::InteractableItems;

class MachineTest : public TestSupport::WorldTest {
 protected:
  ItemData bun, meat, burger;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Engine::Random::InitState(7);
    int n = 0;
    for (ItemData* d : {&bun, &meat, &burger}) {
      d->type = static_cast<ItemType>(200 + n++);
      d->icon = Engine::Rendering::Sprite::Create("icon" + std::to_string(n), Engine::Rect(0, 0, 1, 1));
      d->itemTemplate = Engine::Template("animated_item_" + std::to_string(n), [t = d->type](Engine::GameObject& root) {
        root.AddComponent<Item>()->SetType(t);
        root.AddComponent<Item_DespawnableBehavior>();
      });
    }
  }

  static Engine::Ptr<ItemHolder> MakeHolder(const std::string& name, int slots) {
    auto go = Engine::GameObject::Create(name);
    auto holder = go->AddComponent<ItemHolder>();
    for (int i = 0; i < slots; ++i) {
      auto slot = Engine::GameObject::Create(name + "_slot");
      slot->transform()->SetParent(go->transform(), false);
      holder->slots.push_back(slot->AddComponent<ItemSlot>());
    }
    return holder;
  }

  static Engine::Ptr<ItemSpawner> MakeSpawner(const Engine::Ptr<ItemHolder>& holder, const ItemData* data = nullptr) {
    auto go = Engine::GameObject::Create("spawner");
    go->SetActive(false);
    auto spawner = go->AddComponent<ItemSpawner>();
    spawner->itemsHolder = holder;
    spawner->itemData = data;
    go->SetActive(true);
    return spawner;
  }

  // An item put into the holder; it lands at once unless told otherwise.
  static Engine::Ptr<Item> Drop(const Engine::Ptr<ItemHolder>& holder, ItemData& data, bool land = true) {
    auto item = Engine::Pool::Spawn<Item>(data.itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
    item->SetItemData(&data);
    item->SetType(data.type);
    item->Init();
    holder->AddItem(item.get());
    if (land) holder->SetItemAvailable(item.get());
    return item;
  }

  // A bar with all its parts; built inactive so the fields are set before it wakes.
  template <class Bar = Core::UI::ProgressBar>
  static Engine::Ptr<Bar> MakeBar(const std::string& name) {
    auto root = Engine::GameObject::Create(name);
    root->SetActive(false);
    auto bar = root->AddComponent<Bar>();
    auto part = [&](const std::string& partName) {
      auto go = Engine::GameObject::Create(name + "_" + partName);
      go->transform()->SetParent(root->transform(), false);
      return go;
    };
    bar->content = part("content")->template AddComponent<Engine::UI::CanvasGroup>();
    bar->content->gameObject()->SetActive(false);
    bar->fillBar = part("fill")->template AddComponent<Engine::UI::Image>();
    bar->icon = part("icon")->template AddComponent<Engine::UI::Image>();
    bar->redLine = part("redLine")->template AddComponent<Engine::UI::Image>();
    bar->redBar = part("redBar")->template AddComponent<Engine::UI::Image>();
    bar->additionalText = part("text")->template AddComponent<Engine::UI::Text>();
    root->SetActive(true);
    return bar;
  }
};

}  // namespace AnimatedTests
