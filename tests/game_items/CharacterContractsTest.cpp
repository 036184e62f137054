// What places, areas and holders see of customers and of the hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IInteractionSpeedStatValue.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "test_support/WorldFixture.h"

using namespace Core::Characters;
using Core::Characters::Player::Hero;
using Core::Characters::Actors::Actor;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::ItemSlot;

namespace {

class Stats : public Engine::DataAsset, public IIncomeMultiplierStatValue {
 public:
  float IncomeMultiplier() const override { return 1.5f; }
};

class StubMoveController : public Engine::Behaviour, public IMoveController {
 public:
  bool moving = false;
  bool enabled = true;
  bool IsMoving() const override { return moving; }
  bool IsEnabled() const override { return enabled; }
  void SetIsEnabled(bool value) override { enabled = value; }
  float MoveSpeed() const override { return 1.0f; }
  float GetRelativeSpeed() const override { return moving ? 1.0f : 0.0f; }
  float GetSpeed() const override { return moving ? 1.0f : 0.0f; }
  void Move(const Engine::Vector2&) override {}
};

class CharacterContractsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    cup.type = static_cast<ItemType>(100);
    cup.itemTemplate = Engine::Template("contracts_cup", [](Engine::GameObject& root) {
      root.AddComponent<Item>();
      root.AddComponent<Core::InteractableItems::Items::Item_DespawnableBehavior>();
    });
    customerTemplate = Engine::Template("contracts_customer", [](Engine::GameObject& root) {
      root.AddComponent<Actors::ActorMover>()->moveSpeed = 1000.0f;
      root.AddComponent<Actors::ActorTaskManager>();
      auto hands = Engine::GameObject::Create("Hands");
      hands->transform()->SetParent(root.transform(), false);
      auto holder = hands->AddComponent<CharacterItemHolder>();
      auto cell = Engine::GameObject::Create("cell");
      cell->transform()->SetParent(hands->transform(), false);
      holder->slots.push_back(cell->AddComponent<ItemSlot>());
      root.AddComponent<Actor>();
    });
  }
  Engine::Ptr<Item> Cup() {
    auto item = Engine::Pool::Spawn<Item>(cup.itemTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
    item->SetItemData(&cup);
    item->SetType(cup.type);
    item->Init();
    return item;
  }
  static void AddCarried(IItemHolderOwner& owner, Item* item) { owner.ItemsHolder()->AddItem(item); }

  ItemData cup;
  Engine::Template customerTemplate;
};

TEST_F(CharacterContractsTest, CustomerIsAClientThatMovesWithItsMoverAndHasNoStatsUnlessGiven) {
  auto actor = Engine::Pool::Spawn<Actor>(customerTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
  ASSERT_TRUE(actor);
  IInteractableObject& seen = *actor;
  EXPECT_EQ(seen.Type(), CharacterType::Client);
  EXPECT_EQ(seen.SceneObject(), actor->gameObject());
  EXPECT_EQ(actor->ItemsHolder(), actor->gameObject()->GetComponentInChildren<CharacterItemHolder>().get());

  EXPECT_FALSE(actor->IsMoving());
  auto target = Engine::GameObject::Create("Target");
  target->transform()->SetPosition(Engine::Vector3(50, 0, 0));
  actor->Mover()->moveSpeed = 10.0f;
  actor->Mover()->MoveToTarget(target->transform(), false, nullptr, false);
  EXPECT_TRUE(actor->IsMoving());

  IIncomeMultiplierStatValue* income = nullptr;
  EXPECT_FALSE(actor->TryGetStats(income));
  auto stats = std::make_unique<Stats>();
  actor->actorStats = stats.get();
  ASSERT_TRUE(actor->TryGetStats(income));
  EXPECT_FLOAT_EQ(income->IncomeMultiplier(), 1.5f);
  IInteractionSpeedStatValue* speed = nullptr;
  EXPECT_FALSE(actor->TryGetStats(speed)) << "a stat view the stats do not provide";
}

TEST_F(CharacterContractsTest, DespawnedCustomerDropsWhatItCarriedBeforeTheDespawnIsAnnounced) {
  auto actor = Engine::Pool::Spawn<Actor>(customerTemplate, Engine::Vector3(0.0f), Engine::Quat::identity);
  auto item = Cup();
  AddCarried(*actor, item.get());
  EXPECT_FALSE(item->lastItemOwner) << "nobody initialised a customer's holder, so it has no owner";
  std::vector<std::string> events;
  actor->OnDespawn.Add([&](Actor*) {
    events.push_back(std::string("despawn, carried item ") + (Engine::Pool::IsSpawned(item->gameObject()) ? "kept" : "gone"));
  });
  auto onStatic = Actor::OnDespawn_static.Add([&](Actor*) { events.push_back("static"); });
  actor->TaskManager()->SetDespawnTask();
  Actor::OnDespawn_static.Remove(onStatic);
  EXPECT_EQ(events, (std::vector<std::string>{"despawn, carried item gone", "static"}));
  EXPECT_TRUE(actor->ItemsHolder()->IsEmpty());
}

TEST_F(CharacterContractsTest, HeroMovesWithItsCurrentControllerAndOwnsItsStack) {
  auto go = Engine::GameObject::Create("Hero");
  auto controller = go->AddComponent<StubMoveController>();
  auto hands = Engine::GameObject::Create("Hands");
  hands->transform()->SetParent(go->transform(), false);
  auto holder = hands->AddComponent<CharacterItemHolder>();
  auto cell = Engine::GameObject::Create("cell");
  cell->transform()->SetParent(hands->transform(), false);
  holder->slots.push_back(cell->AddComponent<ItemSlot>());
  auto hero = go->AddComponent<Hero>();

  IMovableObject& movable = *hero;
  EXPECT_FALSE(movable.IsMoving());
  controller->moving = true;
  EXPECT_TRUE(movable.IsMoving());
  auto vehicle = Engine::GameObject::Create("Cart")->AddComponent<StubMoveController>();
  hero->SetCurrentMoveController(vehicle.get());
  EXPECT_FALSE(movable.IsMoving()) << "riding: the vehicle's controller answers";
  hero->SetCurrentMoveController(hero->DefaultMoveController());

  IIncomeMultiplierStatValue* income = nullptr;
  EXPECT_FALSE(hero->TryGetStats(income)) << "no stats before they have loaded";

  holder->Init(hero.get());
  EXPECT_EQ(holder->characterType, CharacterType::Player);
  auto item = Cup();
  AddCarried(*hero, item.get());
  EXPECT_EQ(item->lastItemOwner.get(), static_cast<IInteractableObject*>(hero.get()));
}

}  // namespace
