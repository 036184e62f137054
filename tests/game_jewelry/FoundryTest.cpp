/*
 * Runs foundries that melt ore into ingots while sharing one looping pulse tween through their
 * group. The group's shared collection holds the pulse under a fixed key with a count of users,
 * and the tests read both the count and the tween's time scale. A sole user warms the pulse from
 * rest to full speed and cools it down again, and the last one to let go kills it. The checks fall
 * at set moments of the cycle, so they depend on the durations given in MakeFoundry.
 */
#include <gtest/gtest.h>

#include <string>

#include "JewelryFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/ProduceMachineGroup.h"
#include "game/Core/Locations/JS_Jewelry/JS_Foundry_ProduceMachine.h"

namespace JewelryTests {
namespace {

using Core::Interactable::GroupProduceMachineLifecycle;
using Core::Interactable::ProduceMachineGroup;
using Core::Locations::JS_Jewelry::JS_Foundry_ProduceMachine;
using Foundry = Machine<JS_Foundry_ProduceMachine>;

const std::string kPulse = JS_Foundry_ProduceMachine::SHAKE_TWEEN;

// Button 0.1 s; melting 0.2 + 0.2 + 0.5 + 0.2 s with the pulse warming over 0.5 s; cooling 0.5 s.
// The inputs shrink away over 0.5 s meanwhile.
class FoundryTest : public JewelryTest {
 protected:
  Foundry MakeFoundry(const std::string& name) {
    // The name prefixes every part and effect, which keeps two foundries in one test apart. The
    // Group lifecycle leaves the start to the ProduceMachineGroup, so a foundry needs MakeGroup
    // before ore is dropped.
    return MakeMachine<JS_Foundry_ProduceMachine>(name, ore, ingot, 1, 1, 1, [&](JS_Foundry_ProduceMachine& f) {
      f.lifecycle = GroupProduceMachineLifecycle::Group;
      f.body = Part(name + "_body");
      f.button = Part(name + "_button");
      f.lava = Part(name + "_lava");
      f.lava->SetLocalScale(Vector3(0.0f));
      f.laser = Part(name + "_laser")->gameObject()->AddComponent<Engine::MeshRenderer>();
      f.laser->SetSharedMaterial(std::make_shared<Engine::Rendering::Material>());
      f.laser->material()->SetColor(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
      f.steamEffect = Effect(name + "_steam");
      f.lavaBoiling = Effect(name + "_boiling");
      f.lavaSteam = Effect(name + "_lavaSteam");
      f.hideLavaVFX = Effect(name + "_hide");
      f.warmTime = 0.5f;
      f.coolingTime = 0.5f;
      f.shakeStrength = Vector3(0.2f);
      f.shakeDuration = 0.1f;
      f.pressOffset = 0.05f;
      f.pressDuration = 0.1f;
      f.offset = 0.5f;
      f.offsetDurationIn = 0.2f;
      f.offsetDurationOut = 0.2f;
      f.fillDuration = 0.5f;
    });
  }
  Engine::Ptr<ProduceMachineGroup> MakeGroup(const std::vector<Foundry>& members) {
    auto go = Engine::GameObject::Create("foundries");
    go->SetActive(false);
    auto g = go->AddComponent<ProduceMachineGroup>();
    for (const auto& m : members) g->produceMachines.push_back(m->gameObject());
    go->SetActive(true);
    return g;
  }
  // Zero covers both an entry without users and no entry at all, so it can be asked before the
  // first use and after the last.
  static int Users(const ProduceMachineGroup& g) {
    auto it = g.sharedTweens->collection.find(kPulse);
    return it == g.sharedTweens->collection.end() ? 0 : it->second.Count;
  }
  // Throws when no foundry has made the pulse yet. Tests fetch the handle while a user holds it
  // and keep their copy, which can still be asked whether the tween is active after the entry is
  // released.
  static Engine::Tweening::Tween Pulse(const ProduceMachineGroup& g) { return g.sharedTweens->collection.at(kPulse).Value; }
};

TEST_F(FoundryTest, WarmsThePulseMeltsCoolsDownAndPutsTheIngotOut) {
  auto f = MakeFoundry("f");
  auto g = MakeGroup({f});
  TestSupport::DropItem(*f.input, ore);
  ASSERT_TRUE(f->isBusy) << "the group started it";
  // The button takes 0.1 s, so at 0.12 s the foundry has just become a user of the pulse.
  Advance(0.12);
  ASSERT_EQ(Users(*g), 1);
  auto pulse = Pulse(*g);
  EXPECT_TRUE(f->steamEffect->isPlaying());
  Advance(0.25);
  // Warming runs from 0.1 to 0.6 s. At 0.37 s it stands at 0.27 / 0.5 = 0.54, inside the
  // tolerance.
  EXPECT_NEAR(pulse.TimeScale(), 0.5f, 0.06f) << "half-way through warming";
  Advance(0.3);
  EXPECT_EQ(pulse.TimeScale(), 1.0f);
  EXPECT_NEAR(f->laser->material()->mainTextureOffset().x, 0.5f, 1e-4f);
  EXPECT_TRUE(f->lavaSteam->isPlaying());
  EXPECT_EQ(f.Products(ingot), 0);

  // Melting ends at 1.2 s; cooling takes the pulse back to rest by 1.7 s.
  Advance(0.78);
  EXPECT_FALSE(f->steamEffect->isEmitting());
  // At 1.45 s half of the cooling from 1.2 to 1.7 s is done, so the speed is back down to about
  // 0.5.
  EXPECT_NEAR(pulse.TimeScale(), 0.5f, 0.08f);
  ASSERT_TRUE(RunUntil([&] { return f.Products(ingot) == 1; }, 0.4));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 1.7, 0.05);
  EXPECT_EQ(Users(*g), 0);
  EXPECT_FALSE(pulse.IsActive()) << "the last user kills the pulse";
  EXPECT_EQ(f->body->localScale(), Vector3(1.0f));
  EXPECT_EQ(f->lava->localScale(), Vector3(0.0f));
  EXPECT_EQ(f->laser->material()->mainTextureOffset(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(f->laser->material()->color().a, 1.0f);
  EXPECT_TRUE(f->hideLavaVFX->isPlaying());
  EXPECT_FALSE(f->lavaBoiling->isEmitting());
  EXPECT_FALSE(f->isBusy);
}

TEST_F(FoundryTest, TwoFoundriesShareOnePulseThatOnlyASoleUserDrives) {
  auto a = MakeFoundry("a");
  auto b = MakeFoundry("b");
  auto g = MakeGroup({a, b});
  TestSupport::DropItem(*a.input, ore);
  Advance(0.7);
  auto pulse = Pulse(*g);
  ASSERT_EQ(pulse.TimeScale(), 1.0f);
  TestSupport::DropItem(*b.input, ore);
  ASSERT_TRUE(b->isBusy) << "the group starts the free member";
  // Past b's own button press of 0.1 s, so b has joined the pulse that a had already warmed.
  Advance(0.15);
  EXPECT_EQ(Users(*g), 2);
  EXPECT_EQ(Pulse(*g), pulse) << "made once";
  EXPECT_FALSE(b->steamEffect->isPlaying()) << "a second user leaves the steam alone";

  // a ends while b still holds the pulse: no cooling, no steam stop, no body reset, no kill.
  ASSERT_TRUE(RunUntil([&] { return a.Products(ingot) == 1; }, 2.0));
  EXPECT_TRUE(a->steamEffect->isEmitting());
  EXPECT_EQ(pulse.TimeScale(), 1.0f);
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_EQ(Users(*g), 1);

  // b, now alone, cools the pulse down and kills it.
  const double bEndsAfter = 0.7 + 1.7 - Engine::Time::timeAsDouble();
  ASSERT_TRUE(RunUntil([&] { return b.Products(ingot) == 1; }, bEndsAfter + 0.1));
  EXPECT_EQ(Users(*g), 0);
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_EQ(b->body->localScale(), Vector3(1.0f));
}

TEST_F(FoundryTest, ADestroyedFoundryStopsDrivingThePulseAndLetsGoOfIt) {
  auto f = MakeFoundry("f");
  auto g = MakeGroup({f});
  TestSupport::DropItem(*f.input, ore);
  // A fifth of the way into warming, (0.2 - 0.1) / 0.5, so the foundry is destroyed while it is
  // still changing the pulse's speed.
  Advance(0.2);
  auto pulse = Pulse(*g);
  const float speed = pulse.TimeScale();
  ASSERT_GT(speed, 0.0f);
  ASSERT_LT(speed, 1.0f);
  Engine::Object::Destroy(f->gameObject());
  Advance(1.0);
  EXPECT_EQ(Users(*g), 0);
  EXPECT_FALSE(pulse.IsActive()) << "nobody is left to stop it";
  EXPECT_EQ(f.Products(ingot), 0);
}

}  // namespace
}  // namespace JewelryTests
