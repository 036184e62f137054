// The autopilot and carried customers: a patient waiting at a pick-up is fetched only when a place
// that lays down its kind has room, and one in the arms is taken to the nearest such place.
#include <gtest/gtest.h>

#include <string>

#include "app/autopilot/TargetChooser.h"
#include "engine/core/Core.h"
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"
#include "test_support/WorldFixture.h"

namespace {

using App::AutopilotTarget;
using Core::Interactable::TransferableCharacter_ChainInteractablePlace;
using Core::InteractableItems::ItemHolder;
using Core::InteractableItems::ProviderType;
using Core::InteractableItems::Tools::TransferableCharacter;
using Engine::Ptr;
using Engine::Vector3;
using Kind = AutopilotTarget::Kind;

class CarriedCustomerTargetTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    situation.present = situation.hasControl = true;
    TestSupport::DefineItemKind(pills, {.type = ItemType::BoxPill, .key = "autopilot_box_pill", .takeable = true});
    hands = TestSupport::BuildItemHolder("Hands", 3);
    situation.carried = hands.get();
    // The stretcher at -x, holding its patient once it has rolled out.
    stretcher = TestSupport::BuildItemHolder("Stretcher", 1, nullptr, Vector3(-6, 0, 0));
    pickUp = TestSupport::BuildItemProvider(*stretcher, ProviderType::Output, Vector3(1.5f, 0, 0), Vector3(2, 2, 2));
  }

  // A bed at `at` that lays down customers of `kind`, its drop-off in front of it.
  TestSupport::PlaceParts Bed(const std::string& name, Vector3 at, ItemType kind) {
    auto parts = TestSupport::BuildPlace<TransferableCharacter_ChainInteractablePlace>(
        {.name = name, .at = at, .slots = 1, .active = false, .areaAt = Vector3(0, 0, -1.5f)});
    auto* place = parts.As<TransferableCharacter_ChainInteractablePlace>();
    place->charactersItemsHolder = TestSupport::BuildItemHolder(name + " Patient", 1, parts.root->transform());
    place->charactersItemsHolder->SetItemsFilter(kind);
    parts.root->SetActive(true);
    return parts;
  }

  // A customer that can be carried, of `kind`, landed in `holder`.
  Ptr<TransferableCharacter> Patient(ItemHolder& holder, ItemType kind = ItemType::EmergancyCharacter) {
    auto actor = TestSupport::NewCustomer("Patient", holder.transform()->position());
    auto carried = actor->gameObject()->AddComponent<TransferableCharacter>();
    carried->SetType(kind);
    holder.AddItem(carried.get(), true);
    holder.InvokeOnItemAvailable(carried.get());
    return carried;
  }

  std::optional<AutopilotTarget> Choose() { return chooser.Choose(situation, world->time().time); }

  ItemData pills;

  App::AutopilotSituation situation;
  App::TargetChooser chooser;
  Ptr<ItemHolder> hands, stretcher;
  Ptr<Core::InteractableItems::ItemProvider> pickUp;
};

TEST_F(CarriedCustomerTargetTest, AWaitingPatientIsFetchedWhenABedOfItsKindHasRoom) {
  auto bed = Bed("Bed", Vector3(6, 0, 0), ItemType::EmergancyCharacter);
  Patient(*stretcher);
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::FetchItems);
  EXPECT_EQ(choice->subject.get(), pickUp.get());
  EXPECT_EQ(choice->point, pickUp->transform()->position()) << "where the pick-up hands the patient over";
  EXPECT_EQ(choice->label, "pick up EmergancyCharacter at Stretcher Provider");
}

TEST_F(CarriedCustomerTargetTest, NoPatientIsFetchedThatCouldNotBeLaidDown) {
  struct Case {
    const char* what;
    ItemType bedKind;
    bool stretcherOut;
    bool bedTaken;
    int freeHands;
  };
  for (const Case& c : {Case{"the stretcher still rolls out", ItemType::EmergancyCharacter, false, false, 3},
                        Case{"the only bed is taken", ItemType::EmergancyCharacter, true, true, 3},
                        Case{"the bed lays down another kind", ItemType::MedicalCharacter, true, false, 3},
                        Case{"the arms are full", ItemType::EmergancyCharacter, true, false, 0}}) {
    SCOPED_TRACE(c.what);
    auto bed = Bed("Bed", Vector3(6, 0, 0), c.bedKind);
    auto patient = Patient(*stretcher);
    stretcher->SetIsWork(c.stretcherOut);
    if (c.bedTaken) bed.slots[0]->Reserve(TestSupport::NewCustomer("Other", Vector3(6, 0, 0)).get());
    for (int i = 0; i < static_cast<int>(hands->slots.size()) - c.freeHands; ++i) TestSupport::DropItem(*hands, pills);
    EXPECT_FALSE(Choose());
    // Torn down for the next case.
    for (const auto& item : hands->Items()) hands->RemoveItem(item.get());
    stretcher->RemoveItem(patient.get(), true, false, true);
    stretcher->SetIsWork(true);
    Engine::Object::Destroy(bed.root.get());
    Step();
  }
}

TEST_F(CarriedCustomerTargetTest, APatientInTheArmsIsLaidDownAtTheNearestBedWithRoomBeforeAnotherIsFetched) {
  auto far = Bed("FarBed", Vector3(12, 0, 0), ItemType::EmergancyCharacter);
  auto near = Bed("NearBed", Vector3(3, 0, 0), ItemType::EmergancyCharacter);
  auto other = Bed("OtherBed", Vector3(1, 0, 0), ItemType::MedicalCharacter);
  Patient(*stretcher);
  Patient(*hands);
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::DeliverItems);
  EXPECT_EQ(choice->subject.get(), near.place.get());
  EXPECT_EQ(choice->point, near.area->transform()->position()) << "walking up to the bed shows its drop-off";
  EXPECT_EQ(choice->label, "lay down EmergancyCharacter at NearBed");

  near.slots[0]->Reserve(TestSupport::NewCustomer("Other", Vector3(3, 0, 0)).get());
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), far.place.get()) << "the near bed is full";
}

}  // namespace
