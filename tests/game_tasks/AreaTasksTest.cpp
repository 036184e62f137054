#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskKit.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Characters/IMovableObject.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/HideInteractableAreaTask.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/InvokeSlotAvailableTask.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/ShowInteractableAreaTask.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/WaitEnterInAreaTask.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/WaitInteractionBehaviorTask.h"
#include "game/Core/TaskSystem/Tasks/Area_Task/WaitNeedItemCompleteTask.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::Characters::CharacterType;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::Interactions::InteractableArea;
using Strings = std::vector<std::string>;

// A character standing still, so an area admits it as soon as it is inside.
class Figure : public Engine::Behaviour, public Core::Characters::IInteractableObject, public Core::Characters::IMovableObject {
 public:
  CharacterType type = CharacterType::Player;
  CharacterType Type() const override { return type; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  bool IsMoving() const override { return false; }
};

class AreaTasksTest : public TaskKit::TaskTest {
 protected:
  Engine::Ptr<InteractableArea> Area() {
    auto go = Engine::GameObject::Create("Area");
    go->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto area = go->AddComponent<InteractableArea>();
    area->interactableCharacters = CharacterType::All;
    area->hideScalePreset.duration = 0.5f;
    return area;
  }
  Engine::Ptr<Figure> Put(InteractableArea& area, CharacterType type) {
    auto figure = Engine::GameObject::Create("Figure")->AddComponent<Figure>();
    figure->type = type;
    area.Interact(figure.get());
    return figure;
  }
  // A list of the step under test, then a plain step Next; with `done` the list resumes past it.
  template <class T>
  Engine::Ptr<T> Listed(bool done) {
    if (done) Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{{"step"}});
    NewController();
    auto step = AddTask<T>("Step", "step");
    AddTask("Next", "next");
    return step;
  }
  bool NextStarted() const { return !journal.empty() && journal.back() == "Next start"; }
};

TEST_F(AreaTasksTest, EnteringAnAreaCompletesForCharactersInsideTheMaskOnly) {
  struct Case {
    const char* name;
    CharacterType mask;
    CharacterType inside;  // None: nobody
    CharacterType enters;
    bool atStart, afterEntry;
  };
  const Case cases[] = {
      {"player already inside", CharacterType::Player, CharacterType::Player, CharacterType::None, true, true},
      {"only a customer inside, then the player", CharacterType::Player, CharacterType::Client, CharacterType::Player, false, true},
      {"a customer enters a player area", CharacterType::Player, CharacterType::None, CharacterType::Client, false, false},
      {"any kind enters an All area", CharacterType::All, CharacterType::None, CharacterType::Assistant, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto area = Area();
    if (c.inside != CharacterType::None) Put(*area, c.inside);
    auto step = Listed<WaitEnterInAreaTask>(false);
    step->targetArea = area;
    step->characterType = c.mask;
    Run();
    EXPECT_EQ(NextStarted(), c.atStart);
    if (c.enters != CharacterType::None) Put(*area, c.enters);
    EXPECT_EQ(NextStarted(), c.afterEntry);
    EXPECT_EQ(area->OnEnterArea.Count(), c.afterEntry ? 0u : 1u);
  }
}

TEST_F(AreaTasksTest, AreasAreHiddenAndShownAfterTheStepIsSavedAndAgainOnAResumedList) {
  struct Case {
    const char* name;
    bool hide, immediately, resumed;
    bool activeAtOnce, activeLater;
  };
  const Case cases[] = {
      {"hide with the tween", true, false, false, true, false},
      {"hide at once", true, true, false, false, false},
      {"hide replayed", true, false, true, false, false},
      {"show", false, false, false, true, true},
      {"show replayed", false, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto area = Area();
    if (!c.hide) area->HideImmediately();
    if (c.hide) {
      auto step = Listed<HideInteractableAreaTask>(c.resumed);
      step->interactableAreas = {area, nullptr};
      step->hideImmediately = c.immediately;
      step->OnValidate();
      EXPECT_EQ(step->interactableAreas.size(), 1u);
    } else {
      Listed<ShowInteractableAreaTask>(c.resumed)->interactableAreas = {area};
    }
    Run();
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(area->gameObject()->activeSelf(), c.activeAtOnce);
    Advance(1.0);
    EXPECT_EQ(area->gameObject()->activeSelf(), c.activeLater);
  }
}

TEST_F(AreaTasksTest, HidingAreasWaitsForTheStepsStartRequirements) {
  auto area = Area();
  auto step = Listed<HideInteractableAreaTask>(false);
  step->interactableAreas = {area, nullptr};
  step->hideImmediately = true;
  auto needs = step->gameObject()->AddComponent<TaskKit::SwitchRequirement>();
  step->OnValidate();
  EXPECT_EQ(step->interactableAreas.size(), 1u) << "missing areas are still dropped";
  ASSERT_EQ(step->requirementsToStartTask.size(), 1u);
  Run();
  EXPECT_FALSE(NextStarted());
  EXPECT_TRUE(area->gameObject()->activeSelf()) << "nothing hides before the requirement holds";
  needs->Complete();
  EXPECT_TRUE(NextStarted());
  EXPECT_FALSE(area->gameObject()->activeSelf());
}

TEST_F(AreaTasksTest, APlaceAnnouncesAFreeSlotWhenRunAndOnAResumedListOnlyWhenAsked) {
  for (auto [resumed, afterLoad, expected] : {std::tuple{false, false, 1}, {true, false, 0}, {true, true, 1}}) {
    SCOPED_TRACE(std::to_string(resumed) + std::to_string(afterLoad));
    FreshStart();
    auto placeGo = Engine::GameObject::Create("Place");
    placeGo->SetActive(false);
    auto slot = Engine::GameObject::Create("Seat");
    slot->transform()->SetParent(placeGo->transform(), false);
    slot->AddComponent<Core::Interactions::ActorSlot>();
    auto place = placeGo->AddComponent<Core::Interactable::InteractablePlace>();
    place->actorsHolder = placeGo->AddComponent<Core::Interactions::ActorHolder>();
    placeGo->SetActive(true);
    int announced = 0;
    place->OnSlotAvailable.Add([&](Core::Interactable::InteractablePlace*) { ++announced; });
    auto step = Listed<InvokeSlotAvailableTask>(resumed);
    step->targetPlace = place;
    step->isInvokeAfterLoad = afterLoad;
    Run();
    EXPECT_EQ(announced, expected);
  }
}

TEST_F(AreaTasksTest, AWorkerStepCountsWhenItIsRunningAtStartOrStartsLater) {
  struct Case {
    const char* name;
    bool startBefore, finishBefore, startAfter;
    bool atStart, later;
  };
  const Case cases[] = {
      {"running at start", true, false, false, true, true},
      {"started and finished before", true, true, false, false, false},
      {"starts after the step", false, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto a = Engine::GameObject::Create("WorkerA")->AddComponent<InteractionBehaviorBase>();
    auto b = Engine::GameObject::Create("WorkerB")->AddComponent<InteractionBehaviorBase>();
    NewController();
    AddTask("First", "first");
    auto step = AddTask<WaitInteractionBehaviorTask>("Step", "step");
    AddTask("Next", "next");
    step->isGroupMode = true;
    step->interactionBehaviors = {a, b};
    Run();  // listening from here, while First is current
    if (c.startBefore) b->InvokeOnStartInteraction();
    if (c.finishBefore) b->InvokeOnCompleteInteraction();
    static_cast<TaskKit::ScriptedTask*>(controller->tasks[0].task.get())->Finish();
    EXPECT_EQ(NextStarted(), c.atStart);
    if (c.startAfter) a->InvokeOnStartInteraction();
    EXPECT_EQ(NextStarted(), c.later);
    EXPECT_EQ(a->OnStartInteraction.Count(), c.later ? 0u : 1u);
  }
}

TEST_F(AreaTasksTest, DestroyingAListWithAWaitNeverStartedReleasesNothingAndTellsTheOthers) {
  NewController();
  AddTask("First", "first");
  auto wait = AddTask<WaitNeedItemCompleteTask>("Wait", "wait");
  wait->needItemPlace_Editor = Engine::GameObject::Create("NoPlace");
  EXPECT_TRUE(wait->ValidateNeedInteractionPlace());
  EXPECT_FALSE(wait->needItemPlace_Editor);
  AddTask("Last", "last");
  Run();
  journal.clear();
  Engine::Object::Destroy(controller->gameObject());
  Step();
  EXPECT_EQ(journal, (Strings{"First destroy", "Last destroy"}));
}

}  // namespace
