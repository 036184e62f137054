/*
 * Runs the produce machines against item holders and checks, on simulated time, when inputs are
 * consumed, when products appear and which requests and bars go with them. Each builder creates
 * its machine on an inactive object, wires holders, spawner and inputs, and switches the object on
 * last, so the machine wakes with its fields set. The tests then drive it by dropping items: the
 * drop that completes a set of inputs starts the work, with no separate start call. Time is
 * stepped to just before and just after an expected moment.
 */
#include "MachineFixture.h"
#include "TestModel.h"
#include "engine/core/Log.h"
#include "game/Core/Interactable/Complex_ProduceMachine.h"
#include "game/Core/Interactable/TwoStepRecept_ProduceMachine.h"
#include "game/Core/Interactable/TwoToOne_ProduceMachine.h"

// The one- and two-input machines are kept for the machines that still use them.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

using namespace AnimatedTests;
using namespace Core::Interactable;
using namespace Core::Interactions;
using Core::Characters::Assistants::ItemsCarrierTask;
using Core::UI::AnimatedMachineProgressBar;
using Core::UI::ComplexAnimatedMachineProgressBar;

namespace {

// Scene for the machines with fixed input types. MakeOneToOne sets first and output; second stays
// null unless a test makes it, and needs collects the requests in the order they are raised.
class FixedRatioTest : public MachineTest {
 protected:
  Engine::Ptr<ItemHolder> first, second, output;
  std::vector<std::string> needs;

  // Builds any machine that has the first-input and output fields, so the two-input type goes
  // through here too. configure runs after the common fields are set and before activation, which
  // is the moment for extra wiring.
  template <class M>
  Engine::Ptr<M> MakeOneToOne(int inputSlots, int outputSlots, const std::function<void(M&)>& configure = {}) {
    first = MakeHolder("first", inputSlots);
    output = MakeHolder("output", outputSlots);
    auto go = Engine::GameObject::Create("machine");
    go->SetActive(false);
    auto m = go->AddComponent<M>();
    m->firstInput_ItemsHolder = first;
    m->firstInput_ItemType = bun.type;
    m->output_ItemSpawner = MakeSpawner(output, &burger);
    if (configure) configure(*m);
    go->SetActive(true);
    // Subscribed after activation, so a request raised while the machine wakes is not in needs. An
    // unexpected type is stored as "?", which makes a later comparison fail instead of going
    // unnoticed.
    m->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) {
      needs.push_back(t.needItem == bun.type ? "bun" : t.needItem == meat.type ? "meat" : "?");
    });
    return m;
  }
};

TEST_F(FixedRatioTest, OneInputMakesOneProductPerItemEvery0_6RealSeconds) {
  auto m = MakeOneToOne<OneToOne_ProduceMachine>(3, 3);
  EXPECT_EQ(first->inputItemsFilter, std::vector<ItemType>{bun.type});
  EXPECT_EQ(m->SpawnedItem(), std::unordered_set<ItemType>{burger.type});
  int spawned = 0;
  m->OnItemSpawned().Add([&](IItemSpawner*, ItemType t) { spawned += t == burger.type; });
  // The fixed delay runs on real time; the shrink on game time.
  Engine::Time::SetTimeScale(2.0f);
  for (int i = 0; i < 3; ++i) Drop(first, bun);
  // The clock stops at 0.55, 0.65, 1.15, 1.25, 1.75 and 1.85 s, on either side of 0.6, 1.2 and 1.8
  // s. Were the delay on game time, the doubled scale would finish the first product after 0.3 s
  // and the zero check would fail.
  Advance(0.55);
  EXPECT_EQ(output->GetItemCount(burger.type), 0);
  Advance(0.1);
  EXPECT_EQ(output->GetItemCount(burger.type), 1) << "0.6 s";
  Advance(0.5);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  Advance(0.1);
  EXPECT_EQ(output->GetItemCount(burger.type), 2) << "1.2 s";
  Advance(0.5);
  EXPECT_EQ(output->GetItemCount(burger.type), 2);
  Advance(0.1);
  EXPECT_EQ(output->GetItemCount(burger.type), 3);
  EXPECT_EQ(spawned, 3);
  EXPECT_TRUE(first->IsEmpty());
  EXPECT_EQ(needs, (std::vector<std::string>{"bun", "bun", "bun"})) << "every consumed item asks for a replacement";
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(FixedRatioTest, FullOutputWaitsAndTheLastAddedItemGoesFirstEvenInFlight) {
  auto m = MakeOneToOne<OneToOne_ProduceMachine>(3, 1);
  Drop(first, bun);
  Advance(0.7);
  ASSERT_EQ(output->GetItemCount(burger.type), 1);
  auto landed = Drop(first, bun);
  // Passing false leaves this bun in flight. It was added after the landed one, so the choice at
  // consumption shows whether the order of adding or the landing decides.
  auto flying = Drop(first, bun, false);
  Advance(1.0);
  EXPECT_EQ(first->Items().size(), 2u) << "the input items stay while the output is full";
  std::vector<ItemsCarrierTask> tasks;
  ASSERT_TRUE(m->TryGetNeedItem(tasks));
  EXPECT_EQ(tasks, (std::vector<ItemsCarrierTask>{{m.get(), first, bun.type}}));

  // Freeing the slot restarts the machine without a further drop. After 0.55 s the input is
  // already gone while the output is still empty, so an item is consumed at the start of the
  // delay, not at its end.
  output->RemoveItem(output->GetFirstItem().get());
  Advance(0.55);
  EXPECT_FALSE(first->SlotOf(flying.get())) << "the most recently added item is consumed";
  EXPECT_TRUE(first->SlotOf(landed.get()));
  EXPECT_TRUE(output->IsEmpty());
  Advance(0.1);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
}

TEST_F(FixedRatioTest, PendingProductOfADisabledMachineStillAppearsOfADestroyedOneIsDropped) {
  auto m = MakeOneToOne<OneToOne_ProduceMachine>(3, 3);
  Drop(first, bun);
  // The drop has already started the 0.6 s delay, so what is tested is the product still pending,
  // not whether a disabled machine starts new work.
  m->SetEnabled(false);
  Advance(0.7);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  m->SetEnabled(true);
  Drop(first, bun);
  Engine::Object::Destroy(m->gameObject());
  Advance(1.0);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
}

TEST_F(FixedRatioTest, TwoInputsNeedOneOfEachAndShowTheMissingInputsBar) {
  auto firstBar = MakeBar("firstBar");
  auto secondBar = MakeBar("secondBar");
  // Has to exist before the call below, because configure copies the handle into the machine while
  // it is being built.
  second = MakeHolder("second", 2);
  auto m = MakeOneToOne<TwoToOne_ProduceMachine>(2, 2, [&](TwoToOne_ProduceMachine& mm) {
    mm.firstInput_ProgressBar = firstBar;
    mm.secondInput_ItemsHolder = second;
    mm.secondInput_ProgressBar = secondBar;
    mm.secondInput_ItemType = meat.type;
  });
  EXPECT_TRUE(firstBar->IsShown() && secondBar->IsShown());
  std::vector<ItemsCarrierTask> tasks;
  ASSERT_TRUE(m->TryGetNeedItem(tasks));
  EXPECT_EQ(tasks, (std::vector<ItemsCarrierTask>{{m.get(), first, bun.type}, {m.get(), second, meat.type}}));

  Drop(first, bun);
  Advance(1.0);
  EXPECT_TRUE(output->IsEmpty()) << "one input alone makes nothing";
  EXPECT_FALSE(firstBar->IsShown());
  EXPECT_TRUE(secondBar->IsShown());
  Drop(second, meat);
  Advance(0.7);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_TRUE(first->IsEmpty() && second->IsEmpty());
  EXPECT_EQ(needs, (std::vector<std::string>{"bun", "meat"}));
  EXPECT_TRUE(firstBar->IsShown() && secondBar->IsShown()) << "both empty again";
}

// ---- Staged recipe machine ----------------------------------------------------------------------------

class StagedMachineTest : public MachineTest {
 protected:
  Engine::Ptr<ItemHolder> input, output;
  std::vector<Engine::Ptr<Engine::Transform>> visuals;
  Engine::Ptr<Engine::ParticleSystem> process;

  // Both inputs share one holder whose three slots hold exactly one recipe, two buns and one meat,
  // so a cycle starts on the third drop and takes everything. The output has two slots, enough for
  // two cycles before a product would have to be removed.
  Engine::Ptr<TwoStepRecept_ProduceMachine> MakeMachine() {
    input = MakeHolder("input", 3);
    output = MakeHolder("output", 2);
    auto go = Engine::GameObject::Create("staged");
    go->SetActive(false);
    auto m = go->AddComponent<TwoStepRecept_ProduceMachine>();
    m->output_ItemSpawner = MakeSpawner(output);
    m->inputs = {{input, &bun}, {input, &meat}};
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&bun, 2}, {&meat, 1}};
    recept->receptOutput = {{&burger, 1}};
    m->possibleRecepts = {recept};
    m->body = Engine::GameObject::Create("body")->transform();
    m->jumpPoint = Engine::GameObject::Create("jumpPoint")->transform();
    // Far off on z, while the models start at z = 0, so a model's z alone tells whether its jump
    // has begun.
    m->jumpPoint->SetPosition(Engine::Vector3(0.0f, 0.0f, 10.0f));
    for (ItemData* kind : {&bun, &bun, &meat}) {
      auto visual = Engine::GameObject::Create("visual")->transform();
      visuals.push_back(visual);
      m->visualContainer.Elements.push_back({visual, kind->type});
    }
    m->jumpPower = 1.0f;
    m->jumpDuration = 0.4f;
    m->jumpScaleDuration = 0.4f;
    m->shakeStrength = Engine::Vector3(0.1f);
    m->shakeDuration = 1.0f;
    process = Engine::GameObject::Create("process")->AddComponent<Engine::ParticleSystem>();
    process->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    m->processParticle = process;
    go->SetActive(true);
    return m;
  }
};

TEST_F(StagedMachineTest, ModelsJumpInStaggeredThenTheBodyShakesThenSlotsFreeAndProductsAppear) {
  auto m = MakeMachine();
  for (auto& v : visuals) EXPECT_EQ(v->localScale(), Engine::Vector3(0.0f)) << "hidden until used";
  Drop(input, bun);
  Drop(input, meat);
  Drop(input, bun);
  EXPECT_TRUE(input->IsEmpty());
  EXPECT_TRUE(input->IsFull()) << "the consumed slots stay reserved for the cycle";
  EXPECT_EQ(m->reservedSlots.size(), 3u);
  EXPECT_EQ(visuals[0]->localScale(), Engine::Vector3(1.0f));

  // Order of use: bun, bun, meat; jumps start at 0, 0.5 and 1.0 s.
  Advance(0.25);
  EXPECT_GT(visuals[0]->position().z, 0.0f);
  EXPECT_EQ(visuals[1]->position().z, 0.0f);
  Advance(0.5);
  EXPECT_GT(visuals[1]->position().z, 0.0f);
  EXPECT_EQ(visuals[2]->position().z, 0.0f);
  Advance(0.5);
  EXPECT_GT(visuals[2]->position().z, 0.0f);
  // The last joined tween ends at 1.4 s; the shake phase starts 1 s later and lasts 5 shakes.
  Advance(1.05);  // 2.3 s
  EXPECT_FALSE(process->isPlaying());
  Advance(0.2);  // 2.5 s
  EXPECT_TRUE(process->isPlaying());
  // The shake phase runs from 2.4 s for 5 shakes of 1 s each, to 7.4 s. At 7.3 s nothing has been
  // released; freed slots and product are both there at 7.5 s.
  Advance(4.8);  // 7.3 s
  EXPECT_TRUE(output->IsEmpty());
  EXPECT_TRUE(input->IsFull());
  Advance(0.2);  // 7.5 s
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
  EXPECT_FALSE(input->IsFull());
  EXPECT_TRUE(m->reservedSlots.empty());
  EXPECT_FALSE(process->isEmitting());
  for (auto& v : visuals) EXPECT_EQ(v->localScale(), Engine::Vector3(0.0f));
}

TEST_F(StagedMachineTest, EveryCycleEndsWithTheBodyAtItsRestingScale) {
  auto m = MakeMachine();
  // Set after the machine woke, so restoring a scale remembered from wake-up, 1, would fail the
  // test. The second cycle catches a resting scale that is read while the body is still deformed
  // and so drifts from cycle to cycle.
  m->body->SetLocalScale(Engine::Vector3(2.0f));
  m->fallBounceStrength = Engine::Vector3(0.2f);
  m->fallBounceDuration = 0.2f;
  for (int cycle = 1; cycle <= 2; ++cycle) {
    Drop(input, bun);
    Drop(input, meat);
    Drop(input, bun);
    Advance(4.0);
    EXPECT_GT(m->body->localScale().x, 2.0f) << "bounced and shaking, cycle " << cycle;
    Advance(3.6);
    ASSERT_EQ(output->GetItemCount(burger.type), cycle);
    EXPECT_EQ(m->body->localScale(), Engine::Vector3(2.0f)) << "cycle " << cycle;
  }
}

TEST_F(StagedMachineTest, ARescaleBetweenCyclesIsKeptByTheNextCycle) {
  auto m = MakeMachine();
  m->fallBounceStrength = Engine::Vector3(0.2f);
  m->fallBounceDuration = 0.2f;
  // One full cycle: three drops, then 7.6 s against the 7.4 s it takes. A failing ASSERT leaves
  // only this lambda, not the test, and needs the lambda to return void.
  auto cycle = [&](int n) {
    Drop(input, bun);
    Drop(input, meat);
    Drop(input, bun);
    Advance(7.6);
    ASSERT_EQ(output->GetItemCount(burger.type), n);
  };
  cycle(1);
  EXPECT_EQ(m->body->localScale(), Engine::Vector3(1.0f));
  m->body->SetLocalScale(Engine::Vector3(1.5f));  // an upgrade shows a bigger body
  cycle(2);
  EXPECT_EQ(m->body->localScale(), Engine::Vector3(1.5f)) << "not snapped back to the first cycle's scale";
}

TEST_F(StagedMachineTest, AMissingDisplayModelIsLoggedAndTheCycleGoesOn) {
  auto m = MakeMachine();
  m->visualContainer.Elements.pop_back();  // no model for the meat
  m->ResetVisualContainer();
  Drop(input, bun);
  Drop(input, bun);
  Drop(input, meat);
  // Already logged when the third drop returns, before time moves, so the lookup happens at the
  // start of the cycle.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The collection not contains any element by " + ToString(meat.type)));
  Advance(8.0);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
}

// The ratio of the two arguments is rounded: 5 / 2 = 2.5 goes down to 2 and 7 / 2 = 3.5 goes up to
// 4, both to the even neighbour. A zero second argument gives no shakes instead of a division by
// zero.
TEST(StagedMachineShakes, CountRoundsHalvesToEven) {
  EXPECT_EQ(TwoStepRecept_ProduceMachine::ShakeCount(5.0f, 1.0f), 5);
  EXPECT_EQ(TwoStepRecept_ProduceMachine::ShakeCount(5.0f, 2.0f), 2);
  EXPECT_EQ(TwoStepRecept_ProduceMachine::ShakeCount(7.0f, 2.0f), 4);
  EXPECT_EQ(TwoStepRecept_ProduceMachine::ShakeCount(5.0f, 0.0f), 0);
}

// ---- Complex machine ---------------------------------------------------------------------------------

class ComplexMachineTest : public MachineTest {
 protected:
  Engine::Ptr<ItemHolder> input, output;
  std::vector<Engine::Ptr<TestModel>> models;
  std::vector<Engine::Ptr<AnimatedMachineProgressBar>> bars;

  // Wires modelCount models of 1 s each, every one with its own slot and its own bar, and groups
  // the bars under one complex bar. models and bars share their index. Both holders have six
  // slots, so holder space does not limit the cycles in these tests.
  Engine::Ptr<Complex_ProduceMachine> MakeMachine(int modelCount) {
    input = MakeHolder("input", 6);
    output = MakeHolder("output", 6);
    auto holderGo = Engine::GameObject::Create("models");
    auto holder = holderGo->AddComponent<Core::Interactions::AnimatedMachineHolder>();
    auto complex = MakeBar<ComplexAnimatedMachineProgressBar>("complex");
    for (int i = 0; i < modelCount; ++i) {
      auto slotGo = Engine::GameObject::Create("slot");
      auto model = slotGo->AddComponent<TestModel>();
      model->produceTime = 1.0f;
      auto slot = slotGo->AddComponent<Core::Interactions::AnimatedMachineSlot>();
      slot->machine = model;
      holder->slots.push_back(slot);
      models.push_back(model);
      auto bar = MakeBar<AnimatedMachineProgressBar>("bar");
      bar->animatedMachine = model;
      bars.push_back(bar);
    }
    complex->progress = bars;
    auto go = Engine::GameObject::Create("complex_machine");
    go->SetActive(false);
    // The model holder is not assigned to the machine here; being a child, it is found there.
    // Parenting and Validate both come before activation.
    holderGo->transform()->SetParent(go->transform(), false);
    auto m = go->AddComponent<Complex_ProduceMachine>();
    m->output_ItemSpawner = MakeSpawner(output);
    m->inputs = {{input, &bun, complex}};
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&bun, 1}};
    recept->receptOutput = {{&burger, 1}};
    m->possibleRecepts = {recept};
    m->Validate();
    go->SetActive(true);
    return m;
  }
};

TEST_F(ComplexMachineTest, EveryFreeModelRunsOneCycleWithItsOwnBar) {
  auto m = MakeMachine(3);
  EXPECT_EQ(m->animatedMachineHolder->SlotsCount(), 3) << "found among the children";
  for (auto& bar : bars) {
    EXPECT_TRUE(bar->IsShown() && bar->IsRed()) << "waiting";
    EXPECT_EQ(bar->icon->sprite(), bun.icon);
  }
  for (int i = 0; i < 4; ++i) Drop(input, bun);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(models[static_cast<size_t>(i)]->plays, 1);
    EXPECT_FALSE(bars[static_cast<size_t>(i)]->IsRed()) << "running";
    EXPECT_EQ(bars[static_cast<size_t>(i)]->icon->sprite(), burger.icon);
  }
  EXPECT_EQ(input->GetItemCount(bun.type), 1) << "no free model for the fourth";
  Advance(0.5);
  EXPECT_NEAR(bars[0]->FillAmount(), 0.5f, 0.05f);
  // The three models end together at 1.0 s. TestModel clears its busy flag before it raises
  // completion, so the first to finish already counts as free and can take the waiting bun, while
  // the others find the input empty.
  Advance(0.55);
  EXPECT_EQ(output->GetItemCount(burger.type), 3) << "each completion spawns one recipe's products";
  EXPECT_EQ(models[0]->plays, 2) << "the first freed model takes the waiting bun";
  EXPECT_TRUE(input->IsEmpty());
  EXPECT_FALSE(bars[0]->IsRed());
  EXPECT_TRUE(bars[1]->IsRed() && bars[2]->IsRed()) << "idle models wait again once the input is empty";
  Advance(1.0);
  EXPECT_EQ(output->GetItemCount(burger.type), 4);
  EXPECT_TRUE(bars[0]->IsRed());
}

TEST_F(ComplexMachineTest, WithoutAComplexBarItRunsWithoutBars) {
  auto m = MakeMachine(1);
  // Swapped in after activation. A plain bar offers no lookup of a bar per model, and production
  // has to go on without it.
  m->inputs.front().progressBar = MakeBar("plain");
  Drop(input, bun);
  EXPECT_EQ(models[0]->plays, 1);
  Advance(1.1);
  EXPECT_EQ(output->GetItemCount(burger.type), 1);
}

}  // namespace
