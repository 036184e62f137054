/*
 * Checks the conditions that let a tutorial step be skipped or hold it back. The first test sets
 * up one object of each kind, points the skip rules at them, then changes the objects step by step
 * and asks every rule after each change. The second test follows a requirement through the life of
 * the completed-business window, including when it listens for the window's end and when it stops.
 * Both build on the world and services of TaskTest, but neither needs a task controller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TaskKit.h"
#include "engine/core/Pool.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/TaskSystem/Requirements/WaitBusinessCompleteUIRequirement.h"
#include "game/Core/TaskSystem/Requirements/WaitLevelUpUIRequirement.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/InteractionBehaviorActiveTaskSkipRule.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/InteractionBehaviorCompleteTaskSkipRule.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/ItemHolderExistItemTaskSkipRule.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/ItemHolderItemsCountTaskSkipRule.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/PlayerHasItemTaskSkipRule.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/StuffUpgradeCompleteTaskSkipRule.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"

namespace {

using namespace Core::TaskSystem::Tasks::Extension_Task;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ItemSlot;
using Core::InteractableItems::Items::Item;

// A worker step whose run can be started and ended from outside.
class Worker : public InteractionBehaviorBase {
 public:
  // Leaves the run open: it lasts until the test calls CompleteInteraction, so the rules can be
  // asked in between.
  void Begin() {
    DoNeedInteraction();
    StartInteraction();
  }
};

class SkipRulesTest : public TaskKit::TaskTest {
 protected:
  template <class T>
  Engine::Ptr<T> Rule() {
    return Engine::GameObject::Create("Rule")->AddComponent<T>();
  }
  // The object is off while its cells are attached and listed, and goes on last, so the holder
  // becomes active with its slots already complete.
  Engine::Ptr<ItemHolder> Shelf(int cells) {
    auto go = Engine::GameObject::Create("Shelf");
    go->SetActive(false);
    auto holder = go->AddComponent<ItemHolder>();
    for (int i = 0; i < cells; ++i) {
      auto cell = Engine::GameObject::Create("Cell");
      cell->transform()->SetParent(go->transform(), false);
      holder->slots.push_back(cell->AddComponent<ItemSlot>());
    }
    go->SetActive(true);
    return holder;
  }
  Engine::Ptr<Item> Make(ItemType type) {
    auto item = Engine::GameObject::Create("Item")->AddComponent<Item>();
    item->SetType(type);
    return item;
  }
};

TEST_F(SkipRulesTest, EachRuleHoldsExactlyWhenItsConditionDoes) {
  // The rules look for sausage; bun is there as a different type that must not satisfy them.
  const auto sausage = static_cast<ItemType>(160);
  const auto bun = static_cast<ItemType>(161);
  auto worker = Engine::GameObject::Create("Worker")->AddComponent<Worker>();
  // Three cells take the two items used below with one to spare, so a full shelf plays no part.
  auto shelf = Shelf(3);
  auto stuff = Engine::GameObject::Create("Stand")->AddComponent<Core::UpgradableStuff>();

  auto active = Rule<InteractionBehaviorActiveTaskSkipRule>();
  active->interactionBehaviorToDetect = worker;
  auto complete = Rule<InteractionBehaviorCompleteTaskSkipRule>();
  complete->interactionBehaviorToDetect = worker;
  auto exist = Rule<ItemHolderExistItemTaskSkipRule>();
  exist->itemHolder = shelf;
  exist->itemWhichDetect = sausage;
  auto count = Rule<ItemHolderItemsCountTaskSkipRule>();
  count->_itemHolder = shelf;
  // Every item counts, whatever its type: the bun alone makes 1 and the rule does not hold, the
  // sausage makes 2 and it does.
  count->count = 2;
  auto upgraded = Rule<StuffUpgradeCompleteTaskSkipRule>();
  upgraded->upgradableStuff = stuff;
  auto carried = Rule<PlayerHasItemTaskSkipRule>();
  carried->itemWhichDetect = sausage;

  // The flags are the answers expected from the rules after change has run.
  struct Case {
    const char* name;
    std::function<void()> change;
    bool active, complete, exist, count, upgraded;
  };
  // Puts in a new upgrade object each time instead of raising the old one, so the rule has to read
  // the current one when asked.
  auto level = [&](int l) {
    stuff->currentUpgrade = std::make_shared<Core::StuffUpgrade>();
    stuff->currentUpgrade->level = l;
  };
  // The changes add up, so the order of the rows matters. The worker stays done from the third row
  // on, and the bun is still on the shelf when the sausage arrives. The last row goes past level
  // 1, where the upgrade rule is expected to stop holding.
  const Case cases[] = {
      {"nothing yet", [] {}, false, false, false, false, false},
      {"the worker runs", [&] { worker->Begin(); }, true, false, false, false, false},
      {"the worker is done", [&] { worker->CompleteInteraction(); }, false, true, false, false, false},
      {"a bun on the shelf", [&] { shelf->AddItem(Make(bun).get()); }, false, true, false, false, false},
      {"a sausage too", [&] { shelf->AddItem(Make(sausage).get()); }, false, true, true, true, false},
      {"upgrade level 1", [&] { level(1); }, false, true, true, true, true},
      {"upgrade level 2", [&] { level(2); }, false, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(active->IsComplete(), c.active);
    EXPECT_EQ(complete->IsComplete(), c.complete);
    EXPECT_EQ(exist->IsComplete(), c.exist);
    EXPECT_EQ(count->IsComplete(), c.count);
    EXPECT_EQ(upgraded->IsComplete(), c.upgraded);
    // Asked in every row, so a sausage on the shelf is also shown not to count as one the player
    // carries.
    EXPECT_FALSE(carried->IsComplete()) << "no player";
  }
}

TEST_F(SkipRulesTest, TheCompletedBusinessWindowHoldsAStepBackUntilItGoes) {
  Infrastructure::Services::UserExperienceData ux;
  // Instance points at a local, so it has to be cleared before this test ends; see the reset near
  // the end.
  Infrastructure::Services::UserExperienceData::Instance = &ux;
  Core::UI::Providers::BusinessCompleteUIProvider provider;
  provider.mainUIPrefab = Engine::Template("complete_window", [](Engine::GameObject& root) {
    root.AddComponent<Core::UI::BusinessCompleteUI>();
  });
  provider.ManualAwake();
  auto requirement = Rule<Core::TaskSystem::Requirements::WaitBusinessCompleteUIRequirement>();
  int raised = 0;
  // Counts how often the requirement reports completion by event, apart from what
  // IsRequirementCompleted returns.
  requirement->OnComplete().Add([&](Core::TaskSystem::TaskRequirement*) { ++raised; });

  // The field holds is the expected answer of IsRequirementCompleted: true lets the step go on,
  // false keeps it waiting.
  struct Case {
    const char* name;
    bool enabled, shown, holds;
  };
  // The shown case must stay last: it leaves the window up and the requirement listening, which
  // the checks after the loop start from. With the flag off, even a shown window does not keep the
  // step waiting.
  for (const Case& c : {Case{"switched off", false, true, true}, Case{"not shown", true, false, true},
                        Case{"shown", true, true, false}}) {
    SCOPED_TRACE(c.name);
    ux.remoteData.isCompletedBusinessUIEnabled = c.enabled;
    // Clears the window of the round before, so each case starts without one.
    Core::UI::Providers::BusinessCompleteUIProvider::Despawn();
    if (c.shown) {
      Core::UI::Providers::BusinessCompleteUIProvider::Initialize({});
      Core::UI::Providers::BusinessCompleteUIProvider::Show();
    }
    EXPECT_EQ(requirement->IsRequirementCompleted(), c.holds);
  }
  requirement->IsRequirementCompleted();  // asked again: one subscription
  EXPECT_EQ(Core::UI::Providers::BusinessCompleteUIProvider::OnDespawn.Count(), 1u);
  // Ends the wait begun in the last case. The requirement reports once, then answers true and no
  // longer listens to OnDespawn.
  Core::UI::Providers::BusinessCompleteUIProvider::Despawn();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(requirement->IsRequirementCompleted());
  EXPECT_EQ(Core::UI::Providers::BusinessCompleteUIProvider::OnDespawn.Count(), 0u);
  Infrastructure::Services::UserExperienceData::Instance = nullptr;

  // Without a player no level-up can be in progress.
  EXPECT_TRUE(Rule<Core::TaskSystem::Requirements::WaitLevelUpUIRequirement>()->IsRequirementCompleted());
}

}  // namespace
