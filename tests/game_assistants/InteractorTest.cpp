// The assistants that stand where they are needed: the interactor's first-come order and its
// completions, and the registry assistant that turns into an obstacle at its post.
#include <gtest/gtest.h>

#include "AssistantsFixture.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Characters/Assistants/AssistantInteractorBehavior.h"
#include "game/Core/Characters/Assistants/AssistantRegistryBehavior.h"

namespace AssistantTests {
namespace {

using Core::Characters::Assistants::AssistantInteractorBehavior;
using Core::Characters::Assistants::AssistantRegistryBehavior;
using Task = AssistantInteractorBehavior::InteractionAssistantTask;

class InteractorTest : public AssistantsFixture {
 protected:
  void SetUp() override {
    AssistantsFixture::SetUp();
    assistant = MakeAssistant<AssistantInteractorBehavior>(0.0f);
    interactor = &BehaviorOf<AssistantInteractorBehavior>(*assistant);
    a = MakePlace("A", 3.0f);
    b = MakePlace("B", 6.0f);
    c = MakePlace("C", -4.0f);
    Start(*assistant, {a.get(), b.get(), c.get()});
  }
  static void Need(Place& place) { place.need.Invoke(Task(&place)); }
  // Each completion is a record of its own, equal to the one that began the need.
  static void Done(Place& place) { place.done.Invoke(Task(&place)); }
  Core::Interactions::INeedInteraction* Current() const {
    return interactor->currentTarget ? interactor->currentTarget->needPlace.get() : nullptr;
  }

  Ptr<Assistant> assistant;
  AssistantInteractorBehavior* interactor = nullptr;
  Ptr<Place> a, b, c;
};

TEST_F(InteractorTest, NeedsAreServedFirstComeFirstServedAndAnotherPlacesCompletionOnlyLeavesTheQueue) {
  EXPECT_EQ(assistant->ItemsHolder()->InputItemsFilter(), std::vector<ItemType>{ItemType::None}) << "it never takes an item";
  Need(*a);
  Need(*b);
  Need(*c);
  EXPECT_EQ(Current(), a.get()) << "a need while busy only queues";
  ASSERT_TRUE(ArrivesAt(*assistant, 3.0f));

  Done(*b);
  EXPECT_EQ(Current(), a.get());
  EXPECT_EQ(interactor->needInteractionPlaces.size(), 2u);
  Advance(1.0);
  EXPECT_NEAR(X(*assistant), 3.0f, 0.15f) << "it stays at A";

  Done(*a);
  EXPECT_EQ(Current(), c.get());
  EXPECT_TRUE(ArrivesAt(*assistant, -4.0f));
  Done(*c);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_TRUE(ArrivesAt(*assistant, 0.0f)) << "home with nothing to do";
}

TEST_F(InteractorTest, ACompletionThatMatchesNothingStillRestartsAnIdleInteractor) {
  assistant->transform()->SetPosition(Vector3(8.0f, 0.0f, 0.0f));
  Done(*b);
  EXPECT_TRUE(interactor->needInteractionPlaces.empty());
  EXPECT_TRUE(ArrivesAt(*assistant, 0.0f)) << "the restart sends it home";
}

TEST_F(InteractorTest, ARegistryAssistantBecomesAStaticObstacleAtItsPost) {
  auto registry = MakeAssistant<AssistantRegistryBehavior>(0.0f);
  auto& behavior = BehaviorOf<AssistantRegistryBehavior>(*registry);
  auto body = Engine::GameObject::Create("Body");
  body->transform()->SetParent(registry->transform(), false);
  behavior.assistantCollider = body->AddComponent<Engine::BoxCollider>();
  body->SetActive(false);
  auto obstacle = registry->gameObject()->AddComponent<Engine::NavMeshObstacle>();
  obstacle->SetEnabled(false);
  auto post = MakePlace("Post", 5.0f);
  Start(*registry, {post.get(), a.get()});

  EXPECT_TRUE(registry->Mover()->IsNavMeshAgentEnabled());
  ASSERT_TRUE(ArrivesAt(*registry, 5.0f));
  ASSERT_TRUE(RunUntil([&] { return !registry->Mover()->IsNavMeshAgentEnabled(); }, 0.5));
  EXPECT_TRUE(body->activeSelf());
  EXPECT_TRUE(obstacle->enabled());
  Advance(2.0);
  EXPECT_NEAR(X(*registry), 5.0f, 0.15f);
}

}  // namespace
}  // namespace AssistantTests
