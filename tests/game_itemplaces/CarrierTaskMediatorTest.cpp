/*
 * Tests how needs and completions travel between produce machines and those who listen to them.
 * The mediator listens to one machine and thins out its needs by counting them per kind: a need
 * with a ratio passes when the count before it is a multiple of that ratio. Needs reach it pushed
 * through the machine's event or pulled with TryGetNeedItem, and both ways work on the same
 * counters. The connector passes a completion raised on one machine on to its peers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Interactable/Helper/ProduceMachinesConnector.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/TaskSystem/ReceptCarrierTaskMediator.h"
#include "test_support/WorldFixture.h"

using namespace Core::Interactable;
using namespace Core::Interactions;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::TaskSystem::ReceptCarrierTaskMediator;

namespace {

constexpr ItemType A = static_cast<ItemType>(801);
constexpr ItemType B = static_cast<ItemType>(802);
constexpr ItemType C = static_cast<ItemType>(803);

// A machine whose open needs the test sets.
class NeedyMachine : public Recept_ProduceMachine {
 public:
  std::vector<ItemsCarrierTask> open;
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override {
    // Replaces the caller's list instead of adding to it, and an inactive machine reports nothing
    // whatever `open` holds.
    tasks = IsActive() ? open : std::vector<ItemsCarrierTask>{};
    return !tasks.empty();
  }
};

class MediatorTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    machine = Engine::GameObject::Create("Machine")->AddComponent<NeedyMachine>();
    auto go = Engine::GameObject::Create("Mediator");
    // Kept inactive while the fields are set, so that the mediator is first enabled with a machine
    // to listen to.
    go->SetActive(false);
    mediator = go->AddComponent<ReceptCarrierTaskMediator>();
    mediator->receptProduceMachine = machine;
    mediator->condions = {{A, 3}, {B, 2}};
    go->SetActive(true);
    mediator->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { passed.push_back(t); });
  }
  ItemsCarrierTask Task(ItemType kind) const { return ItemsCarrierTask(machine.get(), nullptr, kind); }
  // Pushes `count` needs of the kind; the indices (from 1) of those passed on.
  std::vector<int> Push(ItemType kind, int count) {
    std::vector<int> out;
    for (int i = 1; i <= count; ++i) {
      // The event is delivered within the call, so a change of size right after it shows that this
      // need got through.
      const size_t before = passed.size();
      machine->InvokeOnInteractionNeed_Item(Task(kind));
      if (passed.size() > before) out.push_back(i);
    }
    return out;
  }

  Engine::Ptr<NeedyMachine> machine;
  Engine::Ptr<ReceptCarrierTaskMediator> mediator;
  std::vector<ItemsCarrierTask> passed;
};

TEST_F(MediatorTest, PushedNeedsPassOnceInEveryRatio) {
  // The counts before the needs run 0, 1, 2, 3, 4, 5; with ratio 3 only 0 and 3 let one pass.
  EXPECT_EQ(Push(A, 6), (std::vector<int>{1, 4}));
  EXPECT_EQ(passed[0], Task(A));
  EXPECT_EQ(Push(B, 4), (std::vector<int>{1, 3})) << "kinds count apart";
  EXPECT_EQ(Push(C, 3), (std::vector<int>{1})) << "a kind without a condition passes only once";
  // Needs that are held back are counted too: three were pushed and one passed.
  EXPECT_EQ(mediator->counterDict[C], 3);
  EXPECT_EQ(mediator->AssistantPoint(), nullptr);
}

TEST_F(MediatorTest, ZeroAndNegativeRatios) {
  // Ratio 0 behaves like a missing condition and cannot serve as a divisor, while -2 lets the same
  // needs pass as 2.
  mediator->condions = {{A, 0}, {B, -2}};
  EXPECT_EQ(Push(A, 4), (std::vector<int>{1}));
  EXPECT_EQ(Push(B, 4), (std::vector<int>{1, 3}));
}

TEST_F(MediatorTest, PullClearsEveryCounterAndCountsWhatItFinds) {
  Push(C, 1);
  Push(A, 2);
  machine->open = {Task(A), Task(C), Task(A), Task(A), Task(A), Task(B)};
  std::vector<ItemsCarrierTask> tasks;
  mediator->condions = {{A, 2}, {B, 2}};
  EXPECT_TRUE(mediator->TryGetNeedItem(tasks));
  EXPECT_EQ(tasks, (std::vector<ItemsCarrierTask>{Task(A), Task(A), Task(B)})) << "A: 1st and 3rd; C dropped";
  // Unlike a push, a pull drops a kind without a condition altogether and leaves no counter for
  // it, so the next push of C is a first one again.
  EXPECT_FALSE(mediator->counterDict.contains(C));
  EXPECT_EQ(Push(C, 2), (std::vector<int>{1})) << "C counts from 0 again";

  // One need of A found (Ratio 3): the next two pushes are held back and the third is passed on.
  mediator->condions = {{A, 3}};
  machine->open = {Task(A)};
  EXPECT_TRUE(mediator->TryGetNeedItem(tasks));
  EXPECT_EQ(tasks.size(), 1u);
  passed.clear();
  // The pull left the count at 1, so these pushes find 1, 2 and 3, and 3 is the first multiple of
  // the ratio.
  EXPECT_EQ(Push(A, 3), (std::vector<int>{3}));

  // The list still holds the task of the last pull; a false answer must empty it as well.
  machine->gameObject()->SetActive(false);
  EXPECT_FALSE(mediator->TryGetNeedItem(tasks));
  EXPECT_TRUE(tasks.empty());
}

TEST_F(MediatorTest, DisabledMediatorPassesNothingOn) {
  mediator->SetEnabled(false);
  EXPECT_TRUE(Push(A, 2).empty());
  mediator->SetEnabled(true);
  // Had the two needs been counted while the mediator was disabled, and kept, this one would find
  // 2, which is no multiple of 3, and be held back.
  EXPECT_EQ(Push(A, 1), (std::vector<int>{1}));
}

class ConnectorTest : public TestSupport::WorldTest {};

TEST_F(ConnectorTest, RelaysACompletionToEveryOtherMachineOnce) {
  std::vector<Engine::Ptr<Recept_ProduceMachine>> machines;
  std::vector<std::string> heard;
  for (std::string name : {"m0", "m1", "m2", "m3"}) {
    auto m = Engine::GameObject::Create(name)->AddComponent<Recept_ProduceMachine>();
    m->OnInteractionComplete_Item().Add([&heard, name](ItemsCarrierTask) { heard.push_back(name); });
    machines.push_back(m);
  }
  machines[2]->needItemEventSender = EventSenderType::Delegate;
  machines[3]->gameObject()->SetActive(false);
  auto go = Engine::GameObject::Create("Connector");
  go->SetActive(false);
  go->AddComponent<ProduceMachinesConnector>()->produceMachines = machines;
  go->SetActive(true);

  // The connector listens to m0 as well, and relaying raises m0's own event. That must not be
  // relayed back, or the two machines would call each other without end.
  machines[1]->InvokeOnInteractionComplete_Item(ItemsCarrierTask(machines[1].get(), nullptr, A));
  EXPECT_EQ(heard, (std::vector<std::string>{"m1", "m0"})) << "the delegate and the inactive machine stay silent";

  heard.clear();
  machines[0]->InvokeOnInteractionComplete_Item(ItemsCarrierTask(machines[0].get(), nullptr, A));
  EXPECT_EQ(heard, (std::vector<std::string>{"m0", "m1"}));

  Engine::Object::Destroy(go.get());
  // The step lets the destruction take effect, after which m0's completion reaches only its own
  // listener.
  Step(1);
  heard.clear();
  machines[0]->InvokeOnInteractionComplete_Item(ItemsCarrierTask(machines[0].get(), nullptr, A));
  EXPECT_EQ(heard, (std::vector<std::string>{"m0"}));
}

}  // namespace
