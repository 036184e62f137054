// The autopilot's choices on small scenes: which spend area it pays, orders before worker areas,
// giving up what makes no progress, and the stick it pushes along a navigation-mesh path.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "OrderingPlace.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/PathSteering.h"
#include "app/autopilot/TargetChooser.h"
#include "engine/core/Core.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/Devices.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Locations/BS_BeautySalon/SaunaProcess_InteractionBehavior.h"
#include "game/Core/Locations/RS_Restaurant/RS_Fortepiano.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"
#include "test_support/WorldFixture.h"

namespace {

using App::AutopilotSituation;
using App::AutopilotTarget;
using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Engine::Ptr;
using Engine::Vector3;
using Infrastructure::Currencies::CurrencyType;
using Kind = AutopilotTarget::Kind;

using AutopilotTests::OrderingPlace;

class AutopilotTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    currency.OnServiceCreated();
    situation.present = situation.hasControl = true;
    situation.currency = &currency;
  }

  struct AreaDesc {
    std::string id;
    uint64_t price = 100;
    uint64_t paid = 0;
    bool open = true;
    bool hidden = false;
    bool forceDisabled = false;
    CurrencyType currency = CurrencyType::BlueMoney;
    Vector3 at{0.0f};
  };
  Ptr<SpendArea> Area(const AreaDesc& desc) {
    auto& data = areaData.emplace_back();
    data.uniqueID = desc.id;
    data.openCost = desc.price;
    auto go = Engine::GameObject::Create(desc.id);
    go->transform()->SetPosition(desc.at);
    auto zone = Engine::GameObject::Create(desc.id + " Zone");
    zone->transform()->SetParent(go->transform(), false);
    zone->AddComponent<Core::Interactions::InteractableArea>()->interactableCharacters = Core::Characters::CharacterType::Player;
    auto area = go->AddComponent<SpendArea>();
    area->areaData = Ptr<SpendAreaData>(&data);
    area->cost.type = desc.currency;
    area->saveData = {desc.open, desc.paid};
    area->Init();
    if (desc.hidden) area->Hide();
    area->SetIsForceDisabled(desc.forceDisabled);
    return area;
  }

  static Ptr<Core::Locations::LocationLoadTrigger> Doorway(LocationKey to, Vector3 at) {
    auto go = Engine::GameObject::Create("Entrance " + ToString(to));
    go->transform()->SetPosition(at);
    auto zone = Engine::GameObject::Create("Zone");
    zone->transform()->SetParent(go->transform(), false);
    zone->AddComponent<Core::Interactions::InteractableArea>()->interactableCharacters = Core::Characters::CharacterType::Player;
    auto trigger = go->AddComponent<Core::Locations::LocationLoadTrigger>();
    trigger->locationToLoad = to;
    return trigger;
  }

  static void ColaKinds(ItemData& glass, ItemData& cola) {
    TestSupport::DefineItemKind(glass, {.type = ItemType::CN_EmptyColaGlass, .key = "autopilot_glass", .takeable = true});
    TestSupport::DefineItemKind(cola, {.type = ItemType::CN_ColaInGlass, .key = "autopilot_cola", .takeable = true});
  }
  // A place at `at` ordering into a holder of `cells`, handed in from a zone in front when `handIn`.
  static Ptr<OrderingPlace> Ordering(const std::string& name, Vector3 at, int cells, bool handIn) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto ordering = go->AddComponent<OrderingPlace>();
    ordering->holder = TestSupport::BuildItemHolder(name + " Cells", cells, go->transform());
    if (handIn)
      TestSupport::BuildItemProvider(*ordering->holder, Core::InteractableItems::ProviderType::Input, Vector3(0, 0, 1.5f),
                                     Vector3(2, 2, 1));
    return ordering;
  }

  std::optional<AutopilotTarget> Choose() { return chooser.Choose(situation, world->time().time); }

  // A pilot that sees `situation`, a body that never moves whatever the stick says, with a
  // patience of 3 s; what it says goes into `lines`.
  std::unique_ptr<App::Autopilot> StillPilot(std::vector<std::string>& lines) {
    App::Autopilot::Settings settings;
    settings.patience = 3.0;
    settings.statusEvery = 0.0;
    auto pilot = std::make_unique<App::Autopilot>(*world, settings);
    pilot->look = [this] { return situation; };
    pilot->print = [&lines](const std::string& line) { lines.push_back(line); };
    return pilot;
  }
  // The world and the pilot's frames, for `seconds`.
  void Run(App::Autopilot& pilot, double seconds) {
    const double end = world->time().time + seconds;
    while (world->time().time < end) {
      Step();
      pilot.Frame();
    }
  }

  Infrastructure::Currencies::CurrencyDataStore currency;
  std::deque<SpendAreaData> areaData;
  AutopilotSituation situation;
  App::TargetChooser chooser;
};

TEST_F(AutopilotTest, TheCheapestRemainingPriceTheBalanceCoversIsPaidFirst) {
  currency.SetValue(CurrencyType::BlueMoney, 400);
  Area({.id = "too_dear", .price = 500});
  Area({.id = "closed", .price = 50, .open = false});
  Area({.id = "hidden", .price = 50, .hidden = true});
  Area({.id = "force_disabled", .price = 50, .forceDisabled = true});
  Area({.id = "done", .price = 50, .paid = 50, .open = false});
  Area({.id = "in_gems", .price = 10, .currency = CurrencyType::Gem});
  auto full = Area({.id = "full_price", .price = 200, .at = Vector3(1, 0, 0)});
  // Dearer than the other, but most of it is paid.
  auto halfPaid = Area({.id = "half_paid", .price = 450, .paid = 300, .at = Vector3(2, 0, 0)});

  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::SpendArea);
  EXPECT_EQ(choice->subject.get(), halfPaid.get()) << choice->label;
  EXPECT_EQ(choice->label, "spend area half_paid (150 to pay)");
  EXPECT_EQ(choice->point, Vector3(2, 0, 0));

  halfPaid->SetIsForceDisabled(true);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), full.get());

  currency.SetValue(CurrencyType::BlueMoney, 199);
  EXPECT_FALSE(Choose()) << "nothing the balance covers, nothing else to do";
}

TEST_F(AutopilotTest, AnOpenOrderItCanFillComesBeforeAWorkerArea) {
  ItemData hotDog;
  TestSupport::DefineItemKind(hotDog, {.type = ItemType::HotDog, .key = "autopilot_hot_dog", .takeable = true});
  // The cashier at +x has a customer in its front slot waiting for a worker.
  auto cashier = TestSupport::BuildPlace({.name = "Cashier", .at = Vector3(6, 0, 0), .slots = 2, .areaAt = Vector3(0, 0, -2)});
  cashier.place->interactionTime = 1.0f;
  auto customer = TestSupport::NewCustomer("Customer", cashier.slots[0]->transform()->position() + Vector3(0, 0, -0.5f));
  TestSupport::SendTo(*customer, cashier.slots[0].get());
  ASSERT_TRUE(RunUntil([&] { return cashier.place->CurrentActor() == customer.get(); }, 1.0));
  // The counter at -x orders hot dogs; the shelf at +z makes them.
  auto counterGo = Engine::GameObject::Create("Counter");
  counterGo->transform()->SetPosition(Vector3(-6, 0, 0));
  auto counter = counterGo->AddComponent<OrderingPlace>();
  counter->holder = TestSupport::BuildItemHolder("Counter Cells", 2, counterGo->transform());
  auto counterArea = TestSupport::BuildItemProvider(*counter->holder, Core::InteractableItems::ProviderType::Input,
                                                    Vector3(0, 0, 1.5f), Vector3(2, 2, 1));
  // Its refill is the source an assistant would fetch from.
  auto shelf = TestSupport::BuildShelf("Shelf", hotDog, 3, Vector3(0, 0, 6), Vector3(0, 0, -1.5f));
  auto hands = TestSupport::BuildItemHolder("Hands", 3);
  situation.carried = hands.get();

  // No order yet: the waiting customer.
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::WorkerArea);
  EXPECT_EQ(choice->subject.get(), cashier.place.get());
  EXPECT_EQ(choice->point, cashier.area->transform()->position());

  counter->orders = {ItemType::HotDog};
  EXPECT_EQ(Choose()->kind, Kind::WorkerArea) << "an order with no hot dog anywhere cannot be filled";

  ASSERT_TRUE(RunUntil([&] { return shelf.holder->GetItemCount(ItemType::HotDog) > 0; }, 3.0));
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::FetchItems) << choice->label;
  EXPECT_EQ(choice->subject.get(), shelf.autoSpawn.get());
  EXPECT_EQ(choice->point, shelf.provider->transform()->position()) << "where the shelf hands items out";

  // One in the arms and room for two on the counter: fetch on while the shelf has some; with two,
  // deliver.
  TestSupport::DropItem(*hands, hotDog);
  EXPECT_EQ(Choose()->kind, Kind::FetchItems);
  TestSupport::DropItem(*hands, hotDog);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::DeliverItems) << choice->label;
  EXPECT_EQ(choice->subject.get(), counter.get());
  EXPECT_EQ(choice->point, counterArea->transform()->position()) << "where the counter takes items in";
  EXPECT_EQ(choice->label, "deliver HotDog to Counter");
  // Delivering, the stack goes on to the end before the next trip to the shelf.
  const AutopilotTarget delivering = *choice;
  hands->RemoveItem(hands->slots.front()->item.get());
  EXPECT_EQ(Choose()->kind, Kind::FetchItems) << "room again and hot dogs on the shelf";
  EXPECT_EQ(chooser.Choose(situation, world->time().time, &delivering)->kind, Kind::DeliverItems);
}

// The hero carries one kind at a time (taking another drops what it holds), so a kind some place
// still takes is delivered before another is fetched; and it fetches no more than the taking holder
// has room for, a holder held closed taking none.
TEST_F(AutopilotTest, OneKindIsCarriedAtATimeAndNoMoreThanTheTakingHolderHasRoomFor) {
  ItemData glass, cola;
  ColaKinds(glass, cola);
  auto place = [](const std::string& name, Vector3 at) { return Ordering(name, at, 1, true); };
  // A seat asking for cola is looked at first; the fountain with one cell asks for a glass for
  // each of three such seats.
  auto seat = place("Seat", Vector3(-6, 0, 0));
  seat->orders = {ItemType::CN_ColaInGlass};
  auto fountain = place("Fountain", Vector3(6, 0, 0));
  fountain->orders = {ItemType::CN_EmptyColaGlass, ItemType::CN_EmptyColaGlass, ItemType::CN_EmptyColaGlass};
  auto glasses = TestSupport::BuildShelf("Glasses", glass, 3, Vector3(6, 0, 6), Vector3(0, 0, -1.5f));
  auto drinks = TestSupport::BuildShelf("Drinks", cola, 3, Vector3(-6, 0, 6), Vector3(0, 0, -1.5f));
  ASSERT_TRUE(RunUntil([&] { return glasses.holder->GetItemCount(glass.type) > 0 && drinks.holder->GetItemCount(cola.type) > 0; }, 3.0));
  auto hands = TestSupport::BuildItemHolder("Hands", 3);
  situation.carried = hands.get();

  TestSupport::DropItem(*hands, glass);
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::DeliverItems) << choice->label;
  EXPECT_EQ(choice->subject.get(), fountain.get()) << "the cola would cost the glass still wanted";

  seat->orders.clear();
  hands->RemoveItem(hands->slots.front()->item.get());
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::FetchItems);
  EXPECT_EQ(choice->subject.get(), glasses.autoSpawn.get());
  TestSupport::DropItem(*hands, glass);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::DeliverItems) << "one glass is all the fountain's cell takes; " << choice->label;

  // The fountain's cell held closed while its drink waits: the glass is not taken there, and the
  // drink is fetched.
  seat->orders = {ItemType::CN_ColaInGlass};
  fountain->holder->slots.front()->Reserve(nullptr);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::FetchItems) << choice->label;
  EXPECT_EQ(choice->subject.get(), drinks.autoSpawn.get());
}

// A busy place earlier in the scene does not keep the hero from one that asked before it: of places
// as near the customers, the one waiting longest is served first.
TEST_F(AutopilotTest, OfPlacesAsNearTheCustomersTheOneThatHasWaitedLongestIsServedFirst) {
  ItemData glass, cola;
  ColaKinds(glass, cola);
  auto first = Ordering("First", Vector3(-6, 0, 0), 3, false);
  auto later = Ordering("Later", Vector3(6, 0, 0), 3, false);
  auto glasses = TestSupport::BuildShelf("Glasses", glass, 3, Vector3(6, 0, 6), Vector3(0, 0, -1.5f));
  auto drinks = TestSupport::BuildShelf("Drinks", cola, 3, Vector3(-6, 0, 6), Vector3(0, 0, -1.5f));
  ASSERT_TRUE(RunUntil([&] { return glasses.holder->GetItemCount(glass.type) > 0 && drinks.holder->GetItemCount(cola.type) > 0; }, 3.0));
  auto hands = TestSupport::BuildItemHolder("Hands", 3);
  situation.carried = hands.get();

  later->orders = {ItemType::CN_EmptyColaGlass};
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), glasses.autoSpawn.get()) << choice->label;
  Advance(1.0);
  first->orders = {ItemType::CN_ColaInGlass};
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), glasses.autoSpawn.get()) << "the later place asked first; " << choice->label;
  // Served, it asks anew: now the first place has waited longer.
  later->orders.clear();
  Choose();
  Advance(1.0);
  later->orders = {ItemType::CN_EmptyColaGlass};
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), drinks.autoSpawn.get()) << choice->label;
}

TEST_F(AutopilotTest, HandsFullOfAKindNoPlaceTakesAreEmptiedIntoTheNearestBinWhileAnotherKindIsWanted) {
  ItemData water, cola;
  TestSupport::DefineItemKind(water, {.type = ItemType::WaterBottle, .key = "autopilot_water", .takeable = true});
  TestSupport::DefineItemKind(cola, {.type = ItemType::CN_ColaInGlass, .key = "autopilot_cola", .takeable = true});
  auto seatGo = Engine::GameObject::Create("Seat");
  seatGo->transform()->SetPosition(Vector3(-6, 0, 0));
  auto seat = seatGo->AddComponent<OrderingPlace>();
  seat->holder = TestSupport::BuildItemHolder("Seat Cells", 1, seatGo->transform());
  TestSupport::BuildItemProvider(*seat->holder, Core::InteractableItems::ProviderType::Input, Vector3(0, 0, 1.5f), Vector3(2, 2, 1));
  auto drinks = TestSupport::BuildShelf("Drinks", cola, 3, Vector3(-6, 0, 6), Vector3(0, 0, -1.5f));
  ASSERT_TRUE(RunUntil([&] { return drinks.holder->GetItemCount(cola.type) > 0; }, 3.0));
  auto bin = [](const std::string& name, Vector3 at) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto can = go->AddComponent<Core::Interactable::TrashCan>();
    can->itemsHolder = TestSupport::BuildItemHolder(name + " Items", 1, go->transform());
    auto zone = TestSupport::BuildItemProvider(*can->itemsHolder, Core::InteractableItems::ProviderType::Input, Vector3(0, 0, -1.2f),
                                               Vector3(2, 2, 1));
    // As the content has it: an assistant stands in the player's zone.
    can->assistantPoint = Ptr<Engine::Transform>(zone->transform());
    return can;
  };
  auto hands = TestSupport::BuildItemHolder("Hands", 3);
  situation.carried = hands.get();
  for (int i = 0; i < 3; ++i) TestSupport::DropItem(*hands, water);

  // No bin: the full hands wait.
  seat->orders = {ItemType::CN_ColaInGlass};
  EXPECT_FALSE(Choose());

  auto farBin = bin("Far bin", Vector3(20, 0, 0));
  auto nearBin = bin("Near bin", Vector3(2, 0, 0));
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::DeliverItems) << choice->label;
  EXPECT_EQ(choice->subject.get(), nearBin.get()) << choice->label;
  // With its zone hidden the near bin takes nothing: the far one is walked to.
  Engine::GameObject* nearZone = nearBin->assistantPoint->gameObject();
  nearZone->SetActive(false);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), farBin.get()) << choice->label;
  nearZone->SetActive(true);

  // Water still ordered is delivered, not thrown away; nothing ordered, nothing is thrown away.
  seat->orders = {ItemType::WaterBottle};
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), seat.get()) << choice->label;
  seat->orders.clear();
  choice = Choose();
  EXPECT_TRUE(!choice || choice->kind != Kind::DeliverItems) << choice->label;
}

TEST_F(AutopilotTest, TheCityLeadsIntoABoughtListedBusinessAndAFullyPaidBusinessBackWhenTheCityOffersABuilding) {
  Infrastructure::Services::GlobalData global;
  global.saveData->purchasedBusinesses.Add(LocationKey::C1_Coffee_House);
  Infrastructure::Services::AllScenesData scenes;
  scenes.data = {{LocationKey::CT_City}, {LocationKey::H1_HotDog_Truck}, {LocationKey::GS_Gas_Station}};
  scenes.OnServiceCreated();
  situation.globalData = &global;
  situation.scenes = &scenes;
  situation.location = LocationKey::CT_City;
  Doorway(LocationKey::C1_Coffee_House, Vector3(3, 0, 0));  // bought, but no scene to load
  Doorway(LocationKey::GS_Gas_Station, Vector3(4, 0, 0));   // listed, not bought
  auto truck = Doorway(LocationKey::H1_HotDog_Truck, Vector3(0, 0, 8));
  auto city = Doorway(LocationKey::CT_City, Vector3(0, 0, -8));
  EXPECT_FALSE(Choose()) << "nothing bought that can be entered";
  global.saveData->purchasedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::Entrance);
  EXPECT_EQ(choice->subject.get(), truck.get());
  EXPECT_EQ(choice->label, "enter H1_HotDog_Truck");

  // In the truck of a game opened there (the city not seen yet): the way back once every area is paid,
  // the business has completed, and the catalogue has a building the money buys.
  chooser = App::TargetChooser{};
  situation.location = LocationKey::H1_HotDog_Truck;
  SpendAreaData gasPrice;
  gasPrice.openCost = 150;
  Core::Businesses::BusinessData gasStation;
  gasStation.locationKey = LocationKey::GS_Gas_Station;
  gasStation.spendAreaData = Ptr<SpendAreaData>(&gasPrice);
  Core::Businesses::AllBusinessesData catalogue;
  catalogue.businesses = {Ptr<Core::Businesses::BusinessData>(&gasStation)};
  situation.businesses = &catalogue;
  currency.SetValue(CurrencyType::BlueMoney, 150);
  auto last = Area({.id = "last", .price = 1000});
  EXPECT_FALSE(Choose()) << "an area is still to pay";
  last->CompleteImmediately();
  EXPECT_FALSE(Choose()) << "the business completes first";
  global.saveData->completedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::WayBack);
  EXPECT_EQ(choice->subject.get(), city.get());
  currency.SetValue(CurrencyType::BlueMoney, 149);
  EXPECT_FALSE(Choose()) << "no building the balance buys";
  gasStation.requiredStars = 5;
  currency.SetValue(CurrencyType::BlueMoney, 150);
  EXPECT_FALSE(Choose()) << "the building waits for stars";
}

// The truck is completed; the coffee house is bought and still being built up.
TEST_F(AutopilotTest, TheCityLeadsIntoABusinessStillBeingBuiltUpAndACompletedOneBackWhileAnotherIs) {
  Infrastructure::Services::GlobalData global;
  global.saveData->purchasedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  global.saveData->completedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  global.saveData->purchasedBusinesses.Add(LocationKey::C1_Coffee_House);
  Infrastructure::Services::AllScenesData scenes;
  scenes.data = {{LocationKey::CT_City}, {LocationKey::H1_HotDog_Truck}, {LocationKey::C1_Coffee_House}};
  scenes.OnServiceCreated();
  situation.globalData = &global;
  situation.scenes = &scenes;
  situation.location = LocationKey::CT_City;
  auto truck = Doorway(LocationKey::H1_HotDog_Truck, Vector3(0, 0, 8));  // found first
  auto coffee = Doorway(LocationKey::C1_Coffee_House, Vector3(3, 0, 0));
  auto city = Doorway(LocationKey::CT_City, Vector3(0, 0, -8));
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), coffee.get()) << choice->label;
  EXPECT_EQ(choice->label, "enter C1_Coffee_House");
  chooser.GiveUp(coffee.get(), world->time().time + 10.0);
  EXPECT_EQ(Choose()->subject.get(), truck.get()) << "a completed one while the other cannot be reached";

  // From the truck, every area paid and no building the balance buys: back to the coffee house.
  situation.location = LocationKey::H1_HotDog_Truck;
  Area({.id = "paid", .price = 100, .paid = 100, .open = false});
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::WayBack);
  EXPECT_EQ(choice->subject.get(), city.get());
  situation.location = LocationKey::C1_Coffee_House;
  EXPECT_FALSE(Choose()) << "the only open business is the one it is in";
  situation.location = LocationKey::H1_HotDog_Truck;
  global.saveData->completedBusinesses.Add(LocationKey::C1_Coffee_House);
  EXPECT_FALSE(Choose()) << "every bought business is completed";
  global.saveData->purchasedBusinesses.Add(LocationKey::GS_Gas_Station);
  EXPECT_FALSE(Choose()) << "a bought business with no scene to enter";
}

// A step that asks for a worker standing in its area: a car waiting at a pump.
TEST_F(AutopilotTest, AStepAskingForAWorkerIsWorkedInItsAreaOrAtItsAssistantPoint) {
  using Core::Interactable::InteractionBehavior::WaitTimeInArea_InteractionBehavior;
  auto pump = Engine::GameObject::Create("Pump")->AddComponent<WaitTimeInArea_InteractionBehavior>();
  pump->transform()->SetPosition(Vector3(6, 0, 0));
  pump->interactionTime = 1.0f;
  auto zone = Engine::GameObject::Create("Pump Zone");
  zone->transform()->SetParent(pump->transform(), false);
  zone->transform()->SetLocalPosition(Vector3(0, 0, -2));
  pump->interactableArea = zone->AddComponent<Core::Interactions::InteractableArea>();
  pump->interactableArea->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
  pump->interactableArea->interactableCharacters = Core::Characters::CharacterType::Player;
  auto stand = Engine::GameObject::Create("Pump Assistant Point");
  stand->transform()->SetPosition(Vector3(6, 0, 3));
  pump->assistantPoint = stand->transform();
  pump->Init();
  EXPECT_FALSE(Choose()) << "no need yet";

  pump->DoNeedInteraction();
  Advance(0.5);
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::WorkerArea);
  EXPECT_EQ(choice->subject.get(), pump.get());
  EXPECT_EQ(choice->point, Vector3(6, 0, -2)) << "in the step's own area";
  EXPECT_EQ(choice->label, "work at Pump");

  // Someone else works there: left to them unless the player already stands by.
  auto helper = Engine::GameObject::Create("Helper")->AddComponent<TestSupport::TestWorker>();
  pump->interactableArea->Interact(helper.get());
  EXPECT_FALSE(Choose());
  situation.position = Vector3(6, 0, -2);
  ASSERT_TRUE(Choose());
  const double started = App::TargetChooser::ProgressMark(*Choose(), situation);
  Advance(0.3);
  EXPECT_GT(App::TargetChooser::ProgressMark(*Choose(), situation), started) << "the work time counts as progress";
  pump->interactableArea->StopInteract(helper.get());

  // An area only assistants may use: where an assistant would stand.
  pump->interactableArea->interactableCharacters = Core::Characters::CharacterType::Assistant;
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->point, Vector3(6, 0, 3));
  pump->assistantPoint = nullptr;
  EXPECT_FALSE(Choose()) << "nowhere the player could serve it";
  pump->assistantPoint = stand->transform();

  const AutopilotTarget working = *Choose();
  pump->DoCompleteInteraction();
  EXPECT_FALSE(Choose());
  EXPECT_GE(App::TargetChooser::ProgressMark(working, situation), 1.0e6) << "a need that ended is progress";
  pump->DoNeedInteraction();
  chooser.GiveUp(pump.get(), world->time().time + 5.0);
  EXPECT_FALSE(Choose()) << "given up for a while";
}

// A place that publishes its worker needs (a pump with a car waiting, a broken machine), with a
// timed service the test switches on and off.
class NeedingPlace : public Core::Interactable::InteractablePlace, public Core::Interactions::INeedInteraction {
 public:
  bool asking = false;
  bool available = false;

  bool IsInteractionAvailable() override { return available; }
  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return need; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return complete; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override {
    tasks.clear();
    if (asking) tasks.emplace_back(Ptr<Core::Interactions::INeedInteraction>(this));
    return !tasks.empty();
  }

 private:
  Engine::Event<InteractionAssistantTask> need, complete;
};

TEST_F(AutopilotTest, APlaceAskingForAWorkerIsServedInItsOwnAreaAndOneWithNothingToDoIsLeftAlone) {
  auto parts = TestSupport::BuildPlace<NeedingPlace>({.name = "Machine", .at = Vector3(6, 0, 0), .slots = 1,
                                                      .areaAt = Vector3(2, 0, 0)});
  auto* machine = parts.As<NeedingPlace>();
  machine->interactionTime = 1.0f;
  auto stand = Engine::GameObject::Create("Machine Assistant Point");
  stand->transform()->SetPosition(Vector3(6, 0, 5));
  machine->assistantPoint = stand->transform();
  const Vector3 area = parts.area->transform()->position();
  ASSERT_NE(area, Vector3(6, 0, 5));

  struct Case {
    const char* name;
    bool customer, asking, available, standing;
    bool chosen;
    const char* label;
  };
  const Case cases[] = {
      {"a car waiting at a pump: no customer at the front, a need", false, true, false, false, true, "work at Machine"},
      {"a broken machine with its customer waiting", true, true, false, false, true, "serve at Machine"},
      {"a customer at a cashier that never publishes a need", true, false, true, false, true, "serve at Machine"},
      {"a working machine pouring for its customer", true, false, false, false, false, nullptr},
      {"the same while the hero already works there", true, false, false, true, true, "serve at Machine"},
      {"nothing at all", false, false, false, false, false, nullptr},
  };
  auto customer = TestSupport::NewCustomer("Customer", Vector3(6, 0, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    machine->currentActor = c.customer ? customer : nullptr;
    machine->asking = c.asking;
    machine->available = c.available;
    situation.position = c.standing ? area : Vector3(0.0f);
    auto choice = Choose();
    ASSERT_EQ(choice.has_value(), c.chosen);
    if (!choice) continue;
    EXPECT_EQ(choice->kind, Kind::WorkerArea);
    EXPECT_EQ(choice->subject.get(), machine);
    EXPECT_EQ(choice->point, area) << "where the player serves it, not where an assistant waits";
    EXPECT_EQ(choice->label, c.label);
  }
}

// The restaurant's fortepiano greets a guest and sends it straight on to a seat: the hero plays
// there while a seat ahead has room, or while the service it started runs.
TEST_F(AutopilotTest, ADeskThatSendsItsGuestOnIsServedOnlyWhileANextPlaceHasRoom) {
  using Core::Locations::RS_Restaurant::RS_Fortepiano;
  auto parts = TestSupport::BuildPlace<RS_Fortepiano>({.name = "Fortepiano", .at = Vector3(-6, 0, 0), .slots = 2,
                                                        .areaAt = Vector3(2, 0, 0)});
  auto* piano = parts.As<RS_Fortepiano>();
  piano->interactionTime = 1.5f;
  auto seat = TestSupport::BuildPlace({.name = "Seat", .at = Vector3(6, 0, 6), .slots = 1, .areaAndPile = false});
  piano->nextPlaces = {seat.place};
  const Vector3 keys = parts.area->transform()->position();
  auto guest = TestSupport::NewCustomer("Guest", Vector3(-6, 0, 0));

  struct Case {
    const char* name;
    bool guest, seatFree, standing, playing;
    bool chosen;
  };
  const Case cases[] = {
      {"a guest and a free seat", true, true, false, false, true},
      {"a guest and no seat built yet", true, false, false, false, false},
      {"the same while the hero stands at the keys", true, false, true, false, true},
      {"the same while the music it started plays on", true, false, false, true, true},
      {"a free seat and no guest", false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    piano->currentActor = c.guest ? guest : nullptr;
    seat.holder->gameObject()->SetActive(c.seatFree);
    piano->interactionProceed = c.playing;
    situation.position = c.standing ? keys : Vector3(0.0f);
    auto choice = Choose();
    ASSERT_EQ(choice.has_value(), c.chosen) << (choice ? choice->label : "");
    if (!choice) continue;
    EXPECT_EQ(choice->kind, Kind::WorkerArea);
    EXPECT_EQ(choice->subject.get(), piano);
    EXPECT_EQ(choice->point, keys);
    EXPECT_EQ(choice->label, "serve at Fortepiano");
  }
  piano->interactionProceed = false;
}

// A spot whose customers wait there as items: it names no kind of its own and hands its front
// customer over only when it says so.
class WaitingSpot : public Core::Interactable::InteractablePlace, public Core::Interactions::IItemSpawner {
 public:
  Ptr<Core::InteractableItems::ItemHolder> waiting;
  bool handsOver = false;

  bool IsInteractionAvailable() override { return handsOver; }
  Core::InteractableItems::ItemHolderBase* SpawnedItemsHolder() const override { return waiting.get(); }
  const std::unordered_set<ItemType>& SpawnedItem() const override { return none; }
  bool IsEmpty() const override { return !waiting || waiting->IsEmpty(); }
  Engine::Event<Core::Interactions::IItemSpawner*, ItemType>& OnItemSpawned() override { return spawned; }
  Engine::Transform* AssistantPoint() const override { return nullptr; }

 private:
  std::unordered_set<ItemType> none;
  Engine::Event<Core::Interactions::IItemSpawner*, ItemType> spawned;
};

TEST_F(AutopilotTest, ACustomerWaitingAsAnItemIsFetchedFromItsSpotOnlyWhileTheSpotHandsItOver) {
  ItemData massage;
  TestSupport::DefineItemKind(massage, {.type = ItemType::MassageCharacter, .key = "autopilot_massage", .takeable = true});
  auto parts = TestSupport::BuildPlace<WaitingSpot>({.name = "Undressing", .at = Vector3(-6, 0, 0), .slots = 2, .areaAndPile = false});
  auto spot = parts.As<WaitingSpot>();
  spot->waiting = TestSupport::BuildItemHolder("Waiting", 2, parts.root->transform());
  auto pickUp = TestSupport::BuildItemProvider(*spot->waiting, Core::InteractableItems::ProviderType::Output,
                                               Vector3(1.5f, 0, 0), Vector3(1.5f, 2, 2));
  TestSupport::DropItem(*spot->waiting, massage);
  // The massage table wants a customer of its treatment on its couch.
  auto tableGo = Engine::GameObject::Create("Massage Table");
  tableGo->transform()->SetPosition(Vector3(6, 0, 0));
  auto table = tableGo->AddComponent<OrderingPlace>();
  table->holder = TestSupport::BuildItemHolder("Couch", 1, tableGo->transform());
  auto drop = TestSupport::BuildItemProvider(*table->holder, Core::InteractableItems::ProviderType::Input,
                                             Vector3(0, 0, -2), Vector3(2, 2, 1.5f));
  table->orders = {ItemType::MassageCharacter};
  auto hands = TestSupport::BuildItemHolder("Hands", 2);
  situation.carried = hands.get();

  EXPECT_FALSE(Choose()) << "the customer is still changing, or no table has room";
  spot->handsOver = true;
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::FetchItems) << choice->label;
  EXPECT_EQ(choice->subject.get(), spot);
  EXPECT_EQ(choice->point, pickUp->transform()->position()) << "where the spot hands its customers out";
  EXPECT_EQ(choice->label, "fetch MassageCharacter from Undressing");

  TestSupport::DropItem(*hands, massage);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::DeliverItems) << "one customer fills the couch";
  EXPECT_EQ(choice->point, drop->transform()->position());
}

TEST_F(AutopilotTest, TheWaterASaunaStepUsesUpIsBroughtWhileItsHolderHasRoomForItsOneKind) {
  using Core::Interactable::InteractionBehavior::SaunaProcess_InteractionBehavior;
  ItemData water;
  TestSupport::DefineItemKind(water, {.type = ItemType::WaterCup, .key = "autopilot_water", .takeable = true});
  auto steam = Engine::GameObject::Create("Steam")->AddComponent<SaunaProcess_InteractionBehavior>();
  steam->transform()->SetPosition(Vector3(6, 0, 0));
  steam->waterItemsHolder = TestSupport::BuildItemHolder("Sauna Water", 2, steam->transform());
  auto intake = TestSupport::BuildItemProvider(*steam->waterItemsHolder, Core::InteractableItems::ProviderType::Input,
                                               Vector3(0, 0, -2), Vector3(2, 2, 1.5f));
  auto cooler = TestSupport::BuildShelf("Cooler", water, 3, Vector3(0, 0, 6), Vector3(0, 0, -1.5f));
  ASSERT_TRUE(RunUntil([&] { return cooler.holder->GetItemCount(ItemType::WaterCup) > 0; }, 3.0));
  auto hands = TestSupport::BuildItemHolder("Hands", 3);
  situation.carried = hands.get();

  EXPECT_FALSE(Choose()) << "a holder that takes anything says nothing of what it waits for";
  steam->waterItemsHolder->SetItemsFilter(ItemType::WaterCup);
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::FetchItems) << choice->label;
  EXPECT_EQ(choice->subject.get(), cooler.autoSpawn.get());

  // Room for two: one cup in the arms fetches another, two go in.
  TestSupport::DropItem(*hands, water);
  EXPECT_EQ(Choose()->kind, Kind::FetchItems);
  TestSupport::DropItem(*hands, water);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::DeliverItems);
  EXPECT_EQ(choice->subject.get(), steam.get());
  EXPECT_EQ(choice->point, intake->transform()->position());
  EXPECT_EQ(choice->label, "deliver WaterCup to Steam");

  TestSupport::DropItem(*steam->waterItemsHolder, water);
  TestSupport::DropItem(*steam->waterItemsHolder, water);
  EXPECT_FALSE(Choose()) << "a full holder wants nothing";
}

TEST_F(AutopilotTest, ATargetWithoutProgressIsGivenUpForTheNextAndTheClockStopsWhileInputIsOff) {
  currency.SetValue(CurrencyType::BlueMoney, 1000);
  auto near = Area({.id = "cheap", .price = 100, .at = Vector3(10, 0, 0)});
  auto far = Area({.id = "dear", .price = 300, .at = Vector3(-10, 0, 0)});
  std::vector<std::string> lines;
  auto still = StillPilot(lines);
  App::Autopilot& pilot = *still;
  auto& input = world->System<Engine::InputManager>();
  auto run = [&](double seconds) { Run(pilot, seconds); };

  run(1.0);
  ASSERT_TRUE(pilot.Target());
  EXPECT_EQ(pilot.Target()->subject.get(), near.get());
  ASSERT_TRUE(input.joystickOverride());
  EXPECT_GT(input.joystickOverride()->x, 0.9f) << "pushed toward +x, the camera looking along +z";

  // With input off the stick is let go and the wait does not count against the target.
  situation.hasControl = false;
  run(5.0);
  EXPECT_FALSE(input.joystickOverride());
  EXPECT_EQ(pilot.Target()->subject.get(), near.get());
  situation.hasControl = true;

  run(2.5);
  EXPECT_EQ(pilot.Target()->subject.get(), near.get()) << "three seconds of control without progress are needed";
  run(1.0);
  ASSERT_TRUE(pilot.Target());
  EXPECT_EQ(pilot.Target()->subject.get(), far.get());
  EXPECT_LT(input.joystickOverride()->x, -0.9f);
  EXPECT_EQ(lines, (std::vector<std::string>{"target: spend area cheap (100 to pay) at (10.0, 0.0)",
                                              "waits: player input is off",
                                              "target spend area cheap (100 to pay) made no progress; given up",
                                              "target: spend area dear (300 to pay) at (-10.0, 0.0)"}));
}

// An advert answered on the way holds the player as a level-up window does: that time is added to
// the target's patience, up to the credit of one hold.
TEST_F(AutopilotTest, TimeSpentAnsweringAWindowIsAddedToTheTargetsPatienceUpToItsCredit) {
  using Engine::Devices::AdMediation;
  currency.SetValue(CurrencyType::BlueMoney, 1000);
  auto near = Area({.id = "cheap", .price = 100, .at = Vector3(10, 0, 0)});
  struct Case {
    double credit;
    bool keptAfterTheAdvert;
  };
  for (const Case& c : {Case{30.0, true}, Case{0.5, false}}) {
    SCOPED_TRACE(c.credit);
    Engine::Devices::ResetForNewRun();
    AdMediation::LoadInterstitial("int");
    ASSERT_TRUE(RunUntil([] { return AdMediation::IsInterstitialReady("int"); }, 5.0));
    std::vector<std::string> lines;
    App::Autopilot::Settings settings;
    settings.patience = 3.0;
    settings.statusEvery = 0.0;
    settings.windowHoldCredit = c.credit;
    App::Autopilot pilot(*world, settings);
    pilot.look = [this] { return situation; };
    pilot.print = [&lines](const std::string& line) { lines.push_back(line); };
    Run(pilot, 2.0);
    ASSERT_TRUE(pilot.Target());
    // Two of the three seconds gone, the advert holds the player for longer than the patience.
    AdMediation::ShowInterstitial("int", "placement");
    const double shownAt = world->time().time;
    while (world->time().time - shownAt < 10.0 && (world->time().time - shownAt < 1.0 || AdMediation::FullScreenShowing())) {
      Step();
      pilot.Frame();
    }
    ASSERT_FALSE(AdMediation::FullScreenShowing()) << "the autopilot closed the advert";
    ASSERT_GT(2.0 + world->time().time - shownAt, settings.patience + 1.0) << "the hold alone would use the patience up";
    Run(pilot, 0.5);
    EXPECT_EQ(pilot.Target() && pilot.Target()->subject.get() == near.get(), c.keptAfterTheAdvert);
    if (c.keptAfterTheAdvert) {
      Run(pilot, 1.0);
      EXPECT_FALSE(pilot.Target()) << "the second left without progress ends the patience";
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "target spend area cheap (100 to pay) made no progress; given up"), 1);
  }
  Engine::Devices::ResetForNewRun();
}

TEST_F(AutopilotTest, AGuideLineOnTheGroundIsFollowedToItsEndBeforeAnAffordableArea) {
  currency.SetValue(CurrencyType::BlueMoney, 1000);
  auto area = Area({.id = "cheap", .price = 100, .at = Vector3(10, 0, 0)});
  auto end = Engine::GameObject::Create("Hatch");
  end->transform()->SetPosition(Vector3(-10, 0, 5));
  situation.guideLineEnd = Ptr<Engine::Transform>(end->transform());

  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::GuideLine);
  EXPECT_EQ(choice->point, Vector3(-10, 0, 5));
  EXPECT_EQ(choice->label, "guide line to Hatch");

  // A line it cannot get to the end of is left for a while, as any target is.
  chooser.GiveUp(end->transform(), world->time().time + 20.0);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), area.get());

  chooser = App::TargetChooser{};
  situation.guideLineEnd = {};
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), area.get()) << "no line, the usual choice";
}

TEST_F(AutopilotTest, TheStickWaitsWhileTheBusIsOnTheRoadOrTheCameraFlies) {
  struct Case {
    bool AutopilotSituation::*hold;
    const char* said;
  };
  for (const Case& c : {Case{&AutopilotSituation::busDrives, "waits: the bus is on the road"},
                        Case{&AutopilotSituation::cameraFlies, "waits: the camera flies"}}) {
    SCOPED_TRACE(c.said);
    currency.SetValue(CurrencyType::BlueMoney, 1000);
    auto area = Area({.id = "cheap", .price = 100, .at = Vector3(10, 0, 0)});
    std::vector<std::string> lines;
    auto still = StillPilot(lines);
    App::Autopilot& pilot = *still;
    auto& input = world->System<Engine::InputManager>();
    auto run = [&](double seconds) { Run(pilot, seconds); };
    run(0.5);
    ASSERT_TRUE(input.joystickOverride());

    // Longer than the patience: the wait does not count against the target.
    situation.*c.hold = true;
    run(5.0);
    EXPECT_FALSE(input.joystickOverride());
    situation.*c.hold = false;
    run(0.5);
    ASSERT_TRUE(input.joystickOverride());
    ASSERT_TRUE(pilot.Target());
    EXPECT_EQ(pilot.Target()->subject.get(), area.get());
    EXPECT_EQ(lines, (std::vector<std::string>{"target: spend area cheap (100 to pay) at (10.0, 0.0)", c.said}));
    area->gameObject()->SetActive(false);
  }
}

TEST_F(AutopilotTest, TheBusIsOnTheRoadFromItsSettingOffToItsArrival) {
  auto bus = Engine::GameObject::Create("Bus")->AddComponent<Core::TrafficSystem::Bus>();
  EXPECT_FALSE(AutopilotSituation::BusDrivesNow());
  bool arrived = false;
  bus->MoveByPath({Vector3(0, 0, 0), Vector3(0, 0, 5), Vector3(0, 0, 10)}, [&] { arrived = true; });
  Step();
  EXPECT_TRUE(AutopilotSituation::BusDrivesNow());
  ASSERT_TRUE(RunUntil([&] { return arrived; }, 5.0));
  Step();
  EXPECT_FALSE(AutopilotSituation::BusDrivesNow());
  // A bus put away is not on the road, whatever its drive was doing.
  bus->MoveByPath({Vector3(0, 0, 10), Vector3(0, 0, 20)}, nullptr);
  bus->gameObject()->SetActive(false);
  EXPECT_FALSE(AutopilotSituation::BusDrivesNow());
}

// A 20 x 20 floor with a wall across the middle, x = -1..1, z = -6..6.
class SteeringTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto root = Engine::GameObject::Create("Level");
    root->AddComponent<Engine::NavMeshSurface>();
    Box(root, Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    Box(root, Vector3(0, 1, 0), Vector3(2, 2, 12));
  }
  static void Box(const Ptr<Engine::GameObject>& root, Vector3 at, Vector3 size) {
    auto go = Engine::GameObject::Create("Box");
    go->transform()->SetParent(root->transform());
    go->transform()->SetPosition(at);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
  }
  static Engine::Vector2 Unit(Engine::Vector2 v) { return v / Engine::Magnitude(v); }
};

TEST_F(SteeringTest, TheStickPointsAtTheNextCornerOfThePathNotAtTheGoal) {
  App::PathSteering steering;
  const Vector3 from(-5, 0, 0), goal(5, 0, 0);
  const Engine::Vector2 stick = steering.Steer(from, goal, 0.0f, 0.0);
  ASSERT_GE(steering.Corners().size(), 2u) << "round the end of the wall";
  const Vector3 corner = steering.Corners().front();
  EXPECT_GT(std::abs(corner.z), 6.0f);
  const Engine::Vector2 toCorner = Unit(Engine::Vector2(corner.x - from.x, corner.z - from.z));
  EXPECT_NEAR(Engine::Magnitude(stick), 1.0f, 1e-3f);
  EXPECT_NEAR(stick.x, toCorner.x, 1e-3f);
  EXPECT_NEAR(stick.y, toCorner.y, 1e-3f);

  // The camera turned a quarter to the right: the same walk is a push to the left of the stick.
  App::PathSteering turned;
  const Engine::Vector2 sideways = turned.Steer(from, goal, 90.0f, 0.0);
  EXPECT_NEAR(sideways.x, -toCorner.y, 1e-3f);
  EXPECT_NEAR(sideways.y, toCorner.x, 1e-3f);

  // Standing on the corner, the next one is aimed at.
  const size_t ahead = steering.Corners().size();
  const Engine::Vector2 next = steering.Steer(corner, goal, 0.0f, 0.1);
  EXPECT_EQ(steering.Corners().size(), ahead - 1);
  const Vector3 after = steering.Corners().front();
  const Engine::Vector2 toNext = Unit(Engine::Vector2(after.x - corner.x, after.z - corner.z));
  EXPECT_NEAR(Unit(next).x, toNext.x, 1e-3f);
  EXPECT_NEAR(Unit(next).y, toNext.y, 1e-3f);

  // Near the goal the push eases off; off the mesh the way is straight.
  EXPECT_NEAR(Engine::Magnitude(App::PathSteering().Steer(goal - Vector3(0.2f, 0, 0), goal, 0.0f, 0.0)), 0.5f, 1e-3f);
  const Engine::Vector2 straight = App::PathSteering().Steer(Vector3(-50, 0, 0), Vector3(-50, 0, 10), 0.0f, 0.0);
  EXPECT_NEAR(straight.x, 0.0f, 1e-3f);
  EXPECT_NEAR(straight.y, 1.0f, 1e-3f);
}

TEST_F(SteeringTest, AWalkGoesAroundAnotherDoorwayOnTheWayButIntoOneItEndsIn) {
  // A doorway's zone on the open ground south of the wall, straight between the two points.
  const App::PathSteering::KeepOut door{Vector3(-1, 0, -8.5f), Vector3(1, 0, -7.5f)};
  auto clear = [&door](const std::vector<Vector3>& corners, Vector3 from) {
    // Walked in small steps, no point of the route lies in the zone.
    for (const Vector3& corner : corners) {
      for (int i = 0; i <= 50; ++i) {
        const Vector3 p = from + (corner - from) * (static_cast<float>(i) / 50.0f);
        if (p.x > door.min.x && p.x < door.max.x && p.z > door.min.z && p.z < door.max.z) return false;
      }
      from = corner;
    }
    return true;
  };
  struct Case {
    const char* name;
    Vector3 from, to;
    bool detour;
  };
  const Case cases[] = {
      {"across the zone from west to east", Vector3(-6, 0, -8), Vector3(6, 0, -8), true},
      {"across it from south to north", Vector3(0, 0, -9.8f), Vector3(0, 0, -6.5f), true},
      {"beside it", Vector3(-6, 0, -5), Vector3(6, 0, -5), false},
      {"into it: the walk ends there", Vector3(-6, 0, -8), Vector3(0, 0, -8), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App::PathSteering plain, steering;
    steering.SetKeepOut({door});
    plain.Steer(c.from, c.to, 0.0f, 0.0);
    steering.Steer(c.from, c.to, 0.0f, 0.0);
    const auto& corners = steering.Corners();
    ASSERT_FALSE(corners.empty());
    EXPECT_LT(App::PathSteering::FlatDistance(corners.back(), c.to), 0.05f) << "the walk still ends at its goal";
    EXPECT_EQ(corners.size() > plain.Corners().size(), c.detour);
    if (c.detour) {
      EXPECT_TRUE(clear(corners, c.from));
    }
  }
}

// Walking into a shelf's zone hands the hero its kind and drops what it holds: a walk goes around
// the zones offering another kind than the one carried or fetched, not those of that kind or empty;
// on the way to fetch another kind, the zones of the carried kind too.
TEST_F(SteeringTest, AWalkGoesAroundAShelfOfferingAnotherKindThanTheOneCarriedOrFetched) {
  ItemData wrench, engine;
  TestSupport::DefineItemKind(wrench, {.type = ItemType::Wrench, .key = "autopilot_wrench", .takeable = true});
  TestSupport::DefineItemKind(engine, {.type = ItemType::EngineNew, .key = "autopilot_engine", .takeable = true});
  auto rack = TestSupport::BuildShelf("Rack", wrench, 2, Vector3(-6, 0, -6), Vector3(0, 0, -1.5f));
  auto engines = TestSupport::BuildShelf("Engines", engine, 2, Vector3(6, 0, -6), Vector3(0, 0, -1.5f));
  ASSERT_TRUE(RunUntil([&] { return rack.holder->GetItemCount(wrench.type) > 0 && engines.holder->GetItemCount(engine.type) > 0; }, 3.0));
  const auto zoneOf = [](const TestSupport::ShelfParts& shelf) {
    const auto bounds = shelf.provider->InteractableArea()->gameObject()->GetComponent<Engine::Collider>()->bounds();
    return App::PathSteering::KeepOut{bounds.min(), bounds.max()};
  };
  const auto avoids = [](const std::vector<App::PathSteering::KeepOut>& zones, const App::PathSteering::KeepOut& zone) {
    return std::any_of(zones.begin(), zones.end(), [&zone](const auto& z) {
      return App::PathSteering::FlatDistance(z.min, zone.min) < 1e-3f && App::PathSteering::FlatDistance(z.max, zone.max) < 1e-3f;
    });
  };
  auto hands = TestSupport::BuildItemHolder("Hands", 3);
  TestSupport::DropItem(*hands, engine);
  auto spare = TestSupport::BuildItemHolder("Spare", 3);
  TestSupport::DropItem(*spare, wrench);
  struct Case {
    const char* name;
    const Core::InteractableItems::ItemHolderBase* carried;
    ItemType fetched;
    bool rack, engines;
  };
  const Case cases[] = {
      {"engines in hand", hands.get(), ItemType::None, true, false},
      {"empty hands fetching engines", nullptr, ItemType::EngineNew, true, false},
      {"empty hands fetching wrenches", nullptr, ItemType::Wrench, false, true},
      {"empty hands on another errand", nullptr, ItemType::None, true, true},
      // More wrenches would leave no room for the engine.
      {"a spare wrench in hand fetching engines", spare.get(), ItemType::EngineNew, true, false},
      {"a wrench in hand fetching wrenches", spare.get(), ItemType::Wrench, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto zones = App::Autopilot::PickUpZonesToAvoid(App::SceneIndex::OfScene(), c.carried, c.fetched);
    EXPECT_EQ(avoids(zones, zoneOf(rack)), c.rack);
    EXPECT_EQ(avoids(zones, zoneOf(engines)), c.engines);
  }
  // Emptied, the rack offers nothing.
  rack.autoSpawn->SetEnabled(false);
  while (auto item = rack.holder->GetFirstItem()) rack.holder->RemoveItem(item.get());
  EXPECT_FALSE(avoids(App::Autopilot::PickUpZonesToAvoid(App::SceneIndex::OfScene(), hands.get(), ItemType::None), zoneOf(rack)));

  // With engines in hand, the walk past the rack's zone goes around it.
  App::PathSteering steering;
  steering.SetKeepOut({zoneOf(rack)});
  const Vector3 from(-9, 0, -7.5f), to(-3, 0, -7.5f);
  steering.Steer(from, to, 0.0f, 0.0);
  ASSERT_FALSE(steering.Corners().empty());
  EXPECT_GT(steering.Corners().size(), 1u) << "a corner around the rack's zone";
}

// A table that asks for cleaning once its customer has gone, as the coffee house's seats do.
class TableToClean : public Core::Interactable::InteractablePlace, public Core::Interactions::INeedInteraction {
 public:
  bool dirty = false;

  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return need; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return complete; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override {
    tasks.clear();
    if (dirty) tasks.emplace_back(Ptr<Core::Interactions::INeedInteraction>(this));
    return !tasks.empty();
  }
  bool IsInteractionAvailable() override { return dirty && !interactionProceed; }

 private:
  Engine::Event<InteractionAssistantTask> need, complete;
};

TEST_F(AutopilotTest, ATableIsLeftAloneWhileItsCustomerSitsAndCleanedInItsOwnAreaOnceLeft) {
  auto parts = TestSupport::BuildPlace<TableToClean>({.name = "Table", .at = Vector3(4, 0, 0), .slots = 1, .areaAt = Vector3(0, 0, -2)});
  auto* table = parts.As<TableToClean>();
  table->interactionTime = 1.5f;
  auto stand = Engine::GameObject::Create("Table Assistant Point");
  stand->transform()->SetPosition(Vector3(4, 0, 3));
  table->assistantPoint = stand->transform();
  // Seated and consuming: no order open, no cleaning asked for, nothing a worker could start.
  auto guest = TestSupport::NewCustomer("Guest", Vector3(4, 0, 0));
  table->currentActor = guest;
  EXPECT_FALSE(Choose()) << "a seated customer needs no worker";

  // Gone, leaving the table dirty: cleaned standing in the table's own area.
  table->currentActor.reset();
  table->dirty = true;
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::WorkerArea);
  EXPECT_EQ(choice->subject.get(), static_cast<Engine::Component*>(table));
  EXPECT_EQ(choice->point, Vector3(4, 0, -2));
  EXPECT_EQ(choice->label, "work at Table");

  // A customer who sat down while the table still waits for its cleaning does not hide it.
  table->currentActor = guest;
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->point, Vector3(4, 0, -2));
}

}  // namespace

namespace {

// The city, a completed truck and a bought coffee house whose hall the money does not pay: the
// coffee house is left to earn in the truck, the city leads back to the truck until the money pays
// the hall, and the truck is left for the city only when the price the city showed is in reach.
TEST_F(AutopilotTest, WhatTheCityAndEachBusinessOfferIsRememberedAndAWalkTakenOnlyForThat) {
  Infrastructure::Services::GlobalData global;
  for (LocationKey key : {LocationKey::H1_HotDog_Truck, LocationKey::C1_Coffee_House}) global.saveData->purchasedBusinesses.Add(key);
  global.saveData->completedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  Infrastructure::Services::AllScenesData scenes;
  scenes.data = {{LocationKey::CT_City}, {LocationKey::H1_HotDog_Truck}, {LocationKey::C1_Coffee_House}};
  scenes.OnServiceCreated();
  situation.globalData = &global;
  situation.scenes = &scenes;
  // Each location is built as it loads and gone when the player leaves it.
  Ptr<Core::Locations::LocationLoadTrigger> truckDoor, coffeeDoor;
  Ptr<SpendArea> hall;
  bool hallPaid = false;
  std::vector<Ptr<Engine::GameObject>> loaded;
  auto keep = [&](Engine::Component& part) { loaded.emplace_back(part.gameObject()); };
  auto at = [&](LocationKey where) {
    if (hall) hallPaid = hall->IsComplete();
    for (auto& go : loaded)
      if (go) Engine::Object::DestroyImmediate(go.get());
    loaded.clear();
    situation.location = where;
    if (where == LocationKey::CT_City) {
      truckDoor = Doorway(LocationKey::H1_HotDog_Truck, Vector3(0, 0, 8));
      coffeeDoor = Doorway(LocationKey::C1_Coffee_House, Vector3(3, 0, 0));
      keep(*truckDoor);
      keep(*coffeeDoor);
      keep(*Area({.id = "CT_SA_building_Z", .price = 400}));
      return;
    }
    keep(*Doorway(LocationKey::CT_City, Vector3(0, 0, -8)));
    if (where == LocationKey::C1_Coffee_House) {
      hall = Area({.id = "C1_SA_Hall", .price = 150, .paid = hallPaid ? 150u : 0u, .open = !hallPaid});
      keep(*hall);
    }
  };
  currency.SetValue(CurrencyType::BlueMoney, 100);

  at(LocationKey::CT_City);
  auto choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), coffeeDoor.get()) << "the bought business not yet seen, over the completed one";

  at(LocationKey::C1_Coffee_House);
  EXPECT_FALSE(Choose()) << "a moment with nothing to do is no reason to leave";
  Advance(App::TargetChooser::kIdleBeforeEarningElsewhere + 1.0);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->kind, Kind::WayBack);
  EXPECT_EQ(choice->label, "go back to CT_City (nothing to do here until the next area is affordable; earns in H1_HotDog_Truck)");

  at(LocationKey::CT_City);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->subject.get(), truckDoor.get()) << "the hall is out of reach: back to where the money is earned";

  at(LocationKey::H1_HotDog_Truck);
  currency.SetValue(CurrencyType::BlueMoney, 149);
  EXPECT_FALSE(Choose()) << "neither the hall nor the city's building is in reach";
  currency.SetValue(CurrencyType::BlueMoney, 150);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->label, "go back to CT_City (C1_Coffee_House has an area the money pays)");
  at(LocationKey::CT_City);
  EXPECT_EQ(Choose()->subject.get(), coffeeDoor.get());

  // The truck again, with the hall paid meanwhile: the city's own price tag of 400 is what counts.
  at(LocationKey::C1_Coffee_House);
  hall->CompleteImmediately();
  Choose();
  at(LocationKey::H1_HotDog_Truck);
  currency.SetValue(CurrencyType::BlueMoney, 399);
  EXPECT_FALSE(Choose());
  currency.SetValue(CurrencyType::BlueMoney, 400);
  choice = Choose();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->label, "go back to CT_City (the city has an area the money pays)");
}

TEST_F(AutopilotTest, ArrivalsInARowWithNothingDoneStopTheWalksForAWhile) {
  EXPECT_FALSE(chooser.NoteArrival(false, 0.0));
  EXPECT_FALSE(chooser.NoteArrival(true, 1.0)) << "something done resets the count";
  EXPECT_FALSE(chooser.NoteArrival(false, 2.0));
  EXPECT_FALSE(chooser.NoteArrival(false, 3.0));
  EXPECT_TRUE(chooser.NoteArrival(false, 4.0));
  EXPECT_TRUE(chooser.TripsPaused(4.0 + App::TargetChooser::kTripPause - 1.0));
  EXPECT_FALSE(chooser.TripsPaused(4.0 + App::TargetChooser::kTripPause));
}

// Standing a minute with nothing to do, the autopilot says where and what the next building lacks.
TEST_F(AutopilotTest, AMinuteWithoutATargetIsExplainedByWhatTheNextBuildingLacks) {
  Infrastructure::Services::GlobalData global;
  situation.globalData = &global;
  situation.location = LocationKey::CT_City;
  situation.stars = 39;
  currency.SetValue(CurrencyType::BlueMoney, 120);
  SpendAreaData price;
  price.openCost = 200;
  Core::Businesses::BusinessData gas;
  gas.uniqueID = "CT_building_GS";
  gas.locationKey = LocationKey::GS_Gas_Station;
  gas.requiredStars = 48;
  gas.spendAreaData = Ptr<SpendAreaData>(&price);
  Core::Businesses::AllBusinessesData catalogue;
  catalogue.businesses = {Ptr<Core::Businesses::BusinessData>(&gas)};
  situation.businesses = &catalogue;
  std::vector<std::string> lines;
  auto pilot = StillPilot(lines);
  Run(*pilot, App::Autopilot::kStandingReport - 1.0);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("stood", 0) == 0; }), 0);
  Run(*pilot, 2.0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(),
            "stood 60 s: nothing to do in the city; the next building, CT_building_GS, needs 48 stars (has 39) and 200 money (has 120)");
}

}  // namespace
