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
#include "test_support/GameTestDoubles.h"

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

// A blocked transfer checks again every frame, and the destination's two check events fire on
// each check that reaches them.
TEST_F(ItemProviderTest, ABlockedTransferRaisesTheDestinationChecksEveryFrameAndResumesOnceOnePasses) {
  struct Case {
    const char* name;
    int shelfCells, shelfHeld, itemSize;
    bool countCells;
    int fullChecksPerFrame, capacityChecksPerFrame;
  } cases[] = {
      {"full shelf", 2, 2, 1, false, 1, 0},
      {"size-2 item, one free cell", 3, 2, 2, true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto shelf = Holder("shelf", c.shelfCells, Vector3(4.0f, 0.0f, 0.0f));
    shelf->isCheckFreeCellCount = c.countCells;
    std::vector<Engine::Ptr<Item>> held;
    for (int i = 0; i < c.shelfHeld; ++i) {
      held.push_back(NewItem("held" + std::to_string(i), ItemType::Bread));
      Put(*shelf, *held.back());
    }
    auto carrier = NewCarrier("hero", 2);
    auto box = NewItem("box", ItemType::Bread, 0.5f, c.itemSize);
    Put(*carrier->holder, *box);
    int fullChecks = 0, capacityChecks = 0;
    std::vector<bool> answers;
    shelf->OnDetectIsHolderFull.Add([&](Item* item) {
      EXPECT_EQ(item, box.get());
      ++fullChecks;
    });
    shelf->OnDetectionCapacity.Add([&](Item*, bool fits) {
      ++capacityChecks;
      answers.push_back(fits);
    });
    auto provider = Provider(*shelf, ProviderType::Input);
    provider->Interact(carrier.get());
    Step(5);
    EXPECT_EQ(fullChecks, 6 * c.fullChecksPerFrame);
    EXPECT_EQ(capacityChecks, 6 * c.capacityChecksPerFrame);
    for (bool fits : answers) EXPECT_FALSE(fits);
    EXPECT_EQ(carrier->holder->slots[0]->item, box.get()) << "nothing moved";

    shelf->RemoveItem(held.back().get(), true, true, true);
    Step(1);
    EXPECT_TRUE(carrier->holder->IsEmpty()) << "moved in the first frame a check passes";
    provider->StopInteract(carrier.get());
  }
}

TEST_F(ItemProviderTest, ASwitchedOffProviderOrHolderMovesNothingAndRaisesNoDestinationCheck) {
  enum Off { Provider_, Source, Destination };
  for (Off off : {Provider_, Source, Destination}) {
    SCOPED_TRACE(static_cast<int>(off));
    auto shelf = Holder("shelf", 2);
    auto carrier = NewCarrier("hero", 2);
    Put(*carrier->holder, *NewItem("bun", ItemType::Bread));
    auto provider = Provider(*shelf, ProviderType::Input);
    int checks = 0;
    shelf->OnDetectIsHolderFull.Add([&](Item*) { ++checks; });
    shelf->OnDetectionCapacity.Add([&](Item*, bool) { ++checks; });
    if (off == Provider_) provider->SetIsWork(false);
    if (off == Source) carrier->holder->SetIsWork(false);
    if (off == Destination) shelf->SetIsWork(false);
    provider->Interact(carrier.get());
    Step(3);
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(shelf->IsEmpty());
    provider->SetIsWork(true);
    carrier->holder->SetIsWork(true);
    shelf->SetIsWork(true);
    Step(1);
    EXPECT_FALSE(shelf->IsEmpty()) << "switched on again, the waiting transfer goes on";
    provider->StopInteract(carrier.get());
  }
}

// The destination's input filter is asked kind by kind in its order; only landed items that the
// destination does not exclude are taken.
TEST_F(ItemProviderTest, TheDestinationFilterPicksTheLastLandedItemOfItsFirstKindThatTheSourceHas) {
  auto shelf = Holder("shelf", 6);
  auto carrier = NewCarrier("hero", 6);
  auto a1 = NewItem("a1", ItemType::Bread), b1 = NewItem("b1", ItemType::HotDog), a2 = NewItem("a2", ItemType::Bread),
       b2 = NewItem("b2", ItemType::HotDog);
  for (auto* item : {a1.get(), b1.get(), a2.get(), b2.get()}) Put(*carrier->holder, *item);
  auto provider = Provider(*shelf, ProviderType::Input);
  Engine::Ptr<Item> taken;

  shelf->inputItemsFilter = {ItemType::Bread, ItemType::HotDog};
  EXPECT_TRUE(provider->TryGetItem(carrier->holder.get(), shelf.get(), taken));
  EXPECT_EQ(taken, a2.get());
  carrier->holder->SlotOf(a2.get())->SetIsItemAvailable(false);  // as if still flying in
  EXPECT_TRUE(provider->TryGetItem(carrier->holder.get(), shelf.get(), taken));
  EXPECT_EQ(taken, a1.get());
  carrier->holder->RemoveItem(a1.get(), true, false, true);
  EXPECT_TRUE(provider->TryGetItem(carrier->holder.get(), shelf.get(), taken));
  EXPECT_EQ(taken, b2.get()) << "no landed bread left";

  shelf->inputItemsFilter = {ItemType::Any};
  shelf->excludedItemsFilter = {ItemType::HotDog};
  EXPECT_FALSE(provider->TryGetItem(carrier->holder.get(), shelf.get(), taken));
  EXPECT_FALSE(taken);
  shelf->excludedItemsFilter = {ItemType::None};
  EXPECT_TRUE(provider->TryGetItem(carrier->holder.get(), shelf.get(), taken));
  EXPECT_EQ(taken, b2.get());
}

TEST_F(ItemProviderTest, EachCharacterInTheAreaGetsOneTransferThatEndsWhenItLeavesWhileItsItemStillLands) {
  auto shelf = Holder("shelf", 6);
  auto hero = NewCarrier("hero", 2), helper = NewCarrier("helper", 2);
  for (auto* carrier : {hero.get(), helper.get()})
    for (int i = 0; i < 2; ++i) Put(*carrier->holder, *NewItem(carrier->gameObject()->name() + std::to_string(i), ItemType::Bread));
  auto provider = Provider(*shelf, ProviderType::Input);
  int starts = 0;
  provider->OnInteractionStart.Add([&](auto*, auto*, auto*) { ++starts; });

  provider->Interact(hero.get());
  provider->Interact(hero.get());
  provider->Interact(helper.get());
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(provider->routinesTable.size(), 2u);
  EXPECT_EQ(shelf->Items().size(), 2u) << "one item from each, not two from the hero";

  provider->interactableArea->Interact(hero.get());
  provider->interactableArea->StopInteract(hero.get());  // the area's exit stops the hero's transfer
  EXPECT_EQ(provider->routinesTable.size(), 1u);
  Advance(1.0);
  EXPECT_EQ(hero->holder->Items().size(), 1u);
  EXPECT_TRUE(helper->holder->IsEmpty());
  EXPECT_EQ(LandedCount(*shelf), 3) << "the hero's item in flight landed";
}

TEST_F(ItemProviderTest, DisablingTheProviderStopsTransfersAndFlightsButKeepsTheTableUntilTheExits) {
  auto shelf = Holder("shelf", 4);
  auto carrier = NewCarrier("hero", 3);
  for (int i = 0; i < 3; ++i) Put(*carrier->holder, *NewItem("bun" + std::to_string(i), ItemType::Bread));
  auto provider = Provider(*shelf, ProviderType::Input);
  provider->Interact(carrier.get());
  Step(15);  // the first item is following, none landed yet
  EXPECT_EQ(provider->animationRoutines.size(), 1u);
  provider->SetEnabled(false);
  Advance(2.0);
  EXPECT_EQ(shelf->Items().size(), 1u);
  EXPECT_EQ(LandedCount(*shelf), 0) << "its flight was stopped";
  EXPECT_EQ(provider->routinesTable.size(), 1u);
  provider->Interact(carrier.get());
  EXPECT_EQ(shelf->Items().size(), 1u) << "still recorded: no second transfer";
  provider->StopInteract(carrier.get());
  EXPECT_TRUE(provider->routinesTable.empty());
}

TEST_F(ItemProviderTest, TheManualTransferMovesUntilTheFirstBlockedCheckAndThenEnds) {
  auto shelf = Holder("shelf", 2);
  auto carrier = NewCarrier("hero", 3);
  for (int i = 0; i < 3; ++i) Put(*carrier->holder, *NewItem("bun" + std::to_string(i), ItemType::Bread));
  auto provider = Provider(*shelf, ProviderType::Input);
  auto routine = provider->InteractManual(carrier->holder.get(), shelf.get());
  EXPECT_TRUE(routine.IsRunning());
  EXPECT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 2.0));
  EXPECT_EQ(shelf->Items().size(), 2u);
  EXPECT_EQ(carrier->holder->Items().size(), 1u);
  EXPECT_NEAR(Engine::Time::time(), 0.6, 1.5 / 60.0) << "two moves, two pauses, then the full shelf ends it";
  auto nothing = provider->InteractManual(NewCarrier("empty", 1)->holder.get(), shelf.get());
  EXPECT_FALSE(nothing.IsRunning()) << "nothing to move: ends at once";
}

TEST_F(ItemProviderTest, RoomForMovesIsAskedPerItemOfTheOutputHolderOrOfTheProvidersOwnHolder) {
  auto own = Holder("own", 3);
  own->isCheckFreeCellCount = true;
  auto output = Holder("output", 1);
  output->isCheckFreeCellCount = true;
  auto provider = Provider(*own, ProviderType::Input);
  auto big1 = NewItem("big1", ItemType::Bread, 0.5f, 2), big2 = NewItem("big2", ItemType::Bread, 0.5f, 2),
       huge = NewItem("huge", ItemType::Bread, 0.5f, 4);
  int events = 0;
  own->OnDetectionCapacity.Add([&](Item*, bool) { ++events; });
  struct Case {
    ProviderType type;
    std::vector<Engine::Ptr<Item>> items;
    bool expected;
  } cases[] = {
      {ProviderType::Input, {big1, big2}, true},  // sizes not added up: 2 <= 3 each
      {ProviderType::Input, {}, true},
      {ProviderType::Input, {big1, huge}, false},
      {ProviderType::Output, {big1}, false},  // the output holder has one cell
      {ProviderType::None, {big1}, true},
  };
  for (const auto& c : cases) {
    provider->ChangeProviderType(c.type);
    EXPECT_EQ(provider->IsCanMoveItem(c.items, output.get()), c.expected) << static_cast<int>(c.type);
  }
  EXPECT_EQ(events, 0);
}

TEST_F(ItemProviderTest, ChangingTheTypeRaisesItsEventAndAppliesFromTheNextCharacter) {
  auto shelf = Holder("shelf", 4);
  Put(*shelf, *NewItem("bun", ItemType::Bread));
  auto hero = NewCarrier("hero", 2), helper = NewCarrier("helper", 3);
  Put(*hero->holder, *NewItem("roll1", ItemType::Bread));
  Put(*hero->holder, *NewItem("roll2", ItemType::Bread));
  auto provider = Provider(*shelf, ProviderType::Input);
  std::vector<ProviderType> changes;
  provider->OnProviderTypeChanged.Add([&](ItemProvider* p, ProviderType t) {
    EXPECT_EQ(p, provider.get());
    changes.push_back(t);
  });
  provider->Interact(hero.get());
  provider->ChangeProviderType(ProviderType::Output);
  EXPECT_EQ(changes, std::vector<ProviderType>{ProviderType::Output});
  EXPECT_EQ(provider->ProviderType(), ProviderType::Output);
  Advance(1.0);
  EXPECT_TRUE(hero->holder->IsEmpty()) << "the hero's running transfer kept taking";
  EXPECT_EQ(LandedCount(*shelf), 3);
  provider->Interact(helper.get());
  Advance(1.5);
  EXPECT_EQ(helper->holder->Items().size(), 3u) << "the next character is given";
  EXPECT_TRUE(hero->holder->IsEmpty());
}

TEST_F(ItemProviderTest, AnExternHolderStandsInForTheCharactersStackAndCharactersWithoutOneAreIgnored) {
  auto shelf = Holder("shelf", 2);
  auto tray = Holder("tray", 2);
  Put(*tray, *NewItem("bun", ItemType::Bread));
  auto carrier = NewCarrier("hero", 2);
  auto provider = Provider(*shelf, ProviderType::Input);
  provider->SetExternItemsHolder(tray.get());
  provider->Interact(carrier.get());
  EXPECT_TRUE(tray->IsEmpty());
  EXPECT_EQ(shelf->Items().size(), 1u);
  provider->StopInteract(carrier.get());
  provider->ClearExternHolder();
  EXPECT_FALSE(provider->externItemsHolder);

  auto stranger = GameObject::Create("stranger")->AddComponent<TestSupport::TestCharacter>();
  provider->Interact(stranger.get());
  EXPECT_TRUE(provider->routinesTable.empty());
}

TEST_F(ItemProviderTest, AFlightWhoseItemLeftTheDestinationMeanwhileLandsSilently) {
  auto shelf = Holder("shelf", 2);
  auto carrier = NewCarrier("hero", 1);
  auto bun = NewItem("bun", ItemType::Bread);
  Put(*carrier->holder, *bun);
  auto provider = Provider(*shelf, ProviderType::Input);
  int landings = 0;
  shelf->OnItemAvailable.Add([&](ItemHolderBase*, Item*) { ++landings; });
  provider->Interact(carrier.get());
  provider->StopInteract(carrier.get());
  shelf->RemoveItem(bun.get(), true, true, true);  // taken while flying
  Advance(1.0);
  EXPECT_EQ(landings, 0);
  EXPECT_EQ(bun->transform()->parent(), nullptr) << "not put into a cell it no longer has";
  EXPECT_TRUE(shelf->IsEmpty());
}

}  // namespace
}  // namespace ProviderTest
