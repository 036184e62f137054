/*
 * Builds the scene that step tests share and measures how long a step takes to complete. A test
 * makes its step with NewStep, which subscribes to the completion, and then passes it to Run,
 * which supplies the customer as context and starts it. The two meet in startedAt: Run sets it,
 * and the handler subtracts it from the current time to fill completedAt.
 */
#pragma once
// A desk serving one customer who carries two cells, a two-cell holder on the desk, and steps
// under the desk whose completions are timed from their start.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace StepKit {

class ServedCustomerFixture : public TestSupport::WorldTest {
 public:
  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::DefineItemKind(soda, {.type = ItemType::HotDog, .key = "served_soda", .takeable = true});
    TestSupport::DefineItemKind(bun, {.type = ItemType::Bread, .key = "served_bun"});
    desk = TestSupport::BuildPlace<Core::Interactable::InteractablePlace>({.name = "Desk", .slots = 1, .areaAndPile = false});
    holder = TestSupport::BuildItemHolder("Desk Items", 2, desk.root->transform());
    customer = TestSupport::NewCustomer("Customer", Engine::Vector3(0, 0, -0.5f));
    hands = TestSupport::BuildCharacterItemHolder("Hands", 2, customer->transform());
    customer->itemsHolder = hands;
    TestSupport::SendTo(*customer, desk.slots[0].get());
    Step(2);
  }

  template <class T>
  Engine::Ptr<T> NewStep(const std::string& name) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(desk.root->transform(), false);
    auto step = go->template AddComponent<T>();
    // startedAt is read when the step completes, not when the handler is added, so NewStep may
    // come long before Run. The handler captures the fixture, which must therefore outlive the
    // completion.
    step->OnCompleteInteraction.Add([this](Core::Interactable::InteractionBehavior::InteractionBehaviorBase*) {
      completedAt.push_back(Engine::Time::timeAsDouble() - startedAt);
    });
    return step;
  }
  void Run(Core::Interactable::InteractionBehavior::InteractionBehaviorBase& step) {
    step.Init();
    step.SetContext(Core::Interactable::InteractionBehavior::InteractionBehaviorContext(customer.get()));
    // Taken before the call because a step can complete inside DoNeedInteraction; such a
    // completion must be measured from this start, not from an earlier one.
    startedAt = Engine::Time::timeAsDouble();
    step.DoNeedInteraction();
  }

  ItemData soda, bun;
  TestSupport::PlaceParts desk;
  Engine::Ptr<Core::InteractableItems::ItemHolder> holder;
  Engine::Ptr<Core::Characters::Actors::Actor> customer;
  Engine::Ptr<Core::Characters::CharacterItemHolder> hands;
  double startedAt = 0.0;
  std::vector<double> completedAt;
};

}  // namespace StepKit
