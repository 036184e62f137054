// The assistant character: its stats before and after they load, its walk's speed once they have,
// and the carry pose, which a tool in the hand does not bring.
#include <gtest/gtest.h>

#include <memory>

#include "AssistantsFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/anim/Animator.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "game/Core/Characters/Stats/IMoveSpeedStatValue.h"
#include "game/Core/InteractableItems/Tools/Tool.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/AssistantStatsHolder.h"

namespace AssistantTests {
namespace {

class AssistantTest : public AssistantsFixture {};

TEST_F(AssistantTest, AToolInTheHandBringsNoCarryPoseAndAnOrdinaryItemDoesUntilTheLastOneLeaves) {
  auto assistant = MakeAssistant<Core::Characters::Assistants::AssistantBehavior>(0.0f);
  auto model = Engine::GameObject::Create("Model");
  model->transform()->SetParent(assistant->transform(), false);
  auto animator = model->AddComponent<Engine::Animator>();
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->parameters.push_back({"IsCarrying", Engine::AnimatorControllerParameterType::Bool, 0.0f, 0, false});
  controller->AddLayer("Base Layer").AddState("Idle", 1.0f, true);
  animator->SetRuntimeAnimatorController(controller);
  assistant->animator = assistant->gameObject()->AddComponent<Core::Characters::Actors::CharacterAnimatorController>();

  auto toolGo = Engine::GameObject::Create("Wrench");
  auto tool = toolGo->AddComponent<Core::InteractableItems::Tools::Tool>();
  tool->SetType(kB);
  Put(*assistant->ItemsHolder(), *tool);
  EXPECT_FALSE(animator->GetBool("IsCarrying")) << "a tool is no load";
  assistant->ItemsHolder()->RemoveItem(tool.get());

  auto box = MakeItem(kA);
  Put(*assistant->ItemsHolder(), *box);
  EXPECT_TRUE(animator->GetBool("IsCarrying"));
  assistant->ItemsHolder()->RemoveItem(box.get());
  EXPECT_FALSE(animator->GetBool("IsCarrying"));
}

TEST_F(AssistantTest, UntilItsStatsAreLoadedItOffersNoStatAndThenTheKindsStats) {
  auto assistant = MakeAssistant<Core::Characters::Assistants::AssistantBehavior>(0.0f);
  const Core::Characters::IMoveSpeedStatValue* speed = nullptr;
  EXPECT_FALSE(assistant->TryGetStats(speed));
  auto stats = std::make_shared<Core::StatsSystem::Stats::StatsHolders::AssistantStatsHolder>();
  assistant->assistantStats = stats.get();
  ASSERT_TRUE(assistant->TryGetStats(speed));
  EXPECT_FLOAT_EQ(speed->MoveSpeed(), 1.0f);
}

// The kind's stats load after the assistant is set up; once they are there its walk takes their
// move speed on top of the kind's multiplier.
TEST_F(AssistantTest, ItsStatsMoveSpeedAppliesOnceTheyHaveLoaded) {
  Engine::Assets::AssetRegistry::RegisterDataAsset<Core::StatsSystem::Stats::StatsHolders::AssistantStatsHolder>(
      "T/FastAssistantStats", [](auto& stats) { stats.defaultMoveSpeed = 1.2f; });
  AssistantData data;
  data.speedMultiplier = 1.3f;
  data.assistantStatsReference =
      Engine::Assets::AssetReferenceT<Core::StatsSystem::Stats::StatsHolders::AssistantStatsHolder>("T/FastAssistantStats");
  auto assistant = MakeAssistant<Core::Characters::Assistants::AssistantBehavior>(0.0f);
  assistant->Init({}, {}, {}, spot.get(), data);
  auto* mover = assistant->Mover();
  const float unmodified = mover->CurrentSpeed();
  ASSERT_TRUE(RunUntil([&] { return assistant->assistantStats != nullptr; }, 2.0));
  EXPECT_FLOAT_EQ(mover->CurrentSpeed(), unmodified * 1.2f);
  EXPECT_FLOAT_EQ(mover->lastSpeedMultiplier, 1.3f);
}

}  // namespace
}  // namespace AssistantTests
