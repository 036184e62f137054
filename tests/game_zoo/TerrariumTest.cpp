#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "../game_beautysalon/SalonFixture.h"
#include "engine/core/Log.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Locations/Z1_Zoo/Z1_TerrariumPlace.h"
#include "test_support/GameTestDoubles.h"

namespace SalonTest {
namespace {

using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Interactable::Z1_TerrariumPlace;
using Core::Interactions::InteractableArea;
using Transition = Z1_TerrariumPlace::TransitionAction;

constexpr ItemType kAnimal = ItemType::TurtleCharacter;
constexpr ItemType kFed = ItemType::MouseCharacter;
constexpr ItemType kOwnKindOutput = ItemType::PurpleSnakeCharacter;
constexpr ItemType kDrawn = ItemType::WhiteSnakeCharacter;

// Hands out the chain ids in the order queued, then the last one again.
class ScriptedChains : public Core::Generation::String_WeightedGenerator {
 public:
  std::deque<std::string> ids;
  std::string GetGeneratedValue() override {
    std::string id = ids.front();
    if (ids.size() > 1) ids.pop_front();
    return id;
  }
};

// A one-slot terrarium for turtles with a one-cell input and output and two one-step chains,
// "Wash" and "Feed"; its turtles are let out as fed animals unless a node says otherwise.
class TerrariumTest : public SalonScene {
 protected:
  void SetUp() override {
    SalonScene::SetUp();
    parts = Build<Z1_TerrariumPlace>("Terrarium", Vector3(0, 0, 0), 1);
    terrarium = parts.As<Z1_TerrariumPlace>();
    parts.area->interactableCharacters = CharacterType::Player | CharacterType::Assistant;
    terrarium->progressBar = TestSupport::BuildBar({.name = "Terrarium Bar", .parent = parts.root->transform()});
    terrarium->itemActorTypeHelper = parts.root->AddComponent<ItemActorTypeActionHelper>();
    terrarium->itemActorTypeHelper->SetWorkActorType(kAnimal);
    input = TestSupport::BuildItemHolder("Terrarium Input", 1, parts.root->transform());
    output = TestSupport::BuildItemHolder("Terrarium Output", 1, parts.root->transform());
    terrarium->charactersItemsHolder = input;
    terrarium->charactersItemsSpawner = output;
    auto visual = GameObject::Create("Terrarium Marker");
    visual->transform()->SetParent(parts.root->transform(), false);
    visualArea = visual->AddComponent<InteractableArea>();
    terrarium->visualArea = visualArea;
    chains = std::make_unique<ScriptedChains>();
    chains->ids = {"Wash"};
    terrarium->chain_WeightedGenerator = Ptr<Core::Generation::String_WeightedGenerator>(chains.get());
    terrarium->possibleInteractionChain = {Chain("Wash"), Chain("Feed")};
    terrarium->nodes = {{ItemType::Any, kFed}, {kAnimal, kOwnKindOutput}};
    terrarium->visualSettings = {{kAnimal, animalIcon}, {kFed, fedIcon}, {kOwnKindOutput, ownIcon}, {kDrawn, drawnIcon}};
    terrarium->OnInteractionNeed_Item().Add([this](ItemsCarrierTask task) { Log("need", task); });
    terrarium->OnInteractionComplete_Item().Add([this](ItemsCarrierTask task) { Log("delivered", task); });
    terrarium->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner* spawner, ItemType type) {
      journal.push_back(std::string("spawned") + (spawner == terrarium ? "" : " elsewhere") +
                        (type == kFed ? " fed" : type == kOwnKindOutput ? " own" : type == kDrawn ? " drawn" : " other"));
    });
  }

  ChainedInteractablePlace::InteractableChainPart Chain(const std::string& id, int stepCount = 1) {
    ChainedInteractablePlace::InteractableChainPart chain{id, {}};
    for (int i = 0; i < stepCount; ++i) {
      auto go = GameObject::Create(id + std::to_string(i + 1));
      go->transform()->SetParent(parts.root->transform(), false);
      auto step = go->AddComponent<LoggedStep>();
      step->journal = &journal;
      steps.push_back(step);
      chain.interactionBehavior.push_back(Ptr<InteractionBehaviorBase>(step.get()));
    }
    return chain;
  }
  LoggedStep* StepNamed(const std::string& name) {
    for (auto& step : steps) {
      if (step->gameObject()->name() == name) return step.get();
    }
    return nullptr;
  }
  void Log(const std::string& what, const ItemsCarrierTask& task) {
    const bool ours = task.needPlace.get() == static_cast<Core::Interactions::INeedInteraction_Item*>(terrarium) &&
                      task.targetHolder.get() == input.get() && task.needItem == kAnimal;
    journal.push_back(what + (ours ? "" : " (another task)"));
  }

  // A turtle carried to the terrarium and put into its input, where it lands at once.
  Ptr<Actor> HandIn(ItemType ownKind = ItemType::None) {
    auto animal = Customer(Vector3(0, 0, -3), PersonType::Female, true, ownKind);
    ItemOf(animal)->SetType(kAnimal);
    Step(1);
    input->AddItem(ItemOf(animal).get());
    input->InvokeOnItemAvailable(ItemOf(animal).get());
    return animal;
  }
  void TakeOut() { output->RemoveItem(output->GetFirstItem().get()); }
  bool InputHeld() const { return input->slots.front()->IsReserved(); }
  std::shared_ptr<const Rendering::Sprite> IconOf(const Core::UI::ProgressBar* bar) const {
    return bar && bar->icon ? bar->icon->sprite() : nullptr;
  }

  PlaceParts parts;
  Z1_TerrariumPlace* terrarium = nullptr;
  Ptr<ItemHolder> input, output;
  Ptr<InteractableArea> visualArea;
  std::unique_ptr<ScriptedChains> chains;
  std::vector<Ptr<LoggedStep>> steps;
  std::vector<std::string> journal;
  std::shared_ptr<Rendering::Sprite> animalIcon = Icon("turtle"), fedIcon = Icon("fed"), ownIcon = Icon("own"),
                                     drawnIcon = Icon("drawn");
};

TEST_F(TerrariumTest, OnWakingItAcceptsOnlyItsKindAndHidesItsMarker) {
  Activate(parts);
  EXPECT_EQ(input->InputItemsFilter(), (std::vector<ItemType>{kAnimal}));
  EXPECT_FALSE(visualArea->gameObject()->activeSelf());
}

TEST_F(TerrariumTest, AHandedInAnimalTakesTheSlotAndRunsAChain) {
  Activate(parts);
  auto animal = HandIn();
  EXPECT_EQ(SlotOf(animal), parts.slots[0].get());
  EXPECT_EQ(terrarium->CurrentActor(), animal.get());
  EXPECT_TRUE(animal->Mover()->IsNavMeshAgentEnabled());
  EXPECT_EQ(journal, (std::vector<std::string>{"start Wash1", "delivered"}));
  EXPECT_FALSE(parts.area->IsInteractionEnabled()) << "the area stops reacting while the chain runs";
  EXPECT_FALSE(terrarium->progressBar->IsShown());
  EXPECT_FALSE(HelperOf(animal)->ProgressBar()->IsShown());
  EXPECT_EQ(terrarium->workItemsMap.size(), 1u);
  EXPECT_EQ(terrarium->workItemsMap.begin()->second.get(), HelperOf(animal).get());
}

TEST_F(TerrariumTest, TheExitingAnimalIsTheSameItemWithItsNewKindInTheOutput) {
  Activate(parts);
  auto animal = HandIn();
  Ptr<TransferableCharacter> item = ItemOf(animal);
  journal.clear();
  StepNamed("Wash1")->CompleteInteraction();

  EXPECT_TRUE(input->IsEmpty());
  ASSERT_EQ(output->Items().size(), 1u);
  EXPECT_EQ(output->Items()[0].get(), item.get()) << "the same object, moved";
  EXPECT_EQ(item->Type(), kFed);
  EXPECT_EQ(terrarium->needAction, kFed);
  EXPECT_EQ(journal, (std::vector<std::string>{"spawned fed"}));
  EXPECT_EQ(IconOf(HelperOf(animal)->ProgressBar()), fedIcon);
  EXPECT_EQ(IconOf(terrarium->progressBar.get()), fedIcon);
  EXPECT_TRUE(terrarium->progressBar->IsShown());
  EXPECT_EQ(terrarium->CurrentActor(), nullptr) << "the animal left its slot";
  EXPECT_TRUE(parts.slots[0]->IsEmpty());
  EXPECT_FALSE(animal->Mover()->IsNavMeshAgentEnabled());
  EXPECT_TRUE(parts.area->IsInteractionEnabled());
  EXPECT_TRUE(visualArea->gameObject()->activeSelf()) << "the marker shows the terrarium can be served";
  EXPECT_TRUE(InputHeld()) << "no second animal while this one waits";
  EXPECT_FALSE(input->HasEmptySlot());
}

struct TransitionCase {
  std::string name;
  std::vector<std::pair<std::string, Transition>> settings;
  std::deque<std::string> drawn;
  // Steps completed in turn, each expected to start the next entry of `started`.
  std::vector<std::string> started;
  bool exitsAtEnd;
};

class TerrariumTransitionTest : public TerrariumTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TerrariumTransitionTest, AChainIsFollowedByWhatItsSettingSays) {
  const TransitionCase& c = GetParam();
  for (const auto& [key, transition] : c.settings) terrarium->transitions.push_back({key, transition, {}});
  chains->ids = c.drawn;
  Activate(parts);
  auto animal = HandIn();
  std::vector<std::string> started;
  for (size_t i = 0; i < c.started.size(); ++i) {
    ASSERT_NE(terrarium->CurrentInteractionBehavior(), nullptr) << "step " << i;
    const std::string running = terrarium->CurrentInteractionBehavior()->gameObject()->name();
    started.push_back(running);
    if (i + 1 < c.started.size()) {
      EXPECT_FALSE(output->HasItem(kFed)) << "still inside after " << running;
      EXPECT_EQ(input->Items().size(), 1u);
    }
    StepNamed(running)->CompleteInteraction();
  }
  EXPECT_EQ(started, c.started);
  EXPECT_EQ(output->Items().size(), c.exitsAtEnd ? 1u : 0u);
  EXPECT_EQ(ItemOf(animal)->Type(), c.exitsAtEnd ? kFed : kAnimal);
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, TerrariumTransitionTest,
    ::testing::Values(TransitionCase{"NoSettingExits", {}, {"Wash"}, {"Wash1"}, true},
                      TransitionCase{"ExitExits", {{"Wash", Transition::Exit}}, {"Wash"}, {"Wash1"}, true},
                      TransitionCase{"RestartRunsTheNextDrawnChain",
                                     {{"Wash", Transition::Restart}, {"Feed", Transition::Exit}},
                                     {"Wash", "Feed"},
                                     {"Wash1", "Feed1"},
                                     true},
                      TransitionCase{"RestartCanRepeatAChain",
                                     {{"Wash", Transition::Restart}},
                                     {"Wash", "Wash", "Feed"},
                                     {"Wash1", "Wash1", "Feed1"},
                                     true}),
    [](const ::testing::TestParamInfo<TransitionCase>& info) { return info.param.name; });

TEST_F(TerrariumTest, ChangeTransitionSettingsChangesOnlyTheSettingWithTheKey) {
  terrarium->transitions = {{"Wash", Transition::Exit, {}}, {"Feed", Transition::Exit, {}}};
  terrarium->ChangeTransitionSettings({"Feed", Transition::Restart, {}});
  terrarium->ChangeTransitionSettings({"Sleep", Transition::Restart, {}});
  ASSERT_EQ(terrarium->transitions.size(), 2u) << "an unknown key adds nothing";
  EXPECT_EQ(terrarium->transitions[0].Transition, Transition::Exit);
  EXPECT_EQ(terrarium->transitions[1].Transition, Transition::Restart);

  // Applied while the terrarium runs, it decides the next chain end.
  terrarium->ChangeTransitionSettings({"Feed", Transition::Exit, {}});
  terrarium->ChangeTransitionSettings({"Wash", Transition::Restart, {}});
  chains->ids = {"Wash", "Feed"};
  Activate(parts);
  HandIn();
  StepNamed("Wash1")->CompleteInteraction();
  EXPECT_TRUE(output->IsEmpty());
  EXPECT_EQ(terrarium->CurrentInteractionBehavior(), StepNamed("Feed1"));
}

TEST_F(TerrariumTest, ValidationPointsEveryTransitionAtTheChainGenerator) {
  terrarium->transitions = {{"Wash", Transition::Exit, {}}, {"Feed", Transition::Restart, {}}};
  terrarium->itemActorTypeHelper = nullptr;
  terrarium->OnValidate();
  EXPECT_EQ(terrarium->itemActorTypeHelper.get(), parts.root->GetComponent<ItemActorTypeActionHelper>().get());
  for (const auto& setting : terrarium->transitions) {
    ASSERT_TRUE(setting.getGenerator);
    EXPECT_EQ(setting.getGenerator(), chains.get());
  }
}

struct OutputCase {
  std::string name;
  bool useGenerator;
  ItemType animalOwnKind;
  ItemType expected;
};

class TerrariumOutputTest : public TerrariumTest, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(TerrariumOutputTest, TheOutputKindFollowsTheGeneratorOrTheAnimalsOwnKind) {
  const OutputCase& c = GetParam();
  ItemData drawn;
  drawn.type = kDrawn;
  Core::Generation::ItemData_WeightedGenerator generator;
  generator.default_DataToGeneration->push_back({Ptr<ItemData>(&drawn), 1.0f});
  terrarium->useGenerator = c.useGenerator;
  terrarium->actorTypeGenerator = Ptr<Core::Generation::ItemData_WeightedGenerator>(&generator);
  Activate(parts);
  auto animal = HandIn(c.animalOwnKind);
  StepNamed("Wash1")->CompleteInteraction();
  EXPECT_EQ(ItemOf(animal)->Type(), c.expected);
  EXPECT_EQ(terrarium->needAction, c.expected);
}

INSTANTIATE_TEST_SUITE_P(OutputKinds, TerrariumOutputTest,
                         ::testing::Values(OutputCase{"WithoutOwnKindTheAnyNode", false, ItemType::None, kFed},
                                           OutputCase{"OwnKindNode", false, kAnimal, kOwnKindOutput},
                                           OutputCase{"OwnKindWithoutNodeFallsBackToAny", false, ItemType::MouseCharacter, kFed},
                                           OutputCase{"Drawn", true, kAnimal, kDrawn}),
                         [](const ::testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

TEST_F(TerrariumTest, TakingTheAnimalAwayFreesTheInputAndAsksForTheNext) {
  Activate(parts);
  auto animal = HandIn();
  StepNamed("Wash1")->CompleteInteraction();
  journal.clear();
  TakeOut();
  EXPECT_FALSE(InputHeld());
  EXPECT_TRUE(terrarium->workItemsMap.empty());
  EXPECT_TRUE(HelperOf(animal)->ProgressBar()->IsShown()) << "the carried animal shows its own bar again";
  EXPECT_EQ(IconOf(terrarium->progressBar.get()), animalIcon) << "the terrarium shows what it wants";
  EXPECT_TRUE(terrarium->progressBar->IsShown());
  EXPECT_EQ(journal, (std::vector<std::string>{"need"}));

  journal.clear();
  HandIn();
  EXPECT_EQ(journal, (std::vector<std::string>{"start Wash1", "delivered"}));
}

TEST_F(TerrariumTest, WhileTheAnimalWaitsOnlyThePlayerAtTheEmptyInputFreesIt) {
  auto hero = GameObject::Create("Player")->AddComponent<TestSupport::TestCharacter>();
  auto assistant = GameObject::Create("Assistant")->AddComponent<TestSupport::TestCharacter>();
  assistant->type = CharacterType::Assistant;
  Activate(parts);
  HandIn();
  StepNamed("Wash1")->CompleteInteraction();
  ASSERT_TRUE(InputHeld());

  parts.area->Interact(assistant.get());
  EXPECT_TRUE(InputHeld()) << "an assistant does not free it";
  parts.area->Interact(hero.get());
  EXPECT_FALSE(InputHeld()) << "the player may hand in the next animal";
  parts.area->StopInteract(assistant.get());
  EXPECT_TRUE(InputHeld()) << "anyone leaving while the output is full holds it again";
  parts.area->StopInteract(hero.get());

  TakeOut();
  parts.area->Interact(assistant.get());
  parts.area->StopInteract(assistant.get());
  EXPECT_FALSE(InputHeld()) << "with room in the output nothing is held";
}

TEST_F(TerrariumTest, ThePlayerCanHandInASecondAnimalWhileTheFirstWaits) {
  auto hero = GameObject::Create("Player")->AddComponent<TestSupport::TestCharacter>();
  Activate(parts);
  HandIn();
  StepNamed("Wash1")->CompleteInteraction();
  parts.area->Interact(hero.get());
  journal.clear();
  auto second = HandIn();
  EXPECT_EQ(terrarium->CurrentActor(), second.get());
  EXPECT_EQ(journal, (std::vector<std::string>{"start Wash1", "delivered"}));
  EXPECT_EQ(terrarium->workItemsMap.size(), 2u) << "both animals keep their bars' owners";
}

TEST_F(TerrariumTest, ASecondAnimalDoneWhileTheFirstWaitsStaysInsideUntilTheOutputFrees) {
  auto hero = GameObject::Create("Player")->AddComponent<TestSupport::TestCharacter>();
  Activate(parts);
  auto first = HandIn();
  StepNamed("Wash1")->CompleteInteraction();
  parts.area->Interact(hero.get());
  auto second = HandIn();
  StepNamed("Wash1")->CompleteInteraction();
  EXPECT_EQ(ItemOf(second)->Type(), kAnimal) << "no room in the output: it keeps its kind";
  EXPECT_EQ(input->GetFirstItem().get(), ItemOf(second).get());
  EXPECT_EQ(terrarium->CurrentActor(), second.get());

  journal.clear();
  TakeOut();
  ASSERT_EQ(output->Items().size(), 1u);
  EXPECT_EQ(output->Items()[0].get(), ItemOf(second).get());
  EXPECT_EQ(ItemOf(second)->Type(), kFed);
  EXPECT_TRUE(input->IsEmpty());
  EXPECT_TRUE(InputHeld());
  EXPECT_EQ(journal, (std::vector<std::string>{"spawned fed"}));
}

TEST_F(TerrariumTest, AnAnimalDroppedAfterItWasLetOutLeavesTheNextOneInside) {
  Activate(parts);
  auto first = HandIn();
  StepNamed("Wash1")->CompleteInteraction();
  TakeOut();
  auto second = HandIn();
  ASSERT_EQ(terrarium->CurrentActor(), second.get());
  // Carried on, the first one is dropped from the hero's hands: its item's despawn.
  first->TaskManager()->SetDespawnTask();
  Step(1);
  EXPECT_EQ(parts.slots[0]->Actor(), second.get());
  EXPECT_FALSE(parts.slots[0]->IsEmpty());
  EXPECT_EQ(terrarium->CurrentActor(), second.get());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(TerrariumTest, AnAnimalThatReservesTheSlotItselfIsPutIntoTheInput) {
  Activate(parts);
  auto animal = Customer(Vector3(0, 0, -3));
  ItemOf(animal)->SetType(kAnimal);
  Step(1);
  parts.slots[0]->Reserve(animal.get());
  EXPECT_EQ(input->GetFirstItem().get(), ItemOf(animal).get());
  EXPECT_EQ(terrarium->CurrentActor(), animal.get());
  EXPECT_EQ(journal, (std::vector<std::string>{"start Wash1", "delivered"}));
}

TEST_F(TerrariumTest, ASlotIsOfferedUntilTheChainPassesItsFirstStep) {
  terrarium->possibleInteractionChain = {Chain("Long", 2)};
  chains->ids = {"Long"};
  Activate(parts);
  Ptr<ActorSlot> slot;
  EXPECT_TRUE(terrarium->TryGetAvailableSlot(slot));
  EXPECT_EQ(slot.get(), parts.slots[0].get());

  HandIn();
  EXPECT_FALSE(terrarium->TryGetAvailableSlot(slot)) << "the only slot is taken";
  StepNamed("Long1")->CompleteInteraction();
  EXPECT_FALSE(terrarium->TryGetAvailableSlot(slot));
  EXPECT_EQ(slot.get(), nullptr);

  terrarium->SetReserved();
  StepNamed("Long2")->CompleteInteraction();
  EXPECT_FALSE(terrarium->isReserved) << "the chain end clears the reservation";
  terrarium->SetReserved();
  EXPECT_FALSE(terrarium->TryGetAvailableSlot(slot)) << "a reserved terrarium offers its free slot to nobody";
  EXPECT_NE(slot.get(), nullptr);
}

TEST_F(TerrariumTest, ItAsksCarriersForAnAnimalWhileItsInputIsEmpty) {
  Activate(parts);
  std::vector<ItemsCarrierTask> tasks;
  ASSERT_TRUE(terrarium->TryGetNeedItem(tasks));
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].targetHolder.get(), input.get());
  EXPECT_EQ(tasks[0].needItem, kAnimal);
  HandIn();
  EXPECT_FALSE(terrarium->TryGetNeedItem(tasks));
  EXPECT_TRUE(tasks.empty());
}

TEST_F(TerrariumTest, ARestartedChainThatRunsNoStepLetsTheAnimalOutInsteadOfLooping) {
  terrarium->possibleInteractionChain.push_back({"Empty", {}});
  terrarium->transitions = {{"Wash", Transition::Restart, {}}, {"Empty", Transition::Restart, {}}};
  chains->ids = {"Wash", "Empty"};
  Activate(parts);
  auto animal = HandIn();
  StepNamed("Wash1")->CompleteInteraction();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "restarted chain Empty, which ended before any step ran"));
  EXPECT_EQ(output->Items().size(), 1u);
  EXPECT_EQ(ItemOf(animal)->Type(), kFed);
}

}  // namespace
}  // namespace SalonTest
