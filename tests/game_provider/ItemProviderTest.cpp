#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"
#include "game/Core/InteractableItems/ItemProviderFlight.h"
#include "game/Core/InteractableItems/Item_TransferableBehaviorPart.h"
#include "ProviderFixture.h"

namespace ProviderTest {
namespace {

using Core::InteractableItems::ITransferableBehavior;
using Core::InteractableItems::JumpWaypoint;

void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

class ItemProviderTest : public ProviderFixture {};

TEST_F(ItemProviderTest, TheJumpWaypointLiesAtTheClampedShareOfTheWayRaisedByTheJumpHeight) {
  struct Case {
    float distance, height;
    Vector3 expected;
  } cases[] = {
      {0.3f, 1.0f, Vector3(3.0f, 1.6f, 0.0f)},
      {0.0f, 1.0f, Vector3(0.0f, 1.0f, 0.0f)},
      {1.0f, 0.0f, Vector3(10.0f, 2.0f, 0.0f)},
      {-0.5f, 1.0f, Vector3(0.0f, 1.0f, 0.0f)},  // clamped to 0
      {1.7f, 0.5f, Vector3(10.0f, 2.5f, 0.0f)},  // clamped to 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    ExpectNear(c.expected, JumpWaypoint(Vector3(0.0f), Vector3(10.0f, 2.0f, 0.0f), c.distance, c.height));
  }
}

// Output providers put the new item on top of the carried stack; Input and None fly it to the
// destination's first empty cell where it stands.
TEST_F(ItemProviderTest, TheTargetCellDependsOnTheProviderTypeAndTheStackAlreadyCarried) {
  struct Case {
    ProviderType type;
    int carried;
    int expectedCell;
    Vector3 expectedPosition;
  } cases[] = {
      {ProviderType::Output, 0, 0, Vector3(0.0f, 1.0f, 0.0f)},
      {ProviderType::Output, 3, 3, Vector3(0.0f, 1.0f + 0.5f, 4.0f)},  // on the third item
      {ProviderType::None, 3, 3, Vector3(0.0f, 1.0f, 6.0f)},           // the cell's own place
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.carried);
    auto shelf = Holder("shelf", 4, Vector3(5.0f, 0.0f, 0.0f));
    auto carrier = NewCarrier("hero", 5);
    for (int i = 0; i < c.carried; ++i) Put(*carrier->holder, *NewItem("carried" + std::to_string(i), ItemType::Bread));
    auto bun = NewItem("bun", ItemType::Bread);
    Put(*shelf, *bun);
    auto provider = Provider(*shelf, c.type);
    provider->Interact(carrier.get());
    auto cell = carrier->holder->slots[static_cast<size_t>(c.expectedCell)];
    EXPECT_EQ(cell->item, bun.get());
    EXPECT_FALSE(cell->IsItemAvailable()) << "in flight";
    ExpectNear(c.expectedPosition, cell->transform()->position());
    Step(40);
    EXPECT_TRUE(cell->IsItemAvailable());
    EXPECT_EQ(bun->transform()->parent(), cell->transform());
    ExpectNear(c.expectedPosition, bun->transform()->position());
    provider->StopInteract(carrier.get());
  }
}

TEST_F(ItemProviderTest, AnInputProviderTakesTheLastLandedItemAtOnceThenOnePerDelayAndEachLandsAfterItsFlight) {
  auto shelf = Holder("shelf", 5, Vector3(5.0f, 0.0f, 0.0f));
  auto carrier = NewCarrier("hero", 3);
  std::vector<Engine::Ptr<Item>> buns;
  for (const char* name : {"A", "B", "C"}) {
    buns.push_back(NewItem(name, ItemType::Bread));
    Put(*carrier->holder, *buns.back());
  }
  auto transferable = buns[2]->gameObject()->AddComponent<Core::InteractableItems::Items::Item_TransferableBehaviorPart>();
  buns[2]->Init();
  auto provider = Provider(*shelf, ProviderType::Input);
  std::vector<std::string> journal;
  provider->OnAnimationStart.Add([&](Item* item) { journal.push_back("animate " + item->gameObject()->name()); });
  provider->OnInteractionStart.Add([&](auto*, ItemHolderBase* from, ItemHolderBase* to) {
    journal.push_back("start " + from->gameObject()->name() + ">" + to->gameObject()->name());
  });
  for (auto* holder : {static_cast<ItemHolderBase*>(carrier->holder.get()), static_cast<ItemHolderBase*>(shelf.get())}) {
    std::string name = holder->gameObject()->name();
    holder->OnItemRemoved.Add([&, name](ItemHolderBase*, Item* i) { journal.push_back(name + " removed " + i->gameObject()->name()); });
    holder->OnLastItemRemoved.Add([&, name](ItemHolderBase*, Item*) { journal.push_back(name + " emptied"); });
    holder->OnItemAdded.Add([&, name](ItemHolderBase*, Item* i) { journal.push_back(name + " added " + i->gameObject()->name()); });
    holder->OnFirstItemAdded.Add([&, name](ItemHolderBase*, Item*) { journal.push_back(name + " first"); });
    holder->OnItemAvailable.Add([&, name](ItemHolderBase*, Item* i) { journal.push_back(name + " landed " + i->gameObject()->name()); });
  }
  transferable->OnTransferStartEvent().Add([&](ITransferableBehavior*, ITransferableBehavior::ItemTransferData data) {
    journal.push_back("transfer to " + data.toHolder->gameObject()->name());
  });
  transferable->OnTransferEndEvent().Add([&](ITransferableBehavior*, auto) { journal.push_back("transfer end"); });

  provider->interactableArea->Interact(carrier.get());
  EXPECT_EQ(journal, (std::vector<std::string>{"animate C", "hero.stack removed C", "shelf added C", "shelf first",
                                               "transfer to shelf", "start hero.stack>shelf"}));
  EXPECT_EQ(buns[2]->transform()->parent(), nullptr) << "detached for the flight";
  journal.clear();

  // Jump 0.2 s and follow 0.3 s: the first lands half a second later, within a frame; the second
  // leaves after the 0.3 s pause.
  Step(17);
  EXPECT_EQ(journal, std::vector<std::string>{});
  Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"animate B", "hero.stack removed B", "shelf added B"}));
  journal.clear();
  RunUntil([&] { return !journal.empty(); }, 1.0);
  EXPECT_NEAR(Engine::Time::time(), 0.5, 1.5 / 60.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"transfer end", "shelf landed C"}));
  EXPECT_EQ(buns[2]->transform()->parent(), shelf->slots[0]->transform());
  ExpectNear(shelf->slots[0]->transform()->position(), buns[2]->transform()->position());

  Advance(1.0);
  EXPECT_TRUE(carrier->holder->IsEmpty());
  EXPECT_EQ(LandedCount(*shelf), 3);
  EXPECT_EQ(shelf->slots[2]->item, buns[0].get());
  EXPECT_EQ(journal.back(), "shelf landed A");
}

// The jump ends at its waypoint; the follow then blends from there toward the cell's current
// pose by the authored curves, unclamped, reading the cell every frame.
TEST_F(ItemProviderTest, TheFollowBlendsTowardTheMovingCellByItsCurvesAndMayOvershoot) {
  auto shelf = Holder("shelf", 2, Vector3(6.0f, 0.0f, 0.0f));
  auto carrier = NewCarrier("hero", 1);
  auto bun = NewItem("bun", ItemType::Bread);
  Put(*carrier->holder, *bun);
  auto provider = Provider(*shelf, ProviderType::Input);
  provider->jumpDuration = 0.1f;
  provider->followDuration = 0.4f;
  provider->followCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
  provider->followRotationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  shelf->slots[0]->transform()->SetLocalScale(Vector3(3.0f));
  Vector3 start = bun->transform()->position();  // (0, 1, 0)
  Vector3 cell = shelf->slots[0]->transform()->position();
  Vector3 waypoint = JumpWaypoint(start, cell, 0.3f, 1.0f);
  provider->Interact(carrier.get());
  RunUntil([&] { return !Engine::Tweening::DOTween::IsTweening(bun->transform()); }, 1.0);
  ExpectNear(waypoint, bun->transform()->position(), 1e-3f);

  // At half time the doubling curve has come the whole way: the item sits on the cell, which has
  // moved meanwhile; the scale has come half the way.
  Vector3 moved = cell + Vector3(0.0f, 0.0f, 2.0f);
  shelf->slots[0]->transform()->SetPosition(moved);
  Step(12);
  ExpectNear(moved, bun->transform()->position(), 1e-3f);
  EXPECT_NEAR(bun->transform()->localScale().x, 2.0f, 1e-3f);
  Step(6);  // three quarters: beyond the cell
  ExpectNear(waypoint + (moved - waypoint) * 1.5f, bun->transform()->position(), 1e-3f);
  EXPECT_FALSE(shelf->slots[0]->IsItemAvailable());
  Step(7);
  EXPECT_TRUE(shelf->slots[0]->IsItemAvailable());
  ExpectNear(moved, bun->transform()->position(), 1e-3f);
}

}  // namespace
}  // namespace ProviderTest
