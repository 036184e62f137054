/*
 * Sends customers through changing spots and checks when the outfit swaps, when the slot is handed
 * on and what happens when nowhere has room. A spot gets its next places and outfits while
 * inactive, is then activated, and a customer is put straight into one of its slots. From there
 * simulated time drives the spin, and filling or emptying the one-slot next place decides where
 * the customer ends up. The second fixture reuses the same next place for a spot that picks the
 * outfit by the item the customer carries.
 */
#include <string>
#include <vector>

#include "SalonFixture.h"
#include "engine/core/Log.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Locations/BS_BeautySalon/ClothChangeSpot.h"
#include "game/Core/Locations/BS_BeautySalon/DressChangeSpot.h"

namespace SalonTest {
namespace {

using Core::Interactable::ClothChangeSpot;
using Core::Interactable::DressChangeSpot;

// Ends with the name the spots are built under, so renaming "Changing" in the builders breaks the
// match.
constexpr const char* kNoRoom = "Something went wrong.. Actor can't leave. All next places are not available in Changing.";

class ChangeSpotTest : public SalonScene {
 protected:
  void SetUp() override {
    SalonScene::SetUp();
    // Built before any spot, because the spot builders put next.place into nextPlaces.
    next = NextPlace();
  }
  // A one-slot changing spot, sending its customers to `to`, to fall back on.
  PlaceParts BuildFallback(PlaceParts& to) {
    // A changing spot offers a slot only while one of its own next places has room, so `to`
    // decides whether the fallback can help: the exit keeps it open, while `next` closes it
    // whenever `next` is full.
    PlaceParts fallback = Build<DressChangeSpot>("Fallback", Vector3(0, 0, 10), 1);
    fallback.place->nextPlaces = {to.place};
    Activate(fallback);
    return fallback;
  }
  // A dress-change spot with two slots in front of `next`.
  DressChangeSpot* BuildDressSpot(bool activate = true) {
    // Pass false to change the outfits or the fallback target before the spot wakes up; the caller
    // must then activate `spot` itself.
    spot = Build<DressChangeSpot>("Changing", Vector3(0, 0, 0), 2);
    auto* dress = spot.As<DressChangeSpot>();
    dress->nextPlaces = {next.place};
    dress->changePresetData = {Outfit("Suit_M", PersonType::Male), Outfit("Robe_F", PersonType::Female)};
    if (activate) Activate(spot);
    return dress;
  }

  PlaceParts next, spot;
};

TEST_F(ChangeSpotTest, TheCustomerSpinsChangesHalfwayAndWalksOnWhenTheSpinEnds) {
  BuildDressSpot();
  struct Case {
    PersonType person;
    const char* outfit;
  };
  for (const Case& c : {Case{PersonType::Female, "Robe_F"}, Case{PersonType::Male, "Suit_M"}}) {
    auto customer = SendCustomer(spot.slots[0].get(), c.person);
    Step(2);
    const std::string before = Wearing(customer);
    // The waits bracket the spin: nothing has changed 0.7 s after arrival, the outfit is on at 0.8
    // s, and by 1.55 s the customer holds the next slot.
    Advance(0.7);
    EXPECT_EQ(Wearing(customer), before);
    Advance(0.1);
    EXPECT_EQ(Wearing(customer), c.outfit);
    EXPECT_EQ(SlotOf(customer), spot.slots[0].get());
    Advance(0.75);
    EXPECT_EQ(SlotOf(customer), next.slots[0].get());
    Step(2);
    // The next place has a single slot, so this customer must be gone before the second round can
    // send another one there.
    customer->TaskManager()->SetDespawnTask();
    Step(2);
  }
  // Two customers at 100 each.
  EXPECT_EQ(spot.pile->TotalIncome(), 200u) << "each customer pays as it leaves the front";
}

TEST_F(ChangeSpotTest, AChangingSpotIsOfferedOnlyWhileANextPlaceHasRoom) {
  auto* dress = BuildDressSpot();
  Ptr<ActorSlot> slot;
  EXPECT_TRUE(dress->TryGetAvailableSlot(slot));
  EXPECT_EQ(slot.get(), spot.slots[0].get());
  // One arrival fills the next place. `slot` still holds the earlier result here, so the last
  // check also proves that a failed call clears it.
  Arrive(next);
  EXPECT_FALSE(dress->TryGetAvailableSlot(slot));
  EXPECT_FALSE(slot);
}

TEST_F(ChangeSpotTest, AFullSpotAnnouncesTheNextPlacesRoomOnlyWithAnEmptySlotOfItsOwn) {
  BuildDressSpot();
  int announced = 0;
  spot.place->OnSlotAvailable.Add([&](InteractablePlace*) { ++announced; });
  auto blocker = Arrive(next);
  // Despawning the blocker frees the next place's slot, which the spot passes on as room of its
  // own.
  blocker->TaskManager()->SetDespawnTask();
  Step(1);
  EXPECT_EQ(announced, 1);
  blocker = Arrive(next);
  // Both slots of the spot are taken before the next place frees up again, so the count has to
  // stay at 1.
  SendCustomer(spot.slots[0].get());
  SendCustomer(spot.slots[1].get());
  blocker->TaskManager()->SetDespawnTask();
  Step(1);
  EXPECT_EQ(announced, 1) << "no empty slot of its own";
}

TEST_F(ChangeSpotTest, WithTheNextPlacesFullTheCustomerGoesToTheFallbackSpot) {
  PlaceParts fallback = BuildFallback(exit);
  auto* dress = BuildDressSpot(false);
  dress->onSomeWrongTarget = fallback.As<DressChangeSpot>();
  Activate(spot);
  auto customer = SendCustomer(spot.slots[0].get());
  Step(2);
  // The next place is filled once the customer already stands in the front slot, so the room
  // disappears during the spin and the spot has to choose again at its end.
  Arrive(next);
  Advance(1.6);
  EXPECT_EQ(SlotOf(customer), fallback.slots[0].get());
}

TEST_F(ChangeSpotTest, ACustomerWithNowhereToGoKeepsTheFrontAndLeavesWhenANextPlaceHasRoom) {
  PlaceParts fallback = BuildFallback(next);  // full as well while the next place is
  auto* dress = BuildDressSpot(false);
  dress->onSomeWrongTarget = fallback.As<DressChangeSpot>();
  Activate(spot);
  auto customer = SendCustomer(spot.slots[0].get());
  Step(2);
  auto blocker = Arrive(next);
  // About twice the length of a spin, long enough for a repeated error or a late departure to show
  // up in the checks below.
  Advance(3.0);
  EXPECT_EQ(SlotOf(customer), spot.slots[0].get());
  EXPECT_TRUE(dress->IsWaitingToLeave());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, kNoRoom));
  // Payment is tied to leaving the front, so a waiting customer has paid nothing yet.
  EXPECT_EQ(spot.pile->TotalIncome(), 0u);

  // Nobody calls the spot again: the freed slot alone must make it send the waiting customer on,
  // within one frame.
  blocker->TaskManager()->SetDespawnTask();
  Step(1);
  EXPECT_EQ(SlotOf(customer), next.slots[0].get());
  EXPECT_FALSE(dress->IsWaitingToLeave());
  EXPECT_EQ(spot.pile->TotalIncome(), 100u);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "logged once, when the wait began";
}

TEST_F(ChangeSpotTest, AnOutfitListWithoutTheCustomersKindLeavesTheClothesAndStillSendsItOn) {
  auto* dress = BuildDressSpot(false);
  // Replaces the pair set by the builder, leaving a male outfit for a female customer, so the
  // search finds no match.
  dress->changePresetData = {Outfit("Suit_M", PersonType::Male)};
  Activate(spot);
  auto customer = SendCustomer(spot.slots[0].get(), PersonType::Female);
  Step(2);
  const std::string before = Wearing(customer);
  Advance(1.6);
  EXPECT_EQ(Wearing(customer), before);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Changing spot Changing has no outfit for customer"));
  EXPECT_EQ(SlotOf(customer), next.slots[0].get());
}

class ClothChangeSpotTest : public ChangeSpotTest {
 protected:
  void SetUp() override {
    ChangeSpotTest::SetUp();
    // Takes the place of the dress spot in the inherited `spot`, so tests of this fixture must not
    // call BuildDressSpot.
    spot = Build<ClothChangeSpot>("Changing", Vector3(0, 0, 0), 1);
    cloth = spot.As<ClothChangeSpot>();
    cloth->nextPlaces = {next.place};
    // Outfits are grouped by the type of the carried item; within a group the customer's person
    // type decides, so a female customer with souvenir clothes gets Dress_F.
    cloth->changePresetData = {{ItemType::SouvenirClothes, {Outfit("Dress_F", PersonType::Female), Outfit("Suit_M", PersonType::Male)}}};
    Activate(spot);
    TestSupport::DefineItemKind(clothes, {.type = ItemType::SouvenirClothes, .key = "clothes"});
  }
  // A customer carrying one item of the kind.
  Ptr<Actor> Carrying(ItemData& kind) {
    // Made and sent in separate steps, unlike SendCustomer, so that the hands and the item exist
    // before the spot starts on the customer.
    auto customer = Customer(Vector3(0, 0, -0.5f));
    customer->itemsHolder = TestSupport::BuildCharacterItemHolder("Hands", 1, customer->transform());
    carried = TestSupport::DropItem(*customer->itemsHolder, kind);
    TestSupport::SendTo(*customer, spot.slots[0].get());
    Step(2);
    return customer;
  }

  ClothChangeSpot* cloth = nullptr;
  ItemData clothes;
  Ptr<Core::InteractableItems::Items::Item> carried;
};

TEST_F(ClothChangeSpotTest, TheCarriedClothesChooseTheOutfitAndAreUsedUpWhenTheSpinEnds) {
  // Activation has turned the authored list into the lookup by item type, with both outfits under
  // one key.
  EXPECT_EQ(cloth->dictionaryChangePresetData.at(ItemType::SouvenirClothes).size(), 2u);
  auto customer = Carrying(clothes);
  // Past the swap but before the end of the spin: the outfit is on while the item is still in the
  // hands.
  Advance(0.8);
  EXPECT_EQ(Wearing(customer), "Dress_F");
  EXPECT_FALSE(customer->itemsHolder->IsEmpty());
  Advance(0.75);
  EXPECT_TRUE(customer->itemsHolder->IsEmpty());
  // Accepts either a handle that has become null or an object that is merely inactive.
  EXPECT_FALSE(carried && carried->gameObject()->activeInHierarchy()) << "despawned";
  EXPECT_EQ(SlotOf(customer), next.slots[0].get());
}

TEST_F(ClothChangeSpotTest, ClothesWithoutPresetsLeaveTheOutfitAndAreStillUsedUp) {
  ItemData other;
  // The key mentions clothes, but the type has no entry in changePresetData, and the type is what
  // the presets are listed under.
  TestSupport::DefineItemKind(other, {.type = ItemType::FeedWater, .key = "other_clothes"});
  auto customer = Carrying(other);
  const std::string before = Wearing(customer);
  Advance(1.6);
  EXPECT_EQ(Wearing(customer), before);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cloth change spot Changing has no outfit for what customer"));
  EXPECT_TRUE(customer->itemsHolder->IsEmpty());
  EXPECT_EQ(SlotOf(customer), next.slots[0].get());
}

}  // namespace
}  // namespace SalonTest
