/*
 * Checks a VIP visitor from the arithmetic of its money up to the offer popup. The table-driven
 * suites call the static helpers directly or run a whole drop for pairs of total and duration,
 * while the other tests build a live VIP through VIPFixture. Init hands over the total and the
 * duration, so it precedes Activate wherever money is expected, and Advance then moves the world's
 * time. Results are read back from the fixture: dropped items from the registry, offers from the
 * recorded chain entries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "VIPFixture.h"
#include "engine/nav/NavMesh.h"

namespace VIPTest {
namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
// Serves as an input alone; as an expected value it would fail every EXPECT_EQ, since NaN compares
// unequal to itself.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// ---- one drop's worth

struct PerDropCase {
  float total;
  float duration;
  uint64_t perDrop;
};

class MoneyPerDropTest : public ::testing::TestWithParam<PerDropCase> {};

// One drop is worth total / duration cut to a whole number: 100 / 3 = 33.33 gives 33. In C++
// converting NaN, -10 or 1e30 from float to uint64_t is undefined behaviour, so these inputs need
// results fixed before any conversion: 0 for the first two, kMax for the last.
TEST_P(MoneyPerDropTest, QuotientIsTruncatedAndItsConversionSafe) {
  const PerDropCase& c = GetParam();
  EXPECT_EQ(VIPActorMoneySpawner::MoneyPerDrop(c.total, c.duration), c.perDrop);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyPerDropTest,
                         ::testing::Values(PerDropCase{100.0f, 10.0f, 10}, PerDropCase{100.0f, 2.5f, 40},
                                           PerDropCase{100.0f, 3.0f, 33}, PerDropCase{0.0f, 5.0f, 0},
                                           // Negative and undefined amounts pay nothing.
                                           PerDropCase{-100.0f, 10.0f, 0}, PerDropCase{kNaN, 10.0f, 0},
                                           // Beyond 64 bits: the largest amount.
                                           PerDropCase{1e30f, 1.0f, kMax},
                                           PerDropCase{std::numeric_limits<float>::infinity(), 1.0f, kMax}));

// ---- splitting a drop into items

struct SplitCase {
  uint64_t perDrop;
  int count;
  // Position of the share that takes what the division leaves over: 100 among 3 leaves 1, so index
  // 1 gives 33, 34, 33.
  int remainderIndex;
  std::vector<uint64_t> values;
};

class SplitMoneyTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitMoneyTest, EqualSharesWithTheRemainderAtItsIndex) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(VIPActorMoneySpawner::SplitMoney(c.perDrop, c.count, c.remainderIndex), c.values);
}

// kMax is odd, so its halves differ by one and add up to kMax again. That case holds only if the
// split stays in integers, because a float cannot carry all 64 bits.
INSTANTIATE_TEST_SUITE_P(Cases, SplitMoneyTest,
                         ::testing::Values(SplitCase{100, 3, 0, {34, 33, 33}}, SplitCase{100, 3, 1, {33, 34, 33}},
                                           SplitCase{100, 2, 0, {50, 50}}, SplitCase{101, 2, 0, {51, 50}},
                                           SplitCase{7, 1, 0, {7}}, SplitCase{0, 3, 1, {0, 0, 0}},
                                           SplitCase{kMax, 2, 0, {kMax / 2 + 1, kMax / 2}},
                                           // An authored count below one still lays the whole drop.
                                           SplitCase{5, 0, 0, {5}}));

// ---- the drop over time

struct DropsCase {
  float total;
  float duration;
  // Drops fall at 0, 1, 2... seconds while the second is below the duration. For 2.5 s that makes
  // three, each worth 100 / 2.5 = 40, so 120 falls in all: the count rounds up, but the share
  // comes from the exact duration.
  int drops;
  uint64_t perDrop;
};

class VIPDropsTest : public VIPFixture, public ::testing::WithParamInterface<DropsCase> {};

TEST_P(VIPDropsTest, OneDropASecondWhileTheCountIsBelowTheDuration) {
  const DropsCase& c = GetParam();
  auto vip = Vip();
  // The upper bound is exclusive, so {1, 2} means exactly one item a drop and the number of items
  // equals the number of drops.
  spawner->randomItemsCount = {1, 2};
  vip->Init(c.total, c.duration);
  vip->Activate();
  // Half a second in, just the immediate first drop can have fallen; a duration of zero or less
  // brings none.
  Advance(0.5);
  EXPECT_EQ(Dropped().size(), c.drops > 0 ? 1u : 0u);
  // Now 15.5 s in, beyond the longest duration in the table, so a drop too many would show. A
  // negative total still drops its items, each worth 0.
  Advance(15.0);
  EXPECT_EQ(Values(), std::vector<uint64_t>(static_cast<size_t>(c.drops), c.perDrop));
}

INSTANTIATE_TEST_SUITE_P(Cases, VIPDropsTest,
                         ::testing::Values(DropsCase{100.0f, 10.0f, 10, 10}, DropsCase{100.0f, 2.5f, 3, 40},
                                           DropsCase{100.0f, 1.0f, 1, 100}, DropsCase{100.0f, 0.0f, 0, 0},
                                           DropsCase{100.0f, -2.0f, 0, 0}, DropsCase{-50.0f, 2.0f, 2, 0}));

TEST_F(VIPFixture, DropsComeAtWholeSeconds) {
  auto vip = Vip();
  spawner->randomItemsCount = {1, 2};
  vip->Init(30.0f, 2.5f);
  vip->Activate();
  // The first count is taken right after Activate, the others at 0.5, 1.5, 2.5 and 3.5 s. Staying
  // half a second away from the drops at 0, 1 and 2 s keeps the result independent of the frame in
  // which a drop lands.
  std::vector<size_t> counts{Dropped().size()};
  Advance(0.5);
  for (int i = 0; i < 4; ++i) {
    counts.push_back(Dropped().size());
    Advance(1.0);
  }
  EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 2, 3, 3}));
}

TEST_F(VIPFixture, TheRemainderNeverGoesToTheThirdItem) {
  auto vip = Vip();
  spawner->randomItemsCount = {3, 4};
  // 3000 over 30 s is 100 a drop, and three items share it as 33 each with 1 left over.
  vip->Init(3000.0f, 30.0f);
  vip->Activate();
  Advance(31.0);
  const auto values = Values();
  ASSERT_EQ(values.size(), 90u);
  // Which of the first two items takes the leftover 1 is left open for each drop; one hit among
  // thirty shows that the second can.
  bool secondGotIt = false;
  for (size_t drop = 0; drop < 30; ++drop) {
    // The registry keeps the order of laying, so the items of drop n sit at 3n to 3n + 2. The size
    // check above keeps these reads inside the vector.
    const uint64_t first = values[drop * 3], second = values[drop * 3 + 1], third = values[drop * 3 + 2];
    EXPECT_EQ(first + second + third, 100u);
    EXPECT_EQ(third, 33u);
    secondGotIt = secondGotIt || second == 34;
  }
  EXPECT_TRUE(secondGotIt);
}

TEST_F(VIPFixture, ItemsOfADropLandInAStackOnTheMeshNearTheVip) {
  const Vector3 at(3.0f, 0.0f, -2.0f);
  auto vip = Vip(at);
  spawner->randomItemsCount = {3, 4};
  // A duration of 1 s allows a single drop. Its first item is laid at once and the other two
  // follow at intervals, hence one item now and three after two seconds.
  vip->Init(90.0f, 1.0f);
  vip->Activate();
  const auto first = Dropped();
  ASSERT_EQ(first.size(), 1u);
  // Flying from a metre above the VIP.
  EXPECT_NEAR(first[0]->transform()->position().y, 1.0f, 0.1f);
  Advance(2.0);
  const auto items = Dropped();
  ASSERT_EQ(items.size(), 3u);
  // The first item is the bottom of the stack. The others share its x and z and lie 0.15 m higher
  // per place, so the third is 0.30 m up.
  const Vector3 base = items[0]->transform()->position();
  // The mesh lies a little above the floor it was built from.
  EXPECT_NEAR(base.y, 0.0f, 0.15f);
  EXPECT_GE(Horizontal(base, at), 0.5f);
  EXPECT_LE(Horizontal(base, at), 2.5f);
  for (size_t i = 1; i < items.size(); ++i) {
    const Vector3 p = items[i]->transform()->position();
    EXPECT_NEAR(Horizontal(p, base), 0.0f, 1e-3f);
    EXPECT_NEAR(p.y - base.y, 0.15f * static_cast<float>(i), 1e-3f);
  }
}

TEST_F(VIPFixture, DeactivatingStopsFurtherDropsAndLetsItemsInTheAirLand) {
  auto vip = Vip();
  spawner->randomItemsCount = {2, 3};
  spawner->moneyItemSpawnInterval = 0.3f;
  vip->Init(100.0f, 10.0f);
  vip->Activate();
  // At 1.1 s the first drop has laid items at 0 and 0.3 s and the second one at 1.0 s; its other
  // item is due at 1.3 s.
  Advance(1.1);
  // The second drop has laid its first item; its second follows after the interval.
  ASSERT_EQ(Dropped().size(), 3u);
  // Falls between the two items of a drop: the drop under way is completed, which makes four, and
  // no new one begins.
  vip->Deactivate();
  Advance(5.0);
  const auto items = Dropped();
  EXPECT_EQ(items.size(), 4u);
  // Down on the mesh, the second item of a drop one stack offset up.
  for (const auto& item : items) EXPECT_LT(item->transform()->position().y, 0.4f);
}

// ---- the landing point

TEST_F(VIPFixture, WithoutAttemptsTheMoneyLandsAtTheWorldOrigin) {
  auto vip = Vip(Vector3(5.0f, 0.0f, 5.0f));
  spawner->sampleSettings.Attempts = 0;
  // With no attempt made the result is the origin, not the position passed in, which is what a
  // search that ran and failed returns.
  EXPECT_EQ(spawner->FindLandingPoint(Vector3(5.0f, 0.0f, 5.0f)), Vector3(0.0f));
}

TEST_F(VIPFixture, ASingleAttemptSearchesOnlyTheSmallestRadius) {
  // The floor ends at x = 20: from x = 26 with a drop range of 1 m the mesh lies 5 m or more away.
  const Vector3 at(26.0f, 0.0f, 0.0f);
  auto vip = Vip(at);
  spawner->randomDropRange = {1.0f, 1.0f};
  // The search widens from 4 m towards 10 m over the attempts. The closest start is x = 25, 5 m
  // from the edge, so one attempt at 4 m fails and returns `at`; a second one reaches the floor.
  spawner->sampleSettings.AreaRange = {4.0f, 10.0f};
  spawner->sampleSettings.Attempts = 1;
  EXPECT_EQ(spawner->FindLandingPoint(at), at);
  spawner->sampleSettings.Attempts = 2;
  const Vector3 landing = spawner->FindLandingPoint(at);
  EXPECT_LE(landing.x, 20.0f);
  EXPECT_NEAR(landing.y, 0.0f, 0.15f);
}

TEST_F(VIPFixture, MeshPointsAMetreUpOrHigherAreRefused) {
  // The roof's top is at 2.5 + 0.5 = 3 m, right under the VIP, and the floor ends 40 m away. The
  // only mesh within 10 m is therefore too high, and the search falls back to `at`.
  Box("Roof", Vector3(60.0f, 2.5f, 0.0f), Vector3(10, 1, 10));
  const Vector3 at(60.0f, 3.0f, 0.0f);
  auto vip = Vip(at);
  spawner->sampleSettings.AreaRange = {4.0f, 10.0f};
  EXPECT_EQ(spawner->FindLandingPoint(at), at);
}

// ---- the wrapper's states

TEST_F(VIPFixture, WrapperStatesDriveTriggerBarsAndDrop) {
  auto vip = Vip();
  ASSERT_TRUE(vip->actor && vip->actorTrigger && vip->moneySpawner);
  EXPECT_EQ(vip->Actor(), vip->actor.get());
  EXPECT_FALSE(vip->actorTrigger->IsInteractionEnabled());

  // Deactivate has to work before any Init as well.
  vip->Deactivate();
  EXPECT_FALSE(vip->vipBar->activeSelf());
  EXPECT_FALSE(vip->messageBar->IsShown());

  vip->Init(50.0f, 5.0f);
  EXPECT_TRUE(vip->actorTrigger->IsInteractionEnabled());
  EXPECT_TRUE(vip->vipBar->activeSelf());
  EXPECT_EQ(spawner->totalMoneyDrop, 50.0f);
  EXPECT_EQ(spawner->moneyDropDuration, 5.0f);
  EXPECT_TRUE(Dropped().empty());

  vip->WaitingAvailablePlace();
  EXPECT_FALSE(vip->actorTrigger->IsInteractionEnabled());
  EXPECT_TRUE(vip->messageBar->IsShown());

  std::vector<VIPActorWrapper*> activated;
  // The event is static and the handler captures locals by reference, so it must be removed before
  // the test returns; otherwise a later activation would call into a dead stack frame.
  auto id = VIPActorWrapper::OnActivated_static.Add([&](VIPActorWrapper* w) {
    // Raised last: the money is already falling.
    EXPECT_FALSE(Dropped().empty());
    activated.push_back(w);
  });
  vip->Activate();
  VIPActorWrapper::OnActivated_static.Remove(id);
  EXPECT_EQ(activated, std::vector<VIPActorWrapper*>{vip.get()});
  EXPECT_FALSE(vip->actorTrigger->IsInteractionEnabled());
  EXPECT_FALSE(vip->vipBar->activeSelf());
  // The message shrinks away with its animation.
  EXPECT_TRUE(vip->messageBar->IsShown());
  Advance(0.5);
  EXPECT_FALSE(vip->messageBar->IsShown());

  vip->SetActiveTrigger(true);
  EXPECT_TRUE(vip->actorTrigger->IsInteractionEnabled());
  // Brings the message back, so that the check after Deactivate proves it is hidden at once,
  // without the animation that Activate leaves running.
  vip->WaitingAvailablePlace();
  vip->Deactivate();
  EXPECT_FALSE(vip->actorTrigger->IsInteractionEnabled());
  EXPECT_FALSE(vip->messageBar->IsShown());
}

// ---- the offer

TEST_F(VIPFixture, OnlyTheHeroTouchingAnOfferingVipOpensTheOffer) {
  auto vip = Vip();
  Toucher hero(CharacterType::Player), assistant(CharacterType::Assistant), customer(CharacterType::Client);
  vip->actorTrigger->Interact(&hero);
  EXPECT_TRUE(queued.empty()) << "a deactivated VIP offers nothing";
  vip->Init(10.0f, 1.0f);
  // The trigger is enabled by now, so it is the kind of toucher, or its absence, that keeps the
  // queue empty.
  vip->actorTrigger->Interact(&assistant);
  vip->actorTrigger->Interact(&customer);
  vip->actorTrigger->Interact(nullptr);
  EXPECT_TRUE(queued.empty());
  vip->actorTrigger->Interact(&hero);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_FLOAT_EQ(queued[0].order, 2.9f);
  EXPECT_EQ(queued[0].chainUI, &provider.vipActorUIPrefab);
  EXPECT_EQ(queued[0].sender, static_cast<IUIChainProvider*>(&provider));
  EXPECT_FALSE(queued[0].cancelAction);
}

TEST_F(VIPFixture, OfferPopupShowsOnItsTurnAndHideKeepsIt) {
  VIPActorOfferUIProvider::Hide();
  EXPECT_TRUE(cleared.empty()) << "no popup, nothing to clear";

  VIPActorOfferUIProvider::Show();
  ASSERT_EQ(queued.size(), 1u);
  auto popup = provider.spawnedVIPActorUI;
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->IsShown()) << "the popup waits for its turn";
  // The test plays the part of the chain: mainAction gives the popup its turn, interruptAction
  // takes it away, and a second mainAction brings it back for the close button.
  queued[0].mainAction();
  EXPECT_TRUE(popup->IsShown());
  queued[0].interruptAction();
  EXPECT_FALSE(popup->IsShown());
  queued[0].mainAction();

  // Closing clears the chain entry by its prefab key but keeps the spawned popup, which the next
  // Show queues again.
  popup->closeButton->onClick.Invoke();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(cleared, std::vector<IUIChainProvider::ChainUI>{&provider.vipActorUIPrefab});
  EXPECT_EQ(provider.spawnedVIPActorUI, popup);

  VIPActorOfferUIProvider::Show();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(provider.spawnedVIPActorUI, popup) << "a later offer reuses the popup";
}

TEST_F(VIPFixture, OfferWithoutAnAwakeProviderIsLogged) {
  // The chain subscriptions stay in place, so an entry queued in spite of this would still be
  // recorded.
  VIPActorOfferUIProvider::Instance = nullptr;
  VIPActorOfferUIProvider::Show();
  EXPECT_TRUE(queued.empty());
  EXPECT_TRUE(log.Contains("VIPActorOfferUIProvider is not awake"));
}

}  // namespace
}  // namespace VIPTest
