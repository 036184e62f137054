#pragma once
// Small scenes for the jewelry store's machines: the store's item kinds with pooled templates (the
// ingot with a tong that hides while it is used), one-recipe machines built inactive so a test sets
// their fields before they wake, loose parts and effects, and a turn meter for spinning parts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/InteractableItems/Item_UsableBehaviorPart.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

namespace JewelryTests {

using namespace Core::InteractableItems;
using namespace Core::InteractableItems::Items;
using Core::Interactable::Recept_ProduceMachine;
using Engine::Vector3;

template <class TMachine>
struct Machine {
  Engine::Ptr<TMachine> machine;
  Engine::Ptr<ItemHolder> input, output;

  TMachine* operator->() const { return machine.get(); }
  int Products(const ItemData& kind) const { return output->GetItemCount(kind.type); }
};

class JewelryTest : public TestSupport::WorldTest {
 protected:
  ItemData ore, ingot, blank, ring;

  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    Engine::Random::InitState(7);
    TestSupport::DefineItemKind(ore, {.type = ItemType::JS_SilverOre, .key = "js_ore"});
    TestSupport::DefineItemKind(blank, {.type = ItemType::JS_SilverBlank, .key = "js_blank"});
    TestSupport::DefineItemKind(ring, {.type = ItemType::JS_Ring, .key = "js_ring"});
    ingot.type = ItemType::JS_HotlgnotWithTong;
    ingot.itemTemplate = Engine::Template("js_ingot", [](Engine::GameObject& root) {
      root.AddComponent<Item>()->SetType(ItemType::JS_HotlgnotWithTong);
      root.AddComponent<Item_DespawnableBehavior>();
      auto tong = Engine::GameObject::Create("tong");
      tong->transform()->SetParent(root.transform(), false);
      root.AddComponent<Item_UsableBehaviorPart>()->hideOnUse = {tong->transform()};
    });
  }

  // A machine turning `in` into `count` of `out`; `configure` runs before it wakes.
  template <class TMachine>
  Machine<TMachine> MakeMachine(const std::string& name, ItemData& in, ItemData& out, int count, int inputSlots,
                                int outputSlots, const std::function<void(TMachine&)>& configure = {}) {
    Machine<TMachine> m;
    m.input = TestSupport::BuildItemHolder(name + "_in", inputSlots);
    m.output = TestSupport::BuildItemHolder(name + "_out", outputSlots);
    auto go = Engine::GameObject::Create(name);
    go->SetActive(false);
    m.machine = go->AddComponent<TMachine>();
    m.machine->output_ItemSpawner = TestSupport::BuildSpawner(m.output);
    m.machine->inputs = {{m.input, &in}};
    auto recept = std::make_shared<Recept_ProduceMachine::ProduceMachineRecept>();
    recept->receptInput = {{&in, 1}};
    recept->receptOutput = {{&out, count}};
    m.machine->possibleRecepts = {recept};
    if (configure) configure(*m.machine);
    go->SetActive(true);
    return m;
  }

  static Engine::Ptr<Engine::Transform> Part(const std::string& name) { return Engine::GameObject::Create(name)->transform(); }
  static Engine::Ptr<Engine::ParticleSystem> Effect(const std::string& name) {
    auto effect = Part(name)->gameObject()->AddComponent<Engine::ParticleSystem>();
    effect->main.playOnAwake = false;
    effect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return effect;
  }
};

// Follows how far a part has turned about one local axis, whole turns included, by watching where
// a perpendicular direction points after every frame.
class TurnMeter {
 public:
  TurnMeter(const Engine::Transform& part, Vector3 axis) : part_(part), axis_(axis) { last_ = Angle(); }
  void Sample() {
    const float now = Angle();
    float delta = now - last_;
    while (delta > 180.0f) delta -= 360.0f;
    while (delta < -180.0f) delta += 360.0f;
    degrees_ += delta;
    last_ = now;
  }
  float Degrees() const { return degrees_; }

 private:
  float Angle() const {
    // About x the direction is up, about z it is right; the angle is read in that plane.
    const bool aboutX = axis_.x != 0.0f;
    const Vector3 v = part_.localRotation() * (aboutX ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f));
    const float a = aboutX ? std::atan2(v.z, v.y) : std::atan2(v.y, v.x);
    return a * 57.29578f;
  }

  const Engine::Transform& part_;
  Vector3 axis_;
  float last_ = 0.0f;
  float degrees_ = 0.0f;
};

}  // namespace JewelryTests
