// The autopilot and what a car service state asks for: a tool asked for with no holder to put it
// in (the engine repair's wrench) is fetched from its supply and held in the state's own area, the
// hero standing there until the work is done; cans a state waits for in its holder (the paint
// booth's) are fetched until the hands are full and handed in where the holder takes them.
#include <gtest/gtest.h>

#include <optional>

#include "app/autopilot/TargetChooser.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerMoveController.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineFixState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarNeedManyItemsState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarSpoilerAddState.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"
#include "test_support/WorldFixture.h"

namespace {

using App::AutopilotTarget;
using Core::CarService::CarEngineFixState;
using Core::CarService::CarNeedManyItemsState;
using Core::InteractableItems::ProviderType;
using Engine::Ptr;
using Engine::Vector3;
using Kind = AutopilotTarget::Kind;

class CarStateItemsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    TestSupport::DefineItemKind(wrench, {.type = ItemType::Wrench, .key = "wrench", .takeable = true});
    TestSupport::DefineItemKind(paint, {.type = ItemType::CarPaint, .key = "paint", .takeable = true});
    TestSupport::DefineItemKind(spoiler, {.type = ItemType::Spoiler, .key = "spoiler", .takeable = true});
    auto heroGo = Engine::GameObject::Create("Hero");
    heroGo->SetActive(false);
    hero = heroGo->AddComponent<Core::Characters::Player::Hero>();
    auto legs = heroGo->AddComponent<Core::Characters::Player::PlayerMoveController>();
    hero->moveController = legs.get();
    hero->itemsHolder = TestSupport::BuildCharacterItemHolder("Hero Hands", 4, heroGo->transform());
    heroGo->SetActive(true);
    situation.present = situation.hasControl = true;
    situation.carried = hero->itemsHolder.get();
  }

  // A repair of one second with the wrench at (6, 0, 0), worked standing in its area.
  Ptr<CarEngineFixState> Repair() {
    auto go = Engine::GameObject::Create("Engine Fix");
    go->SetActive(false);
    go->transform()->SetPosition(Vector3(6.0f, 0.0f, 0.0f));
    auto state = go->AddComponent<CarEngineFixState>();
    state->interactionTime = 1.0f;
    state->isUsedItemGenerator = false;
    state->itemData = &wrench;
    auto zone = Engine::GameObject::Create("Engine Fix Zone");
    zone->transform()->SetParent(go->transform(), false);
    auto area = zone->AddComponent<Core::Interactions::InteractableArea>();
    area->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
    area->interactableCharacters = Core::Characters::CharacterType::Player;
    state->interactableArea = area;
    state->assistantPoint = zone->transform();
    go->SetActive(true);
    Step();
    return state;
  }

  std::optional<AutopilotTarget> Choose() { return chooser.Choose(situation, world->time().time); }

  ItemData wrench, paint, spoiler;
  Ptr<Core::Characters::Player::Hero> hero;
  App::AutopilotSituation situation;
  App::TargetChooser chooser;
};

TEST_F(CarStateItemsTest, TheToolIsFetchedFromItsSupplyAndHeldInTheStatesAreaUntilTheWorkIsDone) {
  auto rack = TestSupport::BuildShelf("Rack", wrench, 2, Vector3(-6.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.5f));
  ASSERT_TRUE(RunUntil([&] { return rack.holder->GetItemCount(ItemType::Wrench) > 0; }, 3.0));
  auto repair = Repair();
  EXPECT_FALSE(Choose()) << "nothing is asked before a car is there";
  repair->EnterState(nullptr);

  auto fetch = Choose();
  ASSERT_TRUE(fetch);
  EXPECT_EQ(fetch->kind, Kind::FetchItems);
  EXPECT_EQ(fetch->label, "fetch Wrench from Rack");

  TestSupport::DropItem(*hero->itemsHolder, wrench);
  const Vector3 spot = repair->interactableArea->transform()->position();
  auto hold = Choose();
  ASSERT_TRUE(hold);
  EXPECT_EQ(hold->kind, Kind::DeliverItems);
  EXPECT_EQ(hold->subject.get(), static_cast<Engine::Component*>(repair.get()));
  EXPECT_EQ(hold->point, spot) << "the worker stands in the state's area with the tool in hand";
  EXPECT_EQ(hold->label, "deliver Wrench to Engine Fix");

  // Standing there, the hero works; the target stays the area, the one wrench never fetched twice.
  Advance(0.5);
  repair->interactableArea->Interact(hero.get());
  ASSERT_TRUE(repair->interactionProceed) << "the hero holds the tool";
  Advance(0.5);
  auto working = Choose();
  ASSERT_TRUE(working);
  EXPECT_TRUE(working->SameAs(*hold));

  ASSERT_TRUE(RunUntil([&] { return repair->isStateComplete; }, 2.0));
  EXPECT_EQ(hero->itemsHolder->GetItemCount(ItemType::Wrench), 0) << "the tool is used up";
  auto after = Choose();
  EXPECT_FALSE(after && after->subject.get() == static_cast<Engine::Component*>(repair.get()))
      << "done: nothing keeps the hero at the state";
}

TEST_F(CarStateItemsTest, CansAreFetchedUntilTheHandsAreFullAndHandedInWhereTheStatesHolderTakesThem) {
  auto shelf = TestSupport::BuildShelf("PaintShelf", paint, 4, Vector3(-6.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.5f));
  ASSERT_TRUE(RunUntil([&] { return shelf.holder->GetItemCount(ItemType::CarPaint) > 0; }, 3.0));
  auto go = Engine::GameObject::Create("PaintCans");
  go->SetActive(false);
  go->transform()->SetPosition(Vector3(6.0f, 0.0f, 0.0f));
  auto need = go->AddComponent<CarNeedManyItemsState>();
  need->isUsedItemGenerator = false;
  need->itemData = &paint;
  need->needItemsCount = 4;
  need->itemsHolder = TestSupport::BuildItemHolder("Cans", 4, go->transform());
  auto handIn = TestSupport::BuildItemProvider(*need->itemsHolder, ProviderType::Input, Vector3(0.0f, 0.0f, -1.5f),
                                               Vector3(1.5f, 2.0f, 1.5f));
  go->SetActive(true);
  Step();
  need->EnterState(nullptr);

  struct Case {
    int held;
    Kind kind;
  };
  for (const Case& c : {Case{0, Kind::FetchItems}, Case{3, Kind::FetchItems}, Case{4, Kind::DeliverItems}}) {
    SCOPED_TRACE(c.held);
    while (hero->itemsHolder->GetItemCount(ItemType::CarPaint) < c.held) TestSupport::DropItem(*hero->itemsHolder, paint);
    auto choice = Choose();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->kind, c.kind);
    if (c.kind == Kind::DeliverItems) {
      EXPECT_EQ(choice->subject.get(), static_cast<Engine::Component*>(need.get()));
      EXPECT_EQ(choice->point, handIn->InteractableArea()->transform()->position());
    } else {
      EXPECT_EQ(choice->label, "fetch CarPaint from PaintShelf");
    }
  }
}

// The spoiler a car waits for asks nobody: the state shows its holder's drop zone at the spoiler's
// place, and the player brings one from the spoiler shelf.
TEST_F(CarStateItemsTest, ASpoilerIsFetchedAndDeliveredToTheDropZoneTheStateShowsWhileItsCarWaits) {
  auto shelf = TestSupport::BuildShelf("SpoilerShelf", spoiler, 2, Vector3(-6.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.5f));
  ASSERT_TRUE(RunUntil([&] { return shelf.holder->GetItemCount(ItemType::Spoiler) > 0; }, 3.0));
  auto go = Engine::GameObject::Create("SpoilerAdd");
  go->SetActive(false);
  go->transform()->SetPosition(Vector3(6.0f, 0.0f, 0.0f));
  auto state = go->AddComponent<Core::CarService::CarSpoilerAddState>();
  state->itemData = &spoiler;
  state->itemsHolder = TestSupport::BuildItemHolder("SpoilerAdd Holder", 1, go->transform());
  auto dropZone = TestSupport::BuildItemProvider(*state->itemsHolder, ProviderType::Input, Vector3(0.0f, 0.0f, 1.0f),
                                                 Vector3(1.5f, 2.0f, 1.5f));
  go->SetActive(true);
  Step();
  EXPECT_FALSE(Choose()) << "no car waits: the zone is hidden";

  // A car waits at the bay: the zone shows, taking the spoiler's kind.
  state->itemsHolder->ShowInteractableAreas();
  state->itemsHolder->SetItemsFilter(ItemType::Spoiler);
  auto fetch = Choose();
  ASSERT_TRUE(fetch);
  EXPECT_EQ(fetch->kind, Kind::FetchItems);
  EXPECT_EQ(fetch->label, "fetch Spoiler from SpoilerShelf");
  TestSupport::DropItem(*hero->itemsHolder, spoiler);
  auto deliver = Choose();
  ASSERT_TRUE(deliver);
  EXPECT_EQ(deliver->kind, Kind::DeliverItems);
  EXPECT_EQ(deliver->subject.get(), static_cast<Engine::Component*>(state.get()));
  EXPECT_EQ(deliver->point, dropZone->InteractableArea()->transform()->position());
}

}  // namespace
