#include <string>
#include <vector>

#include "SalonFixture.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/BS_BeautySalon/ActorToItemGeneratorSpot.h"
#include "game/Core/Locations/BS_BeautySalon/BS_UndressingSpot.h"
#include "game/Localization/Core/LocalizationObject.h"

namespace SalonTest {
namespace {

using Core::Generation::ItemData_WeightedGenerator;
using Core::Interactable::ActorToItemGeneratorSpot;
using Core::Interactable::BS_UndressingSpot;
using Core::Interactions::IItemSpawner;

constexpr ItemType kMassage = ItemType::MassageCharacter;
constexpr ItemType kSolarium = ItemType::SolariumCharacter;

struct Spawned {
  IItemSpawner* spawner;
  ItemType type;
  bool operator==(const Spawned&) const = default;
};

// A waiting spot of the kind with two slots, its items holder, pick-up point and bar, and a
// massage and a solarium station ahead.
template <class TSpot>
class SpotTest : public SalonScene {
 protected:
  void SetUp() override {
    SalonScene::SetUp();
    hero = NewCarrier();
    warning.SetDefaultVariant({"No free place"});
    massage = Station("Massage", Vector3(10, 0, 0), kMassage);
    solarium = Station("Solarium", Vector3(10, 0, 5), kSolarium);
    parts = Build<TSpot>("Waiting", Vector3(0, 0, 0), 2);
    items = TestSupport::BuildItemHolder("Waiting Items", 2, parts.root->transform());
    pickUp = Provider(*items, ProviderType::Output, parts.root->transform());
    bar = TestSupport::BuildBar({.name = "Waiting Bar", .parent = parts.root->transform(), .redHidden = true});
    spot = parts.As<TSpot>();
    spot->itemsHolder = items;
    spot->itemsProvider = pickUp;
    spot->progressBar = bar;
    spot->nextPlaces = {massage.place, solarium.place};
    spot->localizationTextSetter.LocalizationObject = &warning;
    spot->visualSettings = {{kMassage, massageIcon}, {kSolarium, sunIcon}};
    spot->OnItemSpawned().Add([this](IItemSpawner* from, ItemType type) { spawned.push_back({from, type}); });
  }

  // Stands in the pick-up point's area.
  void StepIn() { pickUp->Interact(hero.get()); }
  void StepOut() { pickUp->StopInteract(hero.get()); }
  bool Warned() const { return bar->IsRed() && TextShown(*bar) && bar->additionalText->text() == "No free place"; }
  std::string IconOf(Core::UI::ProgressBar& shown) const {
    return shown.icon->sprite() ? shown.icon->sprite()->name : "none";
  }

  // Two customers wait in the line, the front one for a massage and the one behind for the
  // solarium. The pick-up point hands over the holder's last customer, the one behind, so the
  // room at the solarium decides, not the front customer's treatment.
  void ExpectTheCustomerHandedOverDecides(const Ptr<Actor>& front, const Ptr<Actor>& back) {
    ASSERT_EQ(ItemOf(front)->Type(), kMassage);
    ASSERT_EQ(ItemOf(back)->Type(), kSolarium);
    ASSERT_EQ(spot->CurrentActor(), front.get());

    auto sunbather = Arrive(solarium);
    StepIn();
    Step(2);
    EXPECT_FALSE(pickUp->IsWork());
    EXPECT_TRUE(Warned());
    EXPECT_TRUE(hero->stack->IsEmpty()) << "the customer it would hand over has no solarium to go to";
    StepOut();

    sunbather->TaskManager()->SetDespawnTask();
    Arrive(massage);
    StepIn();
    EXPECT_TRUE(pickUp->IsWork()) << "the solarium has room for the customer handed over";
    Step(2);
    ASSERT_EQ(hero->stack->Items().size(), 1u);
    EXPECT_EQ(hero->stack->Items()[0].get(), ItemOf(back).get());
    EXPECT_TRUE(parts.slots[1]->IsEmpty());
    EXPECT_EQ(SlotOf(front), parts.slots[0].get());
  }

  Core::Localization::LocalizationObject warning;
  std::shared_ptr<Rendering::Sprite> massageIcon = Icon("massage"), sunIcon = Icon("sun");
  PlaceParts massage, solarium, parts;
  Ptr<ItemHolder> items;
  Ptr<ItemProvider> pickUp;
  Ptr<Core::UI::ProgressBar> bar;
  TSpot* spot = nullptr;
  Ptr<Carrier> hero;
  std::vector<Spawned> spawned;
};

// ---- The plain carried-customer spot -----------------------------------------------------------

class GeneratorSpotTest : public SpotTest<ActorToItemGeneratorSpot> {
 protected:
  void SetUp() override {
    SpotTest::SetUp();
    spot->nodes = {{ItemType::Character, kSolarium}, {ItemType::Any, kMassage}};
    Activate(parts);
  }
};

TEST_F(GeneratorSpotTest, TheTreatmentFollowsTheCustomersOwnKindWithTheAnyNodeAsDefault) {
  struct Case {
    const char* name;
    std::vector<ActorToItemGeneratorSpot::GeneratorNode> nodes;
    ItemType own;
    ItemType expected;
  };
  const std::vector<Case> cases = {
      {"no own kind", {{ItemType::Character, kSolarium}, {ItemType::Any, kMassage}}, ItemType::None, kMassage},
      {"own kind with a node", {{ItemType::Any, kMassage}, {ItemType::Character, kSolarium}}, ItemType::Character, kSolarium},
      {"own kind without a node", {{ItemType::Character, kSolarium}, {ItemType::Any, kMassage}}, ItemType::FeedWater, kMassage},
      {"first Any node", {{ItemType::Any, kSolarium}, {ItemType::Any, kMassage}}, ItemType::None, kSolarium},
      {"no Any node", {{ItemType::Character, kSolarium}}, ItemType::FeedWater, ItemType::None},
  };
  for (const Case& c : cases) {
    spot->nodes = c.nodes;
    auto actor = Customer(Vector3(0, 0, -5), PersonType::Female, true, c.own);
    EXPECT_EQ(spot->GetOutputItemType(actor.get()), c.expected) << c.name;
  }
}

TEST_F(GeneratorSpotTest, ACustomerRoutedHereBecomesAnItemOfItsTreatmentBeforeItArrives) {
  EXPECT_FALSE(bar->IsShown());
  EXPECT_FALSE(parts.area->gameObject()->activeSelf());
  EXPECT_FALSE(pickUp->IsWork());

  auto customer = SendCustomer(parts.slots[0].get(), PersonType::Female, true, ItemType::Character);
  // Announced at the reservation, once, while the customer still walks.
  EXPECT_EQ(spawned, (std::vector<Spawned>{{spot, kSolarium}}));
  EXPECT_EQ(spot->CurrentActor(), nullptr);
  EXPECT_EQ(ItemOf(customer)->Type(), kSolarium);
  EXPECT_EQ(items->Items().size(), 1u);
  EXPECT_FALSE(spot->IsEmpty());
  EXPECT_EQ(IconOf(*HelperOf(customer)->ProgressBar()), "sun");
  EXPECT_EQ(IconOf(*bar), "sun");
  EXPECT_TRUE(spot->SpawnedItem().empty());
  EXPECT_FALSE(bar->IsShown()) << "the spot shows itself when a customer arrives";

  Step(2);
  EXPECT_EQ(spot->CurrentActor(), customer.get());
  EXPECT_TRUE(bar->IsShown());
  EXPECT_TRUE(parts.area->gameObject()->activeSelf());
  EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(GeneratorSpotTest, ACustomerThatCannotBeCarriedIsNeverAnItem) {
  auto plain = SendCustomer(parts.slots[0].get(), PersonType::Female, false);
  Step(2);
  EXPECT_EQ(SlotOf(plain), parts.slots[0].get());
  EXPECT_TRUE(items->Items().empty());
  EXPECT_TRUE(spawned.empty());
  EXPECT_TRUE(spot->InteractableActorsMap().empty());
  StepIn();
  Step(3);
  EXPECT_TRUE(hero->stack->IsEmpty());
  EXPECT_EQ(SlotOf(plain), parts.slots[0].get());
}

TEST_F(GeneratorSpotTest, WithoutAFreeStationThePickUpStaysOffUntilOneAnnouncesRoom) {
  auto blocker = Arrive(massage);
  auto customer = SendCustomer(parts.slots[0].get());
  Step(2);
  StepIn();
  Step(3);
  EXPECT_FALSE(pickUp->IsWork());
  EXPECT_TRUE(Warned());
  EXPECT_TRUE(hero->stack->IsEmpty());
  EXPECT_EQ(SlotOf(customer), parts.slots[0].get());

  blocker->TaskManager()->SetDespawnTask();
  Step(1);
  EXPECT_FALSE(bar->IsRed());
  Advance(0.5);  // the text shrinks away
  EXPECT_FALSE(TextShown(*bar));

  // The hero steps out and in again: now the customer is handed over.
  StepOut();
  StepIn();
  Step(2);
  ASSERT_EQ(hero->stack->Items().size(), 1u);
  EXPECT_EQ(hero->stack->Items()[0].get(), ItemOf(customer).get());
  EXPECT_TRUE(parts.slots[0]->IsEmpty());
  EXPECT_EQ(parts.pile->TotalIncome(), 100u) << "leaving the front pays";
  EXPECT_FALSE(pickUp->IsWork()) << "one customer per pick-up";
  EXPECT_FALSE(customer->Mover()->IsNavMeshAgentEnabled());
  EXPECT_TRUE(spot->InteractableActorsMap().empty());
  Advance(1.0);
  EXPECT_FALSE(bar->IsShown());
  EXPECT_FALSE(parts.area->gameObject()->activeSelf());
  EXPECT_TRUE(HelperOf(customer)->ProgressBar()->IsShown()) << "its own bar shows the treatment while carried";
}

TEST_F(GeneratorSpotTest, WithTwoCustomersWaitingTheTreatmentOfTheOneHandedOverDecides) {
  auto front = SendCustomer(parts.slots[0].get());
  auto back = SendCustomer(parts.slots[1].get(), PersonType::Female, true, ItemType::Character);
  Step(2);
  ExpectTheCustomerHandedOverDecides(front, back);
}

// ---- The undressing spot -----------------------------------------------------------------------

class UndressingSpotTest : public SpotTest<BS_UndressingSpot> {
 protected:
  void SetUp() override {
    SpotTest::SetUp();
    Draws(massageOnly, kMassage);
    Draws(solariumOnly, kSolarium);
    spot->actorTypeGenerator = &massageOnly;
    spot->changePresetData = {Outfit("Robe_M", PersonType::Male), Outfit("Robe_F", PersonType::Female)};
    Activate(parts);
  }
  void Draws(ItemData_WeightedGenerator& generator, ItemType type) {
    auto& data = Own<ItemData>();
    data.type = type;
    generator.default_DataToGeneration->push_back({Ptr<ItemData>(&data), 1.0f});
  }

  ItemData_WeightedGenerator massageOnly, solariumOnly;
};

TEST_F(UndressingSpotTest, TheCustomerChangesAtTheMiddleOfTheSpinAndIsAnnouncedAfterIt) {
  auto customer = SendCustomer(parts.slots[0].get(), PersonType::Female);
  EXPECT_EQ(ItemOf(customer)->Type(), kMassage);
  EXPECT_EQ(spot->characterNeedAction, kMassage);
  EXPECT_EQ(IconOf(*bar), "massage");
  EXPECT_EQ(items->Items().size(), 1u) << "an item of the spot from its reservation";
  EXPECT_TRUE(spawned.empty()) << "not announced before the change";
  Step(2);  // arrives; the 1.5 s spin starts
  const std::string before = Wearing(customer);
  Advance(0.7);
  EXPECT_EQ(Wearing(customer), before);
  Advance(0.1);
  EXPECT_EQ(Wearing(customer), "Robe_F");
  EXPECT_TRUE(spawned.empty());
  Advance(0.75);
  EXPECT_EQ(spawned, (std::vector<Spawned>{{spot, kMassage}}));
  EXPECT_EQ(SlotOf(customer), parts.slots[0].get()) << "it leaves by being carried";
}

TEST_F(UndressingSpotTest, WithTwoCustomersWaitingTheTreatmentOfTheOneHandedOverDecides) {
  auto front = SendCustomer(parts.slots[0].get());
  spot->actorTypeGenerator = &solariumOnly;
  auto back = SendCustomer(parts.slots[1].get());
  EXPECT_EQ(spot->characterNeedAction, kSolarium) << "drawn at the latest reservation";
  Step(2);
  Advance(1.6);
  // The front customer's change is announced with its own treatment.
  EXPECT_EQ(spawned, (std::vector<Spawned>{{spot, kMassage}}));
  ExpectTheCustomerHandedOverDecides(front, back);
}

TEST_F(UndressingSpotTest, ANextPlacesRoomHidesTheTextButLeavesTheBarRed) {
  auto blocker = Arrive(massage);
  SendCustomer(parts.slots[0].get());
  Step(2);
  Advance(1.6);
  StepIn();
  EXPECT_TRUE(Warned());
  blocker->TaskManager()->SetDespawnTask();
  Step(1);
  EXPECT_TRUE(bar->IsRed());
  Advance(0.5);  // the text shrinks away
  EXPECT_FALSE(TextShown(*bar));
  EXPECT_TRUE(bar->IsRed());
}

TEST_F(UndressingSpotTest, APickedUpCustomerLeavesItsSlotStopsWalkingAndHidesItsShadow) {
  auto customer = SendCustomer(parts.slots[0].get());
  Step(2);
  Advance(1.6);
  customer->Visual()->simpleShadow = GameObject::Create("Shadow");
  StepIn();
  Step(2);
  ASSERT_EQ(hero->stack->Items().size(), 1u);
  EXPECT_TRUE(parts.slots[0]->IsEmpty());
  EXPECT_EQ(parts.pile->TotalIncome(), 100u);
  EXPECT_FALSE(customer->Mover()->IsNavMeshAgentEnabled());
  EXPECT_FALSE(customer->Visual()->simpleShadow->activeSelf());
  EXPECT_TRUE(spot->InteractableActorsMap().empty());
  EXPECT_TRUE(HelperOf(customer)->ProgressBar()->IsShown());
}

TEST_F(UndressingSpotTest, TheSpotIsOfferedWheneverItHasAnEmptySlot) {
  Arrive(massage);
  Arrive(solarium);
  Ptr<ActorSlot> slot;
  EXPECT_TRUE(spot->TryGetAvailableSlot(slot)) << "its next places are full, but it is left by carrying";
  SendCustomer(parts.slots[0].get());
  SendCustomer(parts.slots[1].get());
  EXPECT_FALSE(spot->TryGetAvailableSlot(slot));
}

TEST_F(UndressingSpotTest, ACustomerWithoutTheSalonHelperIsIgnored) {
  auto customer = Customer(Vector3(0, 0, -1));
  Object::Destroy(customer->gameObject()->GetComponent<BS_ActorHelper>().get());
  Step(1);
  TestSupport::SendTo(*customer, parts.slots[0].get());
  EXPECT_TRUE(items->Items().empty());
  EXPECT_EQ(spot->workActorHelper.get(), nullptr);
  EXPECT_EQ(spot->characterNeedAction, ItemType::None);
}

}  // namespace
}  // namespace SalonTest
