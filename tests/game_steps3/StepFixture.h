#pragma once
// The fixture of these step tests: steps under a place that serves one customer, with counters of
// completions and the game time of the last one.
#include <algorithm>
#include <string>

#include <vector>

#include "../game_steps/StepKit.h"
#include "engine/core/Core.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace Steps3 {

using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;

class StepTest : public TestSupport::WorldTest {
 protected:
  template <class T>
  Engine::Ptr<T> NewStep(const std::string& name, Engine::Transform* parent = nullptr) {
    auto go = Engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    auto step = go->template AddComponent<T>();
    Watch(*step);
    return step;
  }
  void Watch(InteractionBehaviorBase& step) {
    step.OnCompleteInteraction.Add([this](InteractionBehaviorBase*) {
      ++completions;
      completedAt = Engine::Time::timeAsDouble();
    });
  }
  int Logged(const std::string& part) const {
    return static_cast<int>(std::count_if(log.entries().begin(), log.entries().end(), [&](const Engine::LogEntry& e) {
      return e.text.find(part) != std::string::npos;
    }));
  }

  int completions = 0;
  double completedAt = -1.0;
};

// Tool steps in their own hidden area with a bar, asking for one tool kind, and carriers with or
// without that tool.
class ToolFixture : public StepTest {
 protected:
  using ItemsCarrierTask = Core::Characters::Assistants::ItemsCarrierTask;

  void SetUp() override {
    StepTest::SetUp();
    TestSupport::DefineItemKind(tool, {.type = ItemType::Shears, .key = "tool"});
  }
  template <class T>
  Engine::Ptr<T> ToolStep(float seconds) {
    auto step = NewStep<T>("Tool");
    step->interactionTime = seconds;
    step->isUsedItemGenerator = false;
    step->itemData = &tool;
    auto areaGo = Engine::GameObject::Create("Area");
    areaGo->transform()->SetParent(step->transform(), false);
    auto area = areaGo->template AddComponent<Core::Interactions::InteractableArea>();
    area->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = Core::Characters::CharacterType::Player;
    step->OnValidate();
    step->progressBar = TestSupport::BuildBar({.name = "Bar", .parent = step->transform()});
    step->OnInteractionNeed_Item().Add([this](ItemsCarrierTask t) { needs.push_back(t); });
    step->OnInteractionComplete_Item().Add([this](ItemsCarrierTask t) { withdrawn.push_back(t); });
    step->Init();
    return step;
  }
  Engine::Ptr<StepKit::Carrier> NewCarrier(const std::string& name, bool withTool) {
    auto carrier = Engine::GameObject::Create(name)->AddComponent<StepKit::Carrier>();
    carrier->stack = TestSupport::BuildItemHolder(name + " Stack", 2, carrier->transform());
    if (withTool) TestSupport::DropItem(*carrier->stack, tool);
    return carrier;
  }
  // A hidden area takes interactions again once its show animation has ended.
  void Need(InteractionBehaviorBase& step) {
    step.DoNeedInteraction();
    Advance(0.5);
  }

  ItemData tool;
  std::vector<ItemsCarrierTask> needs, withdrawn;
};

}  // namespace Steps3
