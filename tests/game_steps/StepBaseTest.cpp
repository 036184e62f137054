/*
 * Checks the flags and events of a bare interaction step: need, start, completion and reset. The
 * fixture hooks both step events to a list of strings, each recording the flags at the moment the
 * event was raised, so comparing that list proves the order of flag changes and events. The
 * remaining tests cover the two things a step works with, the customer handed over through a
 * context and the place found among its parents by Init.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "StepKit.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::Interactable::InteractablePlace;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::Interactable::InteractionBehavior::InteractionBehaviorContext;

namespace {

using StepKit::Figure;

class StepBaseTest : public TestSupport::WorldTest {
 protected:
  // Without a parent the step is a root object, so nothing lies above it in the hierarchy. The
  // handlers write into the fixture's list.
  Ptr<InteractionBehaviorBase> NewStep(Transform* parent = nullptr) {
    auto go = GameObject::Create("Step");
    if (parent) go->transform()->SetParent(parent, false);
    auto step = go->AddComponent<InteractionBehaviorBase>();
    step->OnStartInteraction.Add([this, s = step.get()](InteractionBehaviorBase* from) {
      events.push_back(std::string("start active=") + (from->InteractionActive() ? "1" : "0"));
      EXPECT_EQ(from, s);
    });
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase* from) {
      events.push_back(std::string("complete done=") + (from->IsComplete() ? "1" : "0") +
                       " active=" + (from->InteractionActive() ? "1" : "0"));
    });
    return step;
  }
  std::vector<std::string> events;
};

TEST_F(StepBaseTest, FlagsChangeBeforeEventsAndRunsRepeat) {
  auto step = NewStep();
  // The need raises the start event; StartInteraction adds no entry of its own, which is why the
  // expected list holds one start per need.
  step->DoNeedInteraction();
  step->StartInteraction();
  EXPECT_TRUE(step->InteractionProceed());
  step->CompleteInteraction();
  EXPECT_FALSE(step->InteractionProceed());
  step->DoNeedInteraction();  // a second run starts afresh
  EXPECT_FALSE(step->IsComplete());
  EXPECT_EQ(events, (std::vector<std::string>{"start active=1", "complete done=1 active=0", "start active=1"}));
}

TEST_F(StepBaseTest, QuietCompletionRaisesNothingAndResetClearsOnlyTheCompleteFlag) {
  auto step = NewStep();
  step->QuiteCompleteInteraction();
  EXPECT_TRUE(step->IsComplete());
  EXPECT_TRUE(events.empty());

  step->DoNeedInteraction();
  step->StartInteraction();
  step->CompleteImmediately();
  EXPECT_EQ(events.back(), "complete done=1 active=0");
  // After completion the active flag is already down, yet starting again raises the proceed flag.
  // ResetComplete must then clear the complete flag and leave proceed set.
  step->StartInteraction();  // does not look at the active flag
  step->ResetComplete();
  EXPECT_FALSE(step->IsComplete());
  EXPECT_TRUE(step->InteractionProceed());
  EXPECT_FALSE(step->InteractionActive());
}

// Both empty forms, the default context and one holding a null customer, must leave the earlier
// customer in place.
TEST_F(StepBaseTest, EmptyContextKeepsTheLastCustomer) {
  auto step = NewStep();
  auto customer = GameObject::Create("Customer")->AddComponent<Figure>();
  step->SetContext(InteractionBehaviorContext(customer.get()));
  step->SetContext(InteractionBehaviorContext());
  step->SetContext(InteractionBehaviorContext(nullptr));
  EXPECT_EQ(step->WorkActor(), static_cast<Core::Characters::ICharacter*>(customer.get()));

  Object::Destroy(customer->gameObject());
  Step();
  EXPECT_EQ(step->WorkActor(), nullptr);  // a destroyed customer reads as absent
}

// The chain is Outer, Inner, Steps, Step, with a place on the first two. Init has to skip the bare
// Steps object and stop at Inner; a step with no place above it ends up with null.
TEST_F(StepBaseTest, InitFindsTheNearestPlaceAbove) {
  auto outer = GameObject::Create("Outer");
  outer->AddComponent<InteractablePlace>();
  auto inner = GameObject::Create("Inner");
  inner->transform()->SetParent(outer->transform(), false);
  auto innerPlace = inner->AddComponent<InteractablePlace>();
  auto group = GameObject::Create("Steps");
  group->transform()->SetParent(inner->transform(), false);

  auto step = NewStep(group->transform());
  step->Init();
  EXPECT_EQ(step->WorkInteractablePlace(), innerPlace.get());

  auto machineStep = NewStep();
  machineStep->Init();
  EXPECT_EQ(machineStep->WorkInteractablePlace(), nullptr);
}

}  // namespace
