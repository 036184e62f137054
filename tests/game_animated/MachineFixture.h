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
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace AnimatedTests {

using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;

class MachineTest : public TestSupport::WorldTest {
 protected:
  ItemData bun, meat, burger;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Engine::Random::InitState(7);
    int n = 0;
    for (ItemData* d : {&bun, &meat, &burger}) {
      ++n;
      TestSupport::DefineItemKind(*d, {.type = static_cast<ItemType>(199 + n), .key = "animated_item_" + std::to_string(n),
                                       .icon = "icon" + std::to_string(n)});
    }
  }

  static Engine::Ptr<ItemHolder> MakeHolder(const std::string& name, int slots) {
    return TestSupport::BuildItemHolder(name, slots);
  }

  static Engine::Ptr<ItemSpawner> MakeSpawner(const Engine::Ptr<ItemHolder>& holder, const ItemData* data = nullptr) {
    return TestSupport::BuildSpawner(holder, data);
  }

  // An item put into the holder; it lands at once unless told otherwise.
  static Engine::Ptr<Item> Drop(const Engine::Ptr<ItemHolder>& holder, ItemData& data, bool land = true) {
    return TestSupport::DropItem(*holder, data, land);
  }

  // A bar with all its parts; built inactive so the fields are set before it wakes.
  template <class Bar = Core::UI::ProgressBar>
  static Engine::Ptr<Bar> MakeBar(const std::string& name) {
    return TestSupport::BuildBar<Bar>({.name = name});
  }
};

}  // namespace AnimatedTests
