/*
 * Tests a collectable money item from first touch to its return to the pool: who may take it, what
 * the collector is credited with, how often the pulse and the sound come, and how the item moves
 * once taken or spent. Interact does its bookkeeping at once, so credit, event and pulse are
 * checked straight after the call, while the motions need Advance or RunUntil to move the clock.
 * The ranges for time, scale and push distance are set with equal ends, which turns most random
 * choices into known numbers. The spiral path is checked on its own, without an item or a clock.
 */
#include <cmath>
#include <functional>

#include "engine/devices/Haptics.h"
#include "game/Core/Income/WhirlpoolPullResourceItemAnimation.h"
#include "IncomeFixture.h"

namespace IncomeTests {
namespace {

using Core::Income::ResourceItem;

class ResourceItemTest : public IncomeTest {
 protected:
  // The service adds up every light impact since its last Clear, so a test either clears it first
  // or compares with an earlier count.
  size_t Pulses() { return world->System<Engine::HapticsService>().Count(Engine::HapticType::LightImpact); }
};

TEST_F(ResourceItemTest, OnlyAnAdmittedKindThatCanCollectTakesTheItemOnce) {
  struct Case {
    const char* name;
    CharacterType admitted, toucher;
    bool taken;
    size_t pulses;
  };
  // The third case joins two kinds with a bitwise or, so admission has to test for a shared bit
  // and not for equality. Its toucher is credited like a player but gives no pulse.
  const Case cases[] = {
      {"the player takes a player item", CharacterType::Player, CharacterType::Player, true, 1},
      {"an assistant cannot take a player item", CharacterType::Player, CharacterType::Assistant, false, 0},
      {"a manager takes a player-and-manager item, without a pulse",
       static_cast<CharacterType>(static_cast<int>(CharacterType::Player) | static_cast<int>(CharacterType::Manager)),
       CharacterType::Manager, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorded pulses outlast a pass of the loop and would otherwise be added to the next
    // case.
    world->System<Engine::HapticsService>().Clear();
    auto item = Item(Vector3(0.0f), 25);
    item->canCollectedTypes = c.admitted;
    auto who = MakeCollector(Vector3(2.0f, 0.0f, 0.0f), c.toucher);
    int raised = 0;
    item->OnCollected.Add([&](ResourceItem* i) {
      EXPECT_EQ(i, item.get());
      ++raised;
    });
    item->Interact(who.get());
    // The first touch leaves interaction switched off, so this one must add no second credit,
    // event or pulse.
    item->Interact(who.get());
    ASSERT_EQ(who->collected.size(), c.taken ? 1u : 0u);
    if (c.taken) {
      EXPECT_EQ(who->collected[0].type, CurrencyType::BlueMoney);
      EXPECT_EQ(who->collected[0].value, 25u);
      EXPECT_EQ(who->collected[0].place, "currency_income_loot");
    }
    EXPECT_EQ(raised, c.taken ? 1 : 0);
    EXPECT_EQ(item->IsInteractionEnabled(), !c.taken);
    EXPECT_EQ(Pulses(), c.pulses);
  }
}

TEST_F(ResourceItemTest, SomethingThatCollectsNothingIsIgnored) {
  auto item = Item(Vector3(0.0f));
  // Reports the player kind but implements no collecting interface, so the kind alone must not be
  // enough to take the item.
  struct Toucher : Engine::Behaviour, Core::Characters::IInteractableObject {
    CharacterType Type() const override { return CharacterType::Player; }
    Engine::GameObject* SceneObject() const override { return gameObject(); }
  };
  auto go = Engine::GameObject::Create("Bystander");
  item->Interact(go->AddComponent<Toucher>().get());
  EXPECT_TRUE(item->IsInteractionEnabled());
}

TEST_F(ResourceItemTest, TenItemsTakenInOneFrameCreditTenTimesWithOneSound) {
  auto who = MakeCollector(Vector3(0.0f, 0.0f, 3.0f));
  Advance(1.0);
  // The time of the last sound belongs to the class and not to one item, which is what lets ten
  // items share one cooldown.
  const float before = ResourceItem::lastSoundTime;
  for (int i = 0; i < 10; ++i) Item(Vector3(static_cast<float>(i), 0.0f, 0.0f), 5)->Interact(who.get());
  EXPECT_EQ(who->collected.size(), 10u);
  const float played = ResourceItem::lastSoundTime;
  EXPECT_NE(played, before);
  EXPECT_FLOAT_EQ(played, Engine::Time::time());
  Advance(0.05);
  Item(Vector3(0.0f), 5)->Interact(who.get());
  EXPECT_EQ(ResourceItem::lastSoundTime, played) << "within the cooldown it stays silent";
  // This is 0.15 s after the sound and only 0.1 s after the silent touch. The silent touch left
  // the stored time alone, so the cooldown runs from the last sound played.
  Advance(0.1);
  Item(Vector3(0.0f), 5)->Interact(who.get());
  EXPECT_GT(ResourceItem::lastSoundTime, played);
}

TEST_F(ResourceItemTest, ATakenItemIsPushedAwayPulledInAndLeavesTheRegistry) {
  auto who = MakeCollector(Vector3(-3.0f, 0.0f, 0.0f));
  auto item = Item(Vector3(0.0f), 7);
  // The push now takes exactly 0.4 s and the offset has length 1; only the direction of the offset
  // stays random.
  item->pushRandomTime = {0.4f, 0.4f};
  item->pushMinMaxRange = {1.0f, 1.0f};
  Core::Income::LocationResourceHelper::AddResource(item.get());
  item->Interact(who.get());
  Advance(0.4);
  // Away from the collector: 1 along the direction plus a random offset of length 1, at the push height.
  const Vector3 pushed = item->transform()->position();
  EXPECT_NEAR(pushed.y, 2.0f, 1e-3f);
  // The collector is at x = -3, so away means +x: 1 along the direction plus -1 to 1 from the
  // offset gives 0 to 2, with 0.01 of tolerance.
  EXPECT_GE(pushed.x, -0.01f);
  EXPECT_LE(pushed.x, 2.01f);
  ASSERT_TRUE(RunUntil([&] { return !item->gameObject()->activeSelf(); }, 1.0));
  EXPECT_TRUE(item->IsInteractionEnabled()) << "ready for its next use";
  EXPECT_FALSE(Core::Income::LocationResourceHelper::HasResource());
  EXPECT_EQ(world->System<Engine::PoolSystem>().IdleCount("Bill"), 1);
}

TEST_F(ResourceItemTest, ACollectorStandingOnTheItemPushesItOnlyByTheRandomOffset) {
  auto item = Item(Vector3(1.0f, 0.0f, 1.0f));
  // Both are at the same point, so there is no direction to push along. It has to count as zero,
  // as dividing by the zero distance would spoil the position.
  auto who = MakeCollector(Vector3(1.0f, 0.0f, 1.0f));
  item->pushRandomTime = {0.3f, 0.3f};
  item->pushMinMaxRange = {2.0f, 2.0f};
  item->Interact(who.get());
  Advance(0.3);
  const Vector3 p = item->transform()->position();
  // Measured in the ground plane, because the push lifts the item as well.
  EXPECT_NEAR(std::hypot(p.x - 1.0f, p.z - 1.0f), 2.0f, 1e-3f);
}

TEST_F(ResourceItemTest, ASpentItemStartsUnseenGrowsWhileItJumpsAndLandsInTheTarget) {
  auto area = Engine::GameObject::Create("Area");
  area->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
  auto item = Item(Vector3(0.0f), 3);
  item->spendRandomScale = {0.8f, 0.8f};
  item->spendRandomTime = {0.7f, 0.7f};
  const size_t pulses = Pulses();
  int landed = 0;
  item->Spend(nullptr, area->transform(), [&] { ++landed; });
  EXPECT_EQ(item->transform()->localScale(), Vector3(0.0f));
  EXPECT_FALSE(item->IsInteractionEnabled());
  EXPECT_EQ(Pulses(), pulses + 1);
  // Half of the 0.7 s jump has passed, so the size lies between 0 and 0.8. At 0.75 s it is full
  // but nothing has landed: the flight into the target is a second stage, and the callback belongs
  // to its end.
  Advance(0.35);
  const float half = item->transform()->localScale().x;
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 0.8f);
  Advance(0.4);
  EXPECT_NEAR(item->transform()->localScale().x, 0.8f, 1e-3f);
  EXPECT_EQ(landed, 0);
  ASSERT_TRUE(RunUntil([&] { return landed == 1; }, 1.0));
  EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(ResourceItemTest, AFlightWhoseTargetIsUnloadedEndsWithoutTouchingIt) {
  auto area = Engine::GameObject::Create("Area");
  area->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
  auto item = Item(Vector3(0.0f));
  int ended = 0;
  item->MoveToTarget(area->transform(), 1.0f, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), [&] { ++ended; });
  Advance(0.5);
  const Vector3 midway = item->transform()->position();
  EXPECT_NEAR(midway.x, 2.5f, 0.1f);
  // Destroyed at once, so the next step already finds the target gone. The flight then calls back
  // once and leaves the item where it was.
  Engine::Object::DestroyImmediate(area.get());
  Step(2);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(item->transform()->position(), midway);
  Advance(1.0);
  EXPECT_EQ(ended, 1);

  // A mover destroyed mid-flight ends silently.
  auto target = Engine::GameObject::Create("Target");
  auto other = Item(Vector3(0.0f));
  int otherEnded = 0;
  other->MoveToTarget(target->transform(), 1.0f, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
                      [&] { ++otherEnded; });
  Step(3);
  Engine::Object::DestroyImmediate(other->gameObject());
  Advance(1.5);
  EXPECT_EQ(otherEnded, 0);
}

// The pick-up pulls an item down to nothing and a spend leaves it at its jump's size: whatever its
// last motion, the pool hands the item out again at its authored size.
TEST_F(ResourceItemTest, AnItemComesBackFromThePoolAtItsAuthoredSizeWhateverItsLastMotion) {
  auto area = Engine::GameObject::Create("Area");
  area->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
  auto who = MakeCollector(Vector3(-3.0f, 0.0f, 0.0f));
  struct Case {
    const char* name;
    std::function<void(ResourceItem&)> use;
  };
  const Case cases[] = {
      {"taken", [&](ResourceItem& item) { item.Interact(who.get()); }},
      {"spent",
       [&](ResourceItem& item) {
         item.spendRandomScale = {0.8f, 0.8f};
         item.Spend(nullptr, area->transform(), {});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = Item(Vector3(0.0f));
    // Equal ids later prove that the pool recycled this very item; a newly made one would have the
    // right size anyway.
    const int id = item->GetInstanceID();
    c.use(*item);
    ASSERT_TRUE(RunUntil([&] { return !item->gameObject()->activeSelf(); }, 3.0));
    auto again = Item(Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_EQ(again->GetInstanceID(), id) << "the pool hands out the same item";
    EXPECT_EQ(again->transform()->localScale(), Vector3(1.0f));
    // Given back so that the next case finds it idle in the pool.
    Engine::Pool::Despawn(again.get());
  }
}

TEST_F(ResourceItemTest, TheWhirlpoolClosesInOnTheCentreOneThirtiethAPoint) {
  Core::Income::WhirlpoolPullResourceItemAnimation whirlpool;
  // Five turns at 60 degrees a point make 30 points. Point 15 has t = 0.5 and an angle of 900
  // degrees, so it lies at x = -1, y = 1.5, z = 0. The last point has t = 29/30 and stops one step
  // short of the centre.
  const auto path = whirlpool.CalculateSpiralPath(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 3.0f, 0.0f), 2.0f, 5);
  ASSERT_EQ(path.size(), 30u);
  for (size_t i = 0; i < path.size(); ++i) {
    SCOPED_TRACE(i);
    const float t = static_cast<float>(i) / 30.0f;
    const float angle = 60.0f * static_cast<float>(i) * 3.14159265f / 180.0f;
    EXPECT_NEAR(path[i].x, std::cos(angle) * 2.0f * (1.0f - t), 1e-4f);
    EXPECT_NEAR(path[i].z, std::sin(angle) * 2.0f * (1.0f - t), 1e-4f);
    EXPECT_NEAR(path[i].y, 3.0f * (1.0f - t), 1e-4f);
  }
  EXPECT_TRUE(whirlpool.CalculateSpiralPath(Vector3(0.0f), Vector3(0.0f), 2.0f, 0).empty());
}

}  // namespace
}  // namespace IncomeTests
