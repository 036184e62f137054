/*
 * Checks how the factory's customer places send people on and how a stand shows its stock. The
 * base fixture offers a plain place, a VIP place and a spare one; tests walk customers to a slot
 * and ask the place under test for the next free slot, which is turned back into the name of its
 * owner. A VIP at the front switches the place to the VIP route until he leaves. A derived fixture
 * adds a stock holder and a progress bar, and the last test covers how a parcel line moves up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FactoryFixture.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/CF_VIPActorDressHelper.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractablePlacePriorityGroup.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_ParselOutputSpot.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_RegistrySpot.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_StandSpot.h"

namespace FactoryTests {
namespace {

using Core::Characters::Actors::Actor;
using Core::Characters::Actors::Helpers::CF_VIPActorDressHelper;
using Core::Interactable::InteractablePlace;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::Interactions::ActorSlot;
using Core::Locations::CF_ClothingFactory::CF_ParselOutputSpot;
using Core::Locations::CF_ClothingFactory::CF_RegistrySpot;
using Core::Locations::CF_ClothingFactory::CF_StandSpot;
using Engine::Vector3;
using TestSupport::PlaceParts;

// Shared scene for the routing tests. The plain and the VIP place have one slot each, and the
// spare place has three, so customers can be sent away from the front without filling a route
// under test.
class StandsTest : public FactoryTest {
 protected:
  PlaceParts plain, vip, away;
  int customers = 0;

  void SetUp() override {
    FactoryTest::SetUp();
    plain = TestSupport::BuildPlace({.name = "Plain", .at = Vector3(5.0f, 0.0f, 0.0f), .slots = 1});
    vip = TestSupport::BuildPlace({.name = "VIP", .at = Vector3(10.0f, 0.0f, 0.0f), .slots = 1});
    away = TestSupport::BuildPlace({.name = "Away", .at = Vector3(-10.0f, 0.0f, 0.0f), .slots = 3});
  }

  // A stand whose one chain step waits, so its customer stays until sent away.
  PlaceParts Stand(const std::function<void(CF_StandSpot&)>& configure = {}) {
    // Built inactive, so the chain and both routes are in place before the stand wakes up. The
    // callback runs last and can therefore replace the defaults, as the priority test does with
    // the plain route.
    PlaceParts parts = TestSupport::BuildPlace<CF_StandSpot>({.name = "Stand", .slots = 2, .areaAndPile = false, .active = false});
    auto stand = parts.As<CF_StandSpot>();
    auto step = Engine::GameObject::Create("wait")->AddComponent<InteractionBehaviorBase>();
    stand->possibleInteractionChain = {{"browse", {step}}};
    stand->nextPlaces = {plain.place};
    stand->VIPNextPlaces = {vip.place};
    if (configure) configure(*stand);
    parts.root->SetActive(true);
    return parts;
  }
  // Creates a customer half a unit from the slot, sends him there and steps two frames so that his
  // arrival is registered before the test goes on.
  Engine::Ptr<Actor> Arrive(ActorSlot* slot, bool isVIP) {
    auto actor = TestSupport::NewCustomer("Customer" + std::to_string(++customers),
                                          slot->transform()->position() + Vector3(0.0f, 0.0f, -0.5f));
    // The presence of this component is what marks a customer as a VIP here. It is added before he
    // is sent, so the place can see it on arrival.
    if (isVIP) actor->gameObject()->AddComponent<CF_VIPActorDressHelper>();
    TestSupport::SendTo(*actor, slot);
    Step(2);
    return actor;
  }
  // Which place the answer's slot belongs to.
  std::string Route(InteractablePlace& place) {
    Engine::Ptr<ActorSlot> slot;
    if (!place.GetAvailableSlotInNextPlace(slot)) return "none";
    for (const PlaceParts* parts : {&plain, &vip, &away}) {
      for (const auto& s : parts->slots) {
        if (s == slot) return parts->root->name();
      }
    }
    return "other";
  }
};

TEST_F(StandsTest, AVIPIsSentOnlyAlongTheVIPRoute) {
  PlaceParts stand = Stand();
  auto* spot = stand.As<CF_StandSpot>();
  Arrive(stand.slots[0].get(), true);
  ASSERT_TRUE(spot->isVIP);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Route(*spot), "VIP");
  EXPECT_TRUE(spot->IsHasAvailableSlotInNextPlace());

  // The VIP place has no room: nothing for the VIP, though the plain place has room.
  vip.holder->SetEnabled(false);
  EXPECT_EQ(Route(*spot), "none");
  EXPECT_FALSE(spot->IsHasAvailableSlotInNextPlace());
}

TEST_F(StandsTest, AfterAVIPLeavesTheNextOrdinaryCustomerTakesThePlainRoute) {
  PlaceParts stand = Stand();
  auto* spot = stand.As<CF_StandSpot>();
  auto first = Arrive(stand.slots[0].get(), true);
  ASSERT_TRUE(spot->isVIP);
  // The VIP has to leave before the next customer arrives, because both use the front slot and the
  // flag follows whoever stands there.
  TestSupport::SendTo(*first, away.slots[0].get());
  Step(2);
  EXPECT_FALSE(spot->isVIP) << "cleared when the VIP leaves the front";
  Arrive(stand.slots[0].get(), false);
  EXPECT_FALSE(spot->isVIP);
  EXPECT_EQ(Route(*spot), "Plain");
  vip.holder->SetEnabled(false);
  EXPECT_TRUE(spot->IsHasAvailableSlotInNextPlace()) << "the ordinary answer does not look at the VIP route";
}

// The priority group points to the spare place, which has room. If the selector were obeyed,
// "Away" would turn up in the set and the exact comparison would fail.
TEST_F(StandsTest, TheOrdinaryRouteShufflesThePlainPlacesEvenWithAPrioritySelector) {
  PlaceParts stand = Stand([&](CF_StandSpot& s) {
    s.nextPlaceSelector = InteractablePlace::NextPlaceSelector::Priority;
    Core::Interactable::InteractablePlacePriorityGroup group;
    group.GroupId = "front";
    group.Places = {away.place};
    s.priorityNextPlaces = {group};
    s.nextPlaces = {plain.place, vip.place};
  });
  auto* spot = stand.As<CF_StandSpot>();
  Arrive(stand.slots[0].get(), false);
  std::set<std::string> routes;
  // The choice is random, so it is drawn 40 times. With even odds, the chance of missing one of
  // the two places is 2 * 0.5^40, which is negligible.
  for (int i = 0; i < 40; ++i) routes.insert(Route(*spot));
  EXPECT_EQ(routes, (std::set<std::string>{"Plain", "VIP"})) << "the priority group is not used";
}

TEST_F(StandsTest, TheRegistryRoutesVIPsTheSameWay) {
  PlaceParts desk = TestSupport::BuildPlace<CF_RegistrySpot>({.name = "Registry", .slots = 2, .active = false});
  auto* registry = desk.As<CF_RegistrySpot>();
  registry->nextPlaces = {plain.place};
  registry->VIPNextPlaces = {vip.place};
  desk.root->SetActive(true);
  auto first = Arrive(desk.slots[0].get(), true);
  ASSERT_TRUE(registry->isVIP);
  EXPECT_EQ(Route(*registry), "VIP");
  vip.holder->SetEnabled(false);
  EXPECT_FALSE(registry->IsHasAvailableSlotInNextPlace());
  EXPECT_FALSE(registry->IsInteractionAvailable()) << "the desk waits for room on the VIP route";
  // Room is restored before the VIP leaves, so the plain route seen afterwards comes from the
  // cleared flag and not from a closed VIP place.
  vip.holder->SetEnabled(true);
  TestSupport::SendTo(*first, away.slots[0].get());
  Step(2);
  EXPECT_FALSE(registry->isVIP);
  Arrive(desk.slots[0].get(), false);
  EXPECT_EQ(Route(*registry), "Plain");
}

// Adds stock to the stand. The holder has room for two garments, which gives the bar three cases
// to tell apart: empty, partly filled and full.
class StandBarTest : public StandsTest {
 protected:
  Engine::Ptr<Core::UI::ProgressBar> bar;
  Engine::Ptr<ItemHolder> stock;

  PlaceParts StockedStand() {
    bar = TestSupport::BuildBar({.name = "StandBar"});
    stock = TestSupport::BuildItemHolder("stock", 2);
    return Stand([&](CF_StandSpot& s) {
      s.progressBar = bar;
      s.itemsHolder = stock;
      s.itemData = &dress;
    });
  }
};

TEST_F(StandBarTest, AnEmptyStandShowsTheRedBarWithItsGarment) {
  StockedStand();
  // Half a second gives the bar time to finish appearing or hiding. The red state is checked
  // elsewhere without such a wait, because it changes as soon as the stock does.
  Advance(0.5);
  EXPECT_TRUE(bar->IsShown());
  EXPECT_TRUE(bar->IsRed());
  EXPECT_EQ(bar->icon->sprite(), dress.icon);
}

TEST_F(StandBarTest, StockTurnsTheBarPlainAFullStandHidesItAndRunningOutShowsItRedAgain) {
  StockedStand();
  auto first = TestSupport::DropItem(*stock, dress);
  EXPECT_FALSE(bar->IsRed());
  Advance(0.5);
  EXPECT_TRUE(bar->IsShown()) << "room left: still shown";
  auto second = TestSupport::DropItem(*stock, dress);
  Advance(0.5);
  EXPECT_FALSE(bar->IsShown()) << "hidden while full";

  // One garment is left, the same stock as after the first drop, yet the bar stays hidden. What it
  // shows depends on the direction: once hidden by a full stand, it returns only when the stock
  // reaches zero.
  stock->RemoveItem(second.get());
  Advance(0.5);
  EXPECT_FALSE(bar->IsShown());
  stock->RemoveItem(first.get());
  EXPECT_TRUE(bar->IsRed());
  Advance(0.5);
  EXPECT_TRUE(bar->IsShown()) << "out of stock, the warning is back";
  EXPECT_EQ(bar->icon->sprite(), dress.icon);
}

TEST_F(StandsTest, TheParcelOutputMovesItsLineUpWhenAChainEnds) {
  PlaceParts out = TestSupport::BuildPlace<CF_ParselOutputSpot>({.name = "Parcels", .slots = 3, .areaAndPile = false, .active = false});
  auto* spot = out.As<CF_ParselOutputSpot>();
  // The test keeps this step to complete it by hand, which lets it separate the moment the front
  // customer leaves from the moment the chain ends.
  auto step = Engine::GameObject::Create("pack")->AddComponent<InteractionBehaviorBase>();
  spot->possibleInteractionChain = {{"pack", {step}}};
  out.root->SetActive(true);
  auto front = Arrive(out.slots[0].get(), false);
  auto second = Arrive(out.slots[1].get(), false);
  // The front customer walks off with his parcel as the routing step would send him.
  TestSupport::SendTo(*front, away.slots[0].get());
  // The front slot is now empty but the chain is still running. The second customer must stay put,
  // since an empty slot alone does not move the line.
  Step(2);
  ASSERT_TRUE(out.slots[0]->IsEmpty());
  ASSERT_FALSE(out.slots[1]->IsEmpty()) << "the line waits for the chain";
  // Ending the only step ends the chain, and that is what moves the second customer to the front.
  step->CompleteInteraction();
  Step(2);
  EXPECT_FALSE(out.slots[0]->IsEmpty()) << "the second customer moved up to the front";
  EXPECT_TRUE(out.slots[1]->IsEmpty());
}

}  // namespace
}  // namespace FactoryTests
