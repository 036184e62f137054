/*
 * Shared base for the income tests. IncomeTest brings the registry up as the current service and
 * builds a small Bill template; its helpers then place pooled bills and collectors in the world.
 * Collector plays a character through both interfaces and notes down each pickup handed to it, so
 * a test can compare type, value and place afterwards.
 */
#pragma once
// A world with the money registry registered, and collectors that record what they were handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Income/ResourceItem.h"
#include "test_support/WorldFixture.h"

namespace IncomeTests {

using Core::Characters::CharacterType;
using Engine::Ptr;
using Engine::Vector3;
using Infrastructure::Currencies::CurrencyType;

struct Collected {
  CurrencyType type;
  uint64_t value;
  std::string place;
};

class Collector : public Engine::Behaviour,
                  public Core::Characters::IInteractableObject,
                  public Core::Characters::ICanResourceCollect {
 public:
  CharacterType kind = CharacterType::Player;
  std::vector<Collected> collected;
  OnResourcePickupedDelegate onCollected;

  CharacterType Type() const override { return kind; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  OnResourcePickupedDelegate& OnResourceCollectedEvent() override { return onCollected; }
  void HandleCollect(Core::Income::ResourceItem*, CurrencyType type, uint64_t value, const std::string& place) override {
    collected.push_back({type, value, place});
  }
};

class IncomeTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    registry.OnServiceCreated();
    bill = Engine::Template("Bill", [](Engine::GameObject& go) {
      auto item = go.AddComponent<Core::Income::ResourceItem>();
      item->type = CurrencyType::BlueMoney;
    });
  }

  // The bill comes from the pool but is not entered in the registry; a test that queries the
  // registry adds it by hand. Writing the value at every spawn keeps a reused bill from showing an
  // earlier amount.
  Ptr<Core::Income::ResourceItem> Item(Vector3 at, uint64_t value = 10) {
    auto item = Engine::Pool::Spawn<Core::Income::ResourceItem>(bill, at, Engine::Quat::identity);
    item->value = value;
    return item;
  }
  Ptr<Collector> MakeCollector(Vector3 at, CharacterType kind = CharacterType::Player) {
    auto go = Engine::GameObject::Create("Collector");
    go->transform()->SetPosition(at);
    auto c = go->AddComponent<Collector>();
    // Assigned after AddComponent returns, so code that runs while the component is being added
    // sees the default Player.
    c->kind = kind;
    return c;
  }

  Core::Income::LocationResourceHelper registry;
  Engine::Template bill;
};

}  // namespace IncomeTests
