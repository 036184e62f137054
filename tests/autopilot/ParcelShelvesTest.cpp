// The autopilot at a parcel intake: it carries the docked truck's parcels onto the shelves the
// intake supplies, what it holds first, while a shelf has room; and it fetches an ordered kind off
// a shelf that hands items out.
#include <gtest/gtest.h>

#include <optional>

#include "../game_postoffice/PostOfficeFixture.h"
#include "OrderingPlace.h"
#include "app/autopilot/TargetChooser.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"
#include "test_support/ShopBuilders.h"

namespace PostOfficeTest {
namespace {

using App::AutopilotTarget;
using Core::Locations::PO_PostOffice::ColorParcelItemSpawner;
using Kind = AutopilotTarget::Kind;

using AutopilotTests::OrderingPlace;

class ParcelShelvesTest : public PostOfficeScene {
 protected:
  void SetUp() override {
    PostOfficeScene::SetUp();
    green = &Kind(ItemType::GreenParselBox, "Autopilot/GreenParcel");
    purple = &Kind(ItemType::PurpleParselBox, "Autopilot/PurpleParcel");
    situation.present = situation.hasControl = true;
    hands = TestSupport::BuildItemHolder("Hands", 3);
    situation.carried = hands.get();
  }

  // A shelf for one kind, taking parcels in on its south side and handing them out on its north.
  struct Shelf {
    Ptr<ItemHolder> holder;
    Ptr<ItemProvider> in;
    Ptr<ItemProvider> out;
  };
  Shelf NewShelf(const std::string& name, int slots, ItemType kind, Vector3 at) {
    Shelf shelf;
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    shelf.holder = TestSupport::BuildItemHolder(name + " Cells", slots, go->transform());
    shelf.holder->inputItemsFilter = {kind};
    shelf.in = TestSupport::BuildItemProvider(*shelf.holder, ProviderType::Input, Vector3(0, 0, -1.5f), Vector3(2, 2, 1));
    shelf.out = TestSupport::BuildItemProvider(*shelf.holder, ProviderType::Output, Vector3(0, 0, 1.5f), Vector3(2, 2, 1));
    return shelf;
  }

  // An intake for the shelves, a 2-slot truck docked at it.
  Ptr<ColorParcelItemSpawner> DockedIntake(const std::vector<Shelf>& shelves) {
    auto road = BuildRoad("Dock road", Vector3(10, 0, 0));
    auto building = NewBuilding();
    auto go = GameObject::Create("Intake");
    go->SetActive(false);
    auto intake = go->AddComponent<ColorParcelItemSpawner>();
    intake->buildedCallbackOwner = Ptr<Core::IBuildedCallbackOwner>(building.get());
    intake->itemsProvider = dock = NewProvider("Dock", ProviderType::Output);
    dock->transform()->SetPosition(Vector3(10, 0, -2));
    intake->pathCreator = road.creator;
    intake->enterNode = road.enter;
    intake->exitNode = road.exit;
    intake->trackPrefabSettings = {{"", TruckTemplate<ParcelTrack>("Autopilot/Truck", 2)}};
    intake->posibleItemToSpawn = {green, purple};
    for (const auto& shelf : shelves) intake->controllItemsHolder.push_back(shelf.holder);
    go->SetActive(true);
    Step();
    int arrivals = 0;
    intake->OnTrackArrived.Add([&arrivals] { ++arrivals; });
    building->Finish();
    EXPECT_TRUE(RunUntil([&] { return arrivals > 0; }, 20.0));
    return intake;
  }

  std::optional<AutopilotTarget> Choose() { return chooser.Choose(situation, Time::time()); }

  ItemData* green = nullptr;
  ItemData* purple = nullptr;
  Ptr<ItemHolder> hands;
  Ptr<ItemProvider> dock;
  App::AutopilotSituation situation;
  App::TargetChooser chooser;
};

TEST_F(ParcelShelvesTest, TheDockedTruckIsUnloadedOntoTheShelvesWhatTheArmsHoldFirstWhileAShelfHasRoom) {
  auto greens = NewShelf("GreenShelf", 2, ItemType::GreenParselBox, Vector3(-4, 0, 0));
  auto purples = NewShelf("PurpleShelf", 2, ItemType::PurpleParselBox, Vector3(4, 0, 0));
  auto intake = DockedIntake({greens, purples});
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(intake->SpawnedItemsHolder()->ItemCount(), 2);

  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::FetchItems) << choice->label;
  EXPECT_EQ(choice->subject.get(), intake.get());
  EXPECT_EQ(choice->point, dock->InteractableArea()->transform()->position()) << "where the truck hands parcels out";

  // A purple parcel in the arms goes onto the purple shelf's intake side before the next trip.
  TestSupport::DropItem(*hands, *purple);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::DeliverItems) << choice->label;
  EXPECT_EQ(choice->subject.get(), purples.holder.get());
  EXPECT_EQ(choice->point, purples.in->transform()->position());
  EXPECT_EQ(choice->label, "stock PurpleParselBox on PurpleShelf Cells");

  // With the purple shelf full, the parcel has nowhere to go; the truck's parcels still have room
  // if a green one is among them.
  TestSupport::DropItem(*purples.holder, *purple);
  TestSupport::DropItem(*purples.holder, *purple);
  const bool greenAboard = intake->SpawnedItemsHolder()->GetItemCount(ItemType::GreenParselBox) > 0;
  choice = Choose();
  if (greenAboard) {
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->kind, Kind::FetchItems) << choice->label;
  } else {
    EXPECT_FALSE(choice) << choice->label;
  }
  // Every shelf full: nothing to unload.
  TestSupport::DropItem(*greens.holder, *green);
  TestSupport::DropItem(*greens.holder, *green);
  EXPECT_FALSE(Choose());
}

TEST_F(ParcelShelvesTest, AnOrderedKindIsFetchedFromTheSideOfTheShelfThatHandsItemsOut) {
  auto greens = NewShelf("GreenShelf", 2, ItemType::GreenParselBox, Vector3(-4, 0, 0));
  auto counterGo = GameObject::Create("Counter");
  counterGo->transform()->SetPosition(Vector3(4, 0, 0));
  auto counter = counterGo->AddComponent<OrderingPlace>();
  counter->holder = TestSupport::BuildItemHolder("Counter Cells", 1, counterGo->transform());
  TestSupport::BuildItemProvider(*counter->holder, ProviderType::Input, Vector3(0, 0, -1.5f), Vector3(2, 2, 1));
  counter->orders = {ItemType::GreenParselBox};
  EXPECT_FALSE(Choose()) << "an empty shelf has nothing to fetch";

  TestSupport::DropItem(*greens.holder, *green);
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::FetchItems) << choice->label;
  EXPECT_EQ(choice->subject.get(), greens.out.get());
  EXPECT_EQ(choice->point, greens.out->transform()->position());

  // Given up, the shelf is not offered again for a while.
  chooser.GiveUp(greens.out.get(), Time::time() + 10.0);
  EXPECT_FALSE(Choose());
}

}  // namespace
}  // namespace PostOfficeTest
