#include <gtest/gtest.h>

#include "content/Customers.h"
#include "content/PlayerContent.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Characters::Actors::Actor;
using Engine::Vector3;

// The street as the city builds it: paving 10 x 60 (top at y = 0) between two kerbs.
class CustomerContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    static bool registered = false;
    if (!registered) Content::RegisterCustomerTemplates();
    registered = true;
    auto ground = Engine::GameObject::Create("StreetGround");
    auto paving = ground->AddComponent<Engine::BoxCollider>();
    paving->SetSize(Vector3(10, 1, 60));
    paving->SetCenter(Vector3(0, -0.5f, 0));
    std::vector<Engine::GameObject*> walkable = {ground.get()};
    for (float side : {-1.0f, 1.0f}) {
      auto kerb = Engine::GameObject::Create("Kerb");
      kerb->transform()->SetPosition(Vector3(side * 5.5f, 1, 0));
      kerb->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1, 2, 60));
      walkable.push_back(kerb.get());
      kerbs.push_back(kerb);
    }
    Content::BuildStreetNavMesh(walkable);
    locator.Init();
    Content::FillAllSkinsData(skins);
    locator.Register(&skins);
    skins.OnServiceCreated();
  }
  Infrastructure::Services::ServiceLocator locator;
  AllSkinsData skins;
  std::vector<Engine::Ptr<Engine::GameObject>> kerbs;
};

TEST_F(CustomerContentTest, TheStreetMeshRunsItsLengthBetweenTheKerbs) {
  Engine::NavMeshPath path;
  ASSERT_TRUE(Engine::NavMesh::CalculatePath(Vector3(0, 0, -25), Vector3(2, 0, 25), Engine::NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
  Engine::NavMeshHit hit;
  EXPECT_TRUE(Engine::NavMesh::SamplePosition(Vector3(3, 0, 10), hit, 0.5f, Engine::NavMesh::AllAreas));
  EXPECT_FALSE(Engine::NavMesh::SamplePosition(Vector3(8, 0, 10), hit, 0.5f, Engine::NavMesh::AllAreas))
      << "beyond the kerb";
  EXPECT_EQ(kerbs[0]->transform()->position(), Vector3(-5.5f, 1, 0)) << "kept in place under the surface";
}

TEST_F(CustomerContentTest, EveryCustomerPresetDressesEveryHolderKind) {
  const auto& presets = Content::ActorsPresets().actorsPresets;
  ASSERT_GE(presets.size(), 3u);
  int males = 0;
  for (const auto& preset : presets) {
    SCOPED_TRACE(preset->uniqueID);
    EXPECT_EQ(skins.GetSkinData(*preset).skinPartsTable.size(), 5u);
    males += preset->characterType == PersonType::Male;
  }
  EXPECT_GT(males, 0);
  EXPECT_LT(males, static_cast<int>(presets.size()));
}

// The real template from a spawner: dressed, on the mesh, and walking to a slot it enters.
TEST_F(CustomerContentTest, ASpawnedCustomerIsDressedAndWalksTheStreetIntoItsSlot) {
  auto spawnerGo = Engine::GameObject::Create("Spawner");
  auto point = Engine::GameObject::Create("Point");
  point->transform()->SetPosition(Vector3(0, 0, -20));
  auto spawner = spawnerGo->AddComponent<Core::Spawners::ActorSpawner>();
  spawner->spawnPoints = {point->transform()};
  spawner->actorsPresetsData = &Content::ActorsPresets();
  spawner->actorTemplate = Content::CustomerTemplate();
  spawner->ManualAwake();
  auto actor = spawner->Spawn();
  ASSERT_TRUE(actor);
  ASSERT_TRUE(actor->Mover() && actor->Mover()->navMeshAgent);
  ASSERT_TRUE(actor->AnimatorController() && actor->AnimatorController()->animator);
  ASSERT_TRUE(actor->Interactor() && actor->ItemsHolder() && actor->IkController() && actor->Visual());
  EXPECT_EQ(actor->ItemsHolder()->slots.size(), 2u);
  int shown = 0;
  for (const auto& holder : actor->Visual()->skinPartHolders) shown += holder->gameObject()->activeSelf();
  EXPECT_EQ(shown, 5) << "every holder kind is dressed";

  auto slotGo = Engine::GameObject::Create("Slot");
  slotGo->transform()->SetPosition(Vector3(3, 0, 15));
  auto slot = slotGo->AddComponent<Core::Interactions::ActorSlot>();
  bool entered = false;
  slot->OnActorEnter.Add([&](Actor*) { entered = true; });
  actor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
  EXPECT_TRUE(RunUntil([&] { return entered; }, 20.0));
  EXPECT_LT(Engine::Distance(actor->transform()->position(), slot->transform()->position()), 0.15f);
}

}  // namespace
