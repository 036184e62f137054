/*
 * Tests the steps that pay money, spawn customers, close places, show text and watch another step
 * for running too long. The payment tests start a step under a chained desk and then read the
 * desk's pile, a separate pile and the customer's wallet to see where the money went. The spawning
 * tests start one spawner several times and read the generator's weights, the queue's slots and
 * the pool count. The smaller steps are checked through stubs, the log or the bubble they show,
 * and the watcher tests complete a plain step by hand before or after the suspicion wait is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StepFixture.h"
#include "engine/core/Pool.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/Helpers/ActorIncomeHolder.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/ActorSpawner_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncomeToActor_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/AddIncome_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ChangeReservablePlacesState_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/SetActive_SuspectInteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ShowDialogueBubble_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TestOutput_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/TryCompleteTutorialTasks_InteractionBehavior.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/TaskSystem/TaskBase.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/GameTestDoubles.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;
using Core::Characters::Actors::Actor;
using Core::Characters::Actors::Helpers::ActorIncomeHolder;
using Core::Interactable::ChainedInteractablePlace;
using Core::Interactable::InteractablePlace;
using TestSupport::PlaceParts;

namespace Steps3 {
namespace {

class IncomeStepTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    desk = TestSupport::BuildPlace<ChainedInteractablePlace>({.name = "Desk", .slots = 1});
    customer = TestSupport::NewCustomer("Customer", Vector3(0, 0, -3));
    wallet = customer->gameObject()->AddComponent<ActorIncomeHolder>();
    desk.place->currentActor = customer;
    // Only the pile of these parts is kept. Being separate from the desk's own pile, it shows
    // whether a payment went to the place or to the step's income holder.
    pile = TestSupport::BuildPlaceParts({.name = "Pile", .slots = 0}).pile;
  }
  Ptr<Core::UpgradableStuff> Stuff(uint64_t income) {
    auto stuff = GameObject::Create("Stuff")->AddComponent<Core::UpgradableStuff>();
    auto level = std::make_shared<Core::StuffUpgrade>();
    level->level = 1;
    level->settings = {Core::StuffSettings{StyleType::Style_1, income, 1, nullptr}};
    stuff->upgrades = {level};
    // The saved level is set to the only upgrade's level before Init, so the equipment starts at
    // the level that carries the given income.
    stuff->saveData.level = 1;
    stuff->Init();
    return stuff;
  }
  // Builds a payment step under the desk. Tests may still change its source, holder and equipment
  // after Init, because these take effect when the step starts; left alone, the payment goes to
  // the desk's pile.
  Ptr<AddIncome_InteractionBehavior> Pay(uint64_t income, bool fromCustomer) {
    auto step = NewStep<AddIncome_InteractionBehavior>("Pay", desk.root->transform());
    step->OnValidate();
    step->income = income;
    step->useActorIncomeHolder = fromCustomer;
    step->Init();
    return step;
  }
  Ptr<AddIncomeToActor_InteractionBehavior> Give(uint64_t income) {
    auto step = NewStep<AddIncomeToActor_InteractionBehavior>("Give", desk.root->transform());
    step->OnValidate();
    step->incomeHolder = Stuff(income);
    step->Init();
    return step;
  }

  PlaceParts desk;
  Ptr<Actor> customer;
  Ptr<ActorIncomeHolder> wallet;
  Ptr<Core::Income::IncomeHolder> pile;
};

struct PayCase {
  std::string name;
  AddIncome_InteractionBehavior::IncomeSource source;
  uint64_t income;
  bool useStyles;
  bool fromCustomer;
  uint64_t placePays;  // onto the place's own pile
  uint64_t pilePays;   // onto the step's income holder
  uint64_t customerKeeps;
};

class PayTest : public IncomeStepTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayTest, PaysTheRightAmountToTheRightPileAndCompletesInsideItsStart) {
  const PayCase c = GetParam();
  // The sources have different amounts, 40 for the desk's equipment, 70 for the step's and 25 in
  // the wallet, so a total tells which ones were added: 125 is the step's 100 plus the wallet, and
  // 95 is the step's equipment plus the wallet.
  desk.As<ChainedInteractablePlace>()->upgradableStuff = Stuff(40);
  wallet->AddIncome(25);
  auto step = Pay(c.income, c.fromCustomer);
  step->incomeSource = c.source;
  step->incomeHolder = pile;
  step->useStyles = c.useStyles;
  step->upgradableStuff = Stuff(70);
  step->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  EXPECT_EQ(c.placePays, desk.pile->TotalIncome());
  EXPECT_EQ(c.pilePays, pile->TotalIncome());
  EXPECT_EQ(c.customerKeeps, wallet->CurrentIncome());
}

using Source = AddIncome_InteractionBehavior::IncomeSource;
// The wallet is emptied only where it is added to the payment, so the customer's money is neither
// lost nor paid twice. With useStyles the amount of 100 is ignored and the step's equipment pays
// its 70. An amount of zero pays nothing onto the separate pile, unless the wallet is used, and
// then its 25 are paid alone.
INSTANTIATE_TEST_SUITE_P(
    Sources, PayTest,
    ::testing::Values(PayCase{"PlaceAmount", Source::ChainedInteractablePlace, 100, false, false, 100, 0, 25},
                      PayCase{"PlaceAmountAndCustomer", Source::ChainedInteractablePlace, 100, false, true, 125, 0, 0},
                      // With no amount the place pays its equipment's, and the customer keeps its money.
                      PayCase{"PlaceDefault", Source::ChainedInteractablePlace, 0, false, true, 40, 0, 25},
                      PayCase{"Pile", Source::IncomeHolder, 100, false, false, 0, 100, 25},
                      PayCase{"PileStyles", Source::IncomeHolder, 100, true, true, 0, 95, 0},
                      PayCase{"PileNothing", Source::IncomeHolder, 0, false, false, 0, 0, 25},
                      PayCase{"PileOnlyCustomer", Source::IncomeHolder, 0, false, true, 0, 25, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(IncomeStepTest, AChainedPlacePaysWithTheCreditedWorkersMultiplierOnce) {
  auto worker = GameObject::Create("Hero")->AddComponent<TestSupport::TestWorker>();
  worker->income = 2.0f;
  // The worker's income factor of 2 applies to the next payment only: the first 100 is paid as
  // 200, the second as 100, for a total of 300.
  desk.place->SetLastInteractableObject(worker.get());
  Pay(100, false)->DoNeedInteraction();
  EXPECT_EQ(200u, desk.pile->TotalIncome());
  Pay(100, false)->DoNeedInteraction();  // the credit was used
  EXPECT_EQ(300u, desk.pile->TotalIncome());
}

TEST_F(IncomeStepTest, MoneyGivenTwiceToTheCustomerIsPaidOnceAndCleared) {
  Give(30)->DoNeedInteraction();
  Give(30)->DoNeedInteraction();
  EXPECT_EQ(60u, wallet->CurrentIncome());
  EXPECT_EQ(2, completions);
  // Pays its own 10 plus the 60 in the wallet and clears the wallet, so the same payment a second
  // time adds just 10 and the pile goes from 70 to 80.
  Pay(10, true)->DoNeedInteraction();
  EXPECT_EQ(70u, desk.pile->TotalIncome());
  EXPECT_EQ(0u, wallet->CurrentIncome());
  Pay(10, true)->DoNeedInteraction();
  EXPECT_EQ(80u, desk.pile->TotalIncome());
}

TEST_F(IncomeStepTest, AStepWithoutACustomerWalletOrCustomerStillCompletes) {
  // Destroyed at once and not at the end of the frame, so that the next step already finds no
  // wallet.
  Object::DestroyImmediate(wallet.get());
  Give(30)->DoNeedInteraction();
  desk.place->currentActor = nullptr;
  Give(30)->DoNeedInteraction();
  Pay(10, true)->DoNeedInteraction();
  EXPECT_EQ(3, completions);
  EXPECT_EQ(10u, desk.pile->TotalIncome());
}

// ---- Spawning ------------------------------------------------------------------------------

class SpawnStepTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    locator.Init();
    locator.Register(&skins);
    for (auto* p : {&a, &b, &c}) presets.actorsPresets.push_back(p);
    b.characterType = PersonType::Female;
    queue = TestSupport::BuildPlace<InteractablePlace>({.name = "Queue", .at = Vector3(0, 0, 5), .slots = 2, .areaAndPile = false});
    point = GameObject::Create("SpawnPoint");
    point->transform()->SetPosition(Vector3(0, 0, -5));
    spawner = NewStep<ActorSpawner_InteractionBehavior>("Spawner");
    spawner->spawnPoint = point->transform();
    spawner->actorsPresetsData = &presets;
    spawner->actorTemplate = TestSupport::CustomerTemplate("step_customer", 50.0f);
    spawner->startPlace = queue.place;
    // Comes last because Init sets up the weighted generator from the presets assigned above, and
    // later calls keep the generator they find.
    spawner->Init();
  }
  std::vector<float> Weights() {
    std::vector<float> out;
    for (const auto& [preset, weight] : spawner->skinPreset_WeightedGenerator->GetGeneratedValues()) out.push_back(weight);
    return out;
  }
  int Spawned() const { return world->System<Engine::PoolSystem>().SpawnedCount("step_customer"); }

  Infrastructure::Services::ServiceLocator locator;
  AllSkinsData skins;
  SkinPreset a, b, c;
  Core::ActorsPresetsData presets;
  PlaceParts queue;
  Ptr<GameObject> point;
  Ptr<ActorSpawner_InteractionBehavior> spawner;
};

TEST_F(SpawnStepTest, TheDrawnLookSitsOutAndTheOthersGainTenPerSpawn) {
  EXPECT_EQ((std::vector<float>{100, 100, 100}), Weights());
  spawner->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  std::vector<float> w = Weights();
  const auto first = std::find(w.begin(), w.end(), 0.0f) - w.begin();
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(i == first ? 0.0f : 110.0f, w[static_cast<size_t>(i)]) << i;
  spawner->Init();  // a later set-up keeps the generator and its rules
  spawner->DoNeedInteraction();
  w = Weights();
  const auto second = std::find(w.begin(), w.end(), 0.0f) - w.begin();
  // A weight of 0 cannot be drawn, so the same look must not come twice in a row. The expected
  // values below also need two different indexes.
  ASSERT_NE(first, second);
  for (int i = 0; i < 3; ++i) {
    // After two draws the second look is at 0, the first has come back from 0 with one gain of 10,
    // and the one not drawn has gained twice, 100 + 10 + 10 = 120.
    const float expected = i == second ? 0.0f : (i == first ? 10.0f : 120.0f);
    EXPECT_FLOAT_EQ(expected, w[static_cast<size_t>(i)]) << i;
  }
}

TEST_F(SpawnStepTest, TheNewCustomerWalksToTheFirstEmptySlotOfTheQueue) {
  spawner->DoNeedInteraction();
  spawner->DoNeedInteraction();
  // Both customers are sent off without a frame in between, so they have to be given different
  // slots before either has arrived.
  RunUntil([&] { return queue.slots[1]->Actor() != nullptr; }, 5.0);
  ASSERT_TRUE(queue.slots[0]->Actor());
  ASSERT_TRUE(queue.slots[1]->Actor());
  EXPECT_NE(queue.slots[0]->Actor(), queue.slots[1]->Actor());
  EXPECT_EQ(2, Spawned());
}

TEST_F(SpawnStepTest, ACustomerWithNoEmptySlotGoesBackToThePoolAndTheStepCompletes) {
  spawner->DoNeedInteraction();
  spawner->DoNeedInteraction();
  ASSERT_EQ(2, Spawned());
  // No time has passed since the first two starts, so a slot counts as taken as soon as a customer
  // is sent to it, and the third finds none in the queue of two.
  spawner->DoNeedInteraction();
  EXPECT_EQ(3, completions);
  EXPECT_EQ(2, Spawned()) << "the third customer is back in the pool";
  EXPECT_EQ(1, Logged("the start place has no empty slot"));
}

// ---- The small steps -----------------------------------------------------------------------

class ReservableStub : public Engine::Behaviour, public IReservable {
 public:
  std::vector<Core::ReservablePlaceState> states;
  Core::Interactable::InteractablePlace* ReservedPlace() override { return nullptr; }
  Core::ReservablePlaceState ReservedPlaceState() const override { return Core::ReservablePlaceState::Available; }
  bool IsReserved() const override { return false; }
  void SetIsReserved(bool) override {}
  bool IsActive() const override { return true; }
  bool DisableVipReserve() const override { return false; }
  void SetDisableVipReserve(bool) override {}
  Engine::Event<>& OnReserved() override { return ev; }
  Engine::Event<>& OnNotReserved() override { return ev; }
  void ChangeReservedPlaceState(Core::ReservablePlaceState s) override { states.push_back(s); }
  void SetReserved() override {}
  void SetNotReserved() override {}
  Engine::Event<> ev;
};

class FastTask : public Core::TaskSystem::TaskBase {
 public:
  Engine::Event<TaskBase*>& OnComplete() override { return done; }
  void Init() override {}
  void StartTask() override {}
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override {}
  Engine::Event<TaskBase*> done;
};

TEST_F(StepTest, ClosingPlacesAndFastCompletingTasksCompleteInsideTheirStart) {
  auto one = GameObject::Create("One")->AddComponent<ReservableStub>();
  auto two = GameObject::Create("Two")->AddComponent<ReservableStub>();
  auto close = NewStep<ChangeReservablePlacesState_InteractionBehavior>("Close");
  close->state = Core::ReservablePlaceState::Unavailable;
  // The null entry in the middle shows that an empty place is skipped and the one after it is
  // still closed.
  close->places = {one.get(), nullptr, two.get()};
  close->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  EXPECT_EQ(std::vector<Core::ReservablePlaceState>{Core::ReservablePlaceState::Unavailable}, one->states);
  EXPECT_EQ(one->states, two->states);

  auto task = GameObject::Create("Task")->AddComponent<FastTask>();
  int asked = 0;
  task->OnNeedFastComplete.Add([&](Core::TaskSystem::TaskBase*) { ++asked; });
  auto tasks = NewStep<TryCompleteTutorialTasks_InteractionBehavior>("Tasks");
  tasks->tasksWhichNeedComplete = {task};
  std::vector<std::string> order;
  // The text takes in how often the task had been asked when the completion was reported. A run
  // asks first, giving 1; the skip reports while the count is still 1 and asks afterwards, making
  // it 2. Asking first on the skip would give "complete 2".
  tasks->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { order.push_back("complete " + std::to_string(asked)); });
  tasks->DoNeedInteraction();
  tasks->CompleteImmediately();
  EXPECT_EQ((std::vector<std::string>{"complete 1", "complete 1"}), order) << "asked first on a run, after on a skip";
  EXPECT_EQ(2, asked);
}

TEST_F(StepTest, TheDialogueBubbleSaysTheFallbackPhraseOverTheServedCustomer) {
  Core::UI::Providers::TutorialUIProvider provider;
  provider.ManualAwake();
  auto place = TestSupport::BuildPlace<InteractablePlace>({.name = "Desk", .slots = 1, .areaAndPile = false});
  auto customer = TestSupport::NewCustomer("Customer", Vector3(0, 0, -3));
  place.place->currentActor = customer;
  auto say = NewStep<ShowDialogueBubble_InteractionBehavior>("Say", place.root->transform());
  say->OnValidate();
  say->phrase = "Hello there!";
  say->DoNeedInteraction();
  EXPECT_EQ(1, completions);
  ASSERT_TRUE(provider.spawnedDialogueBubbleUI);
  EXPECT_EQ("Hello there!", provider.spawnedDialogueBubbleUI->ShownText());
  EXPECT_EQ(customer->transform(), provider.spawnedDialogueBubbleUI->Target());
}

TEST_F(StepTest, TestOutputLogsItsLineAndCompletesAfterItsDelayInRealTime) {
  auto out = NewStep<TestOutput_InteractionBehavior>("Out");
  out->line = "chain reached the till";
  out->delay = 0.5f;
  Time::SetTimeScale(0.0f);
  out->DoNeedInteraction();
  EXPECT_EQ(1, Logged("chain reached the till"));
  // 0.45 s is just short of the 0.5 s delay, and the further 0.1 s takes the total to 0.55 s, past
  // it.
  Advance(0.45);
  EXPECT_EQ(0, completions);
  Advance(0.1);
  EXPECT_EQ(1, completions) << "completes although game time stands still";
  Time::SetTimeScale(1.0f);
}

// ---- The suspicion watcher -----------------------------------------------------------------

struct SuspectCase {
  double completeAfter;
  bool enable;
  bool confirmed;
};

class SuspectTest : public StepTest, public ::testing::WithParamInterface<SuspectCase> {};

TEST_P(SuspectTest, ConfirmsOnlyAStepStillRunningAfterTheWaitAndRevertsOnEveryCompletion) {
  const SuspectCase c = GetParam();
  auto watched = NewStep<InteractionBehaviorBase>("Watched");
  auto sign = GameObject::Create("Sign");
  // The sign starts in the opposite state to the one the watcher sets, so a confirmation and its
  // reversal are both visible.
  sign->SetActive(!c.enable);
  auto watcherGo = GameObject::Create("Watcher");
  // Inactive until its fields are filled in, so that the watcher is activated with the step and
  // the targets it needs.
  watcherGo->SetActive(false);
  auto watcher = watcherGo->AddComponent<SetActive_SuspectInteractionBehavior>();
  watcher->suspiciousBehavior = watched;
  watcher->targets = {sign};
  watcher->enable = c.enable;
  watcherGo->SetActive(true);

  watched->DoNeedInteraction();
  EXPECT_EQ(SuspectInteractionBehaviorBase::SuspectState::Wait, watcher->CurrentState());
  Advance(c.completeAfter);
  EXPECT_EQ(c.confirmed ? c.enable : !c.enable, sign->activeSelf());
  EXPECT_EQ(c.confirmed ? SuspectInteractionBehaviorBase::SuspectState::Confirmed
                        : SuspectInteractionBehaviorBase::SuspectState::Wait,
            watcher->CurrentState());
  // The watched step is a plain base step that stays running until it is completed here.
  // Completion returns the watcher to its default state whether or not it had confirmed.
  watched->CompleteInteraction();
  EXPECT_EQ(SuspectInteractionBehaviorBase::SuspectState::Default, watcher->CurrentState());
  EXPECT_EQ(!c.enable, sign->activeSelf());
  Advance(3.0);  // the stopped wait confirms nothing later
  EXPECT_EQ(!c.enable, sign->activeSelf());
}

// 1.0 s is inside the suspicion wait and 2.1 s is past it. With enable false the sign goes from on
// to off on confirmation and back on at completion.
INSTANTIATE_TEST_SUITE_P(Waits, SuspectTest,
                         ::testing::Values(SuspectCase{1.0, true, false}, SuspectCase{2.1, true, true},
                                           SuspectCase{2.1, false, true}, SuspectCase{1.0, false, false}));

}  // namespace
}  // namespace Steps3
