/*
 * Tests the steps that finish on income: gaining a currency, picking money up from piles, and
 * waiting for money to land on piles. Two routes are kept apart here: additions to the currency
 * store drive the first step, while bills in a pile's slots and the pile's landing event drive the
 * other two. Completion is read from the journal, where the step placed after the tested one
 * starts as soon as the tested one ends. Money meant to be there from the beginning is laid before
 * Run, because the steps look at their piles when they start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskKit.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeSlot.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/TaskSystem/Tasks/Income_Task/CollectIncomeTask.h"
#include "game/Core/TaskSystem/Tasks/Income_Task/IncomeHolderCollectTask.h"
#include "game/Core/TaskSystem/Tasks/Income_Task/WaitIncomeAtIncomeHolderTask.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::Characters::CharacterType;
using Core::Income::IncomeHolder;
using Infrastructure::Currencies::CurrencyType;
using Strings = std::vector<std::string>;
using TaskKit::ScriptedTask;

class Collector : public Engine::Behaviour,
                  public Core::Characters::IInteractableObject,
                  public Core::Characters::ICanResourceCollect {
 public:
  OnResourcePickupedDelegate onCollected;
  CharacterType Type() const override { return CharacterType::Player; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  OnResourcePickupedDelegate& OnResourceCollectedEvent() override { return onCollected; }
  // Left empty, so this collector does not credit the currency store when it picks up a bill.
  void HandleCollect(Core::Income::ResourceItem*, CurrencyType, uint64_t, const std::string&) override {}
};

class IncomeTasksTest : public TaskKit::TaskTest {
 protected:
  void StartServices() override {
    TaskTest::StartServices();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    locator->Register(currency.get());
    registry = std::make_unique<Core::Income::LocationResourceHelper>();
    registry->OnServiceCreated();
    bill = Engine::Template("TaskBill", [](Engine::GameObject& go) {
      go.AddComponent<Core::Income::ResourceItem>()->type = CurrencyType::BlueMoney;
    });
  }
  void StopServices() override {
    currency.reset();
    registry.reset();
    TaskTest::StopServices();
  }

  // A pile of `slots` slots, each payment laid out as one bill per slot.
  Engine::Ptr<IncomeHolder> Pile(const std::string& name, int slots = 2) {
    auto go = Engine::GameObject::Create(name);
    auto pile = go->AddComponent<IncomeHolder>();
    pile->itemPrefab = bill;
    pile->billCountPerInteraction = slots;
    for (int i = 0; i < slots; ++i) {
      auto slotGo = Engine::GameObject::Create(name + "Slot" + std::to_string(i));
      slotGo->transform()->SetParent(go->transform(), false);
      slotGo->transform()->SetLocalPosition(Engine::Vector3(static_cast<float>(i), 0.0f, 0.0f));
      pile->slots.push_back(slotGo->AddComponent<Core::Income::IncomeSlot>());
    }
    Step();
    return pile;
  }
  // Money landing on a pile, as a payment's last bill reports it.
  static void Land(IncomeHolder& pile, uint64_t amount) {
    pile.AddIncomeImmediately(amount, Engine::Vector3(0.0f));
    // The landing event is raised by hand after the money is on the pile, so a listener that looks
    // at the pile finds it filled.
    pile.OnGetItemAtSlot.Invoke(&pile);
  }
  void Pick(IncomeHolder& pile) {
    if (!who) who = Engine::GameObject::Create("Collector")->AddComponent<Collector>();
    // Takes one bill from the first filled slot and stops, so a filled pile of two slots needs two
    // calls to be emptied. On an empty pile nothing is picked.
    for (auto& slot : pile.slots) {
      if (slot->Item()) {
        slot->Item()->Interact(who.get());
        return;
      }
    }
  }
  // Holds only while the step after the tested one is named Next and nothing has been journaled
  // since its start.
  bool NextStarted() const { return !journal.empty() && journal.back() == "Next start"; }

  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::unique_ptr<Core::Income::LocationResourceHelper> registry;
  Engine::Template bill;
  Engine::Ptr<Collector> who;
};

TEST_F(IncomeTasksTest, CollectIncomeCompletesByItsRule) {
  struct Case {
    const char* name;
    bool specific, holder, emptyCheck;
    uint64_t onPile;
    std::vector<std::pair<CurrencyType, uint64_t>> additions;
    int completesAfter;  // additions until completion; 0: at start, -1: never
  };
  const auto blue = CurrencyType::BlueMoney;
  const auto gem = CurrencyType::Gem;
  // In the first case 60 + 40 = 100 blue does not complete, the gems do not count, and 1 more
  // makes 101 at the fourth addition. Without an amount, 5 gems are passed over and 1 blue is
  // enough. On a pile of 30, adding 10 does nothing and adding 30 completes. In the last case 7 is
  // not 30 and the pile is not empty, so the step goes on waiting.
  const Case cases[] = {
      {"exactly 100 is not enough", true, false, false, 0, {{blue, 60}, {gem, 500}, {blue, 40}, {blue, 1}}, 4},
      {"first addition of its currency", false, false, false, 0, {{gem, 5}, {blue, 1}}, 2},
      {"an addition equal to the pile", false, true, false, 30, {{blue, 10}, {blue, 30}}, 2},
      {"an empty pile at start", false, true, true, 0, {}, 0},
      {"a pile with money at start waits", false, true, true, 30, {{blue, 7}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto pile = Pile("Pile", 1);
    if (c.onPile) pile->AddIncomeImmediately(c.onPile, Engine::Vector3(0.0f));
    NewController();
    auto step = AddTask<CollectIncomeTask>("Step", "step");
    AddTask("Next", "next");
    step->currencyType = blue;
    step->isNeedCollectSpecificAmount = c.specific;
    step->specificAmount = 100;
    step->isNeedDetectHolder = c.holder;
    step->isNeedDetectIsHolderEmpty = c.emptyCheck;
    step->incomeHolder = pile;
    Run();
    int done = NextStarted() ? 0 : -1;
    for (size_t i = 0; i < c.additions.size() && done < 0; ++i) {
      currency->Add(c.additions[i].first, c.additions[i].second, "test");
      if (NextStarted()) done = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(done, c.completesAfter);
    // A finished step must have let go of the store; the case that does not complete still holds
    // its one listener.
    EXPECT_EQ(currency->OnCurrencyValueAdded.Count(), done < 0 ? 1u : 0u);
  }
}

TEST_F(IncomeTasksTest, AWaitingCollectIncomeLetsGoOfTheBalanceWhenItsListIsDestroyed) {
  NewController();
  AddTask<CollectIncomeTask>("Step", "step")->currencyType = CurrencyType::BlueMoney;
  Run();
  ASSERT_EQ(currency->OnCurrencyValueAdded.Count(), 1u);
  // The Step that follows lets the destruction take effect. Were the listener left behind, the
  // addition at the end would call into a destroyed step.
  Engine::Object::Destroy(controller->gameObject());
  Step();
  EXPECT_EQ(currency->OnCurrencyValueAdded.Count(), 0u);
  currency->Add(CurrencyType::BlueMoney, 5, "test");  // the store outlives the location
}

TEST_F(IncomeTasksTest, InSequenceOnlyOnePileIsActiveAtATimeAndTheLastFinishesTheStep) {
  std::vector<Engine::Ptr<IncomeHolder>> piles{Pile("P1"), Pile("P2"), Pile("P3")};
  NewController();
  auto step = AddTask<IncomeHolderCollectTask>("Step", "step");
  AddTask("Next", "next");
  step->useSequence = true;
  for (size_t i = 0; i < piles.size(); ++i) {
    Land(*piles[i], 20);
    IncomeHolderCollectTask::IncomeHolderData entry;
    entry.TargetIncomeHolder = piles[i];
    // Just the second pile has to be emptied; with two bills on it, that takes two picks. For the
    // others one pick in their turn is enough.
    entry.IsNeedCollectAll = i == 1;
    entry.TaskStartWhenCanCollect = {NewTask("Can" + std::to_string(i + 1))};
    entry.TaskStartWhenCompleteCollect = {NewTask("Done" + std::to_string(i + 1))};
    step->_incomeHoldersData.push_back(entry);
  }
  Run();
  // Drops the lines written while the list woke and the first pile was activated, leaving what the
  // picks cause.
  journal.clear();
  Pick(*piles[2]);  // not active yet
  Pick(*piles[0]);
  Pick(*piles[1]);  // the second pile must be emptied
  EXPECT_EQ(journal, (Strings{"Done1 init", "Done1 start", "Can2 init", "Can2 start"}));
  journal.clear();
  Pick(*piles[1]);
  // The early pick of P3 did not count, so its turn still needs a pick of its own. A bill is left
  // for it because the pile started with two.
  Pick(*piles[2]);
  EXPECT_EQ(journal, (Strings{"Done2 init", "Done2 start", "Can3 init", "Can3 start", "Done3 init", "Done3 start", "Next start"}));
}

TEST_F(IncomeTasksTest, EmptyPilesAreActivatedWhenMoneyFirstLandsOnThem) {
  auto a = Pile("A", 1);
  auto b = Pile("B", 1);
  NewController();
  auto step = AddTask<IncomeHolderCollectTask>("Step", "step");
  AddTask("Next", "next");
  // No sequence is set, so the piles are independent: B, second in the list, is activated first
  // because money lands there first. With one slot each, one pick per pile ends the step.
  for (auto& pile : {a, b}) {
    IncomeHolderCollectTask::IncomeHolderData entry;
    entry.TargetIncomeHolder = pile;
    entry.TaskStartWhenCanCollect = {NewTask("Can" + pile->gameObject()->name())};
    step->_incomeHoldersData.push_back(entry);
  }
  Run();
  journal.clear();
  Land(*b, 5);
  Land(*a, 5);
  Land(*a, 5);  // already active: nothing again
  EXPECT_EQ(journal, (Strings{"CanB init", "CanB start", "CanA init", "CanA start"}));
  Pick(*a);
  Pick(*b);
  EXPECT_TRUE(NextStarted());
}

TEST_F(IncomeTasksTest, WaitingForMoneyCompletesAtStartWhenEveryPileHoldsSomeAndOtherwiseOnTheLastLanding) {
  auto a = Pile("A", 1);
  auto b = Pile("B", 1);
  Land(*a, 5);
  NewController();
  AddTask<WaitIncomeAtIncomeHolderTask>("Step", "step")->_incomeHoldersData = {a, b};
  AddTask("Next", "next");
  Run();
  EXPECT_FALSE(NextStarted());
  Land(*b, 5);
  EXPECT_TRUE(NextStarted());

  // With A filled before the start and no other pile listed, the step has to complete inside Run,
  // as no landing follows that could finish it.
  FreshStart();
  a = Pile("A", 1);
  Land(*a, 5);
  NewController();
  AddTask<WaitIncomeAtIncomeHolderTask>("Step", "step")->_incomeHoldersData = {a};
  AddTask("Next", "next");
  Run();
  EXPECT_TRUE(NextStarted());
}

}  // namespace
