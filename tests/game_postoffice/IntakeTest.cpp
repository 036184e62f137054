#include <algorithm>

#include "PostOfficeFixture.h"
#include "game/Core/Interactable/InteractionBehavior/CallTrack_InteractionBehavior.h"
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"

namespace PostOfficeTest {
namespace {

using Core::Locations::PO_PostOffice::ColorParcelItemSpawner;

class IntakeTest : public PostOfficeScene {
 protected:
  void SetUp() override {
    PostOfficeScene::SetUp();
    green = &Kind(ItemType::GreenParselBox, "Test/GreenParcel");
    purple = &Kind(ItemType::PurpleParselBox, "Test/PurpleParcel");
    Scene();
  }
  // The dock without the intake, in the present world.
  void Scene() {
    road = BuildRoad("Dock road");
    building = NewBuilding();
    provider = NewProvider("Dock", ProviderType::Output);
    counter = NewCounter("Dock counter");
  }

  Ptr<ItemHolder> Shelf(const std::string& name, int slots, ItemType kind) {
    auto shelf = TestSupport::BuildItemHolder(name, slots);
    shelf->inputItemsFilter = {kind};
    return shelf;
  }

  // Built inactive and woken once authored; its start runs on the next frame.
  Ptr<ColorParcelItemSpawner> Intake(std::vector<Ptr<ItemHolder>> shelves, int truckSlots, bool manual = false) {
    auto go = GameObject::Create("Intake");
    go->SetActive(false);
    auto spawner = go->AddComponent<ColorParcelItemSpawner>();
    spawner->buildedCallbackOwner = Ptr<Core::IBuildedCallbackOwner>(building.get());
    spawner->progressBarCounter = counter;
    spawner->itemsProvider = provider;
    spawner->pathCreator = road.creator;
    spawner->enterNode = road.enter;
    spawner->exitNode = road.exit;
    spawner->trackPrefabSettings = {{"", TruckTemplate<ParcelTrack>("Test/Truck" + std::to_string(truckSlots), truckSlots)}};
    spawner->posibleItemToSpawn = {green, purple};
    spawner->manualSpawn = manual;
    spawner->controllItemsHolder = std::move(shelves);
    go->SetActive(true);
    Step();
    return spawner;
  }

  // Calls the truck and waits until it stands at the dock with its doors open.
  void Docked(ColorParcelItemSpawner& intake) {
    int arrivals = 0;
    intake.OnTrackArrived.Add([&arrivals] { ++arrivals; });
    building->Finish();
    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 20.0));
  }

  ItemData* green = nullptr;
  ItemData* purple = nullptr;
  Road road;
  Ptr<Building> building;
  Ptr<ItemProvider> provider;
  Ptr<Core::UI::ProgressBarCounter> counter;
};

TEST_F(IntakeTest, ATruckComesOnlyWhenTheShelvesHaveRoomForItsWholeLoad) {
  auto shelf = Shelf("Shelf", 6, ItemType::GreenParselBox);
  auto stored = TestSupport::DropItem(*shelf, *green);
  auto intake = Intake({shelf}, 6);
  EXPECT_EQ(intake->NextCarCapacity(), 6);
  EXPECT_EQ(intake->ShelvesRoom(), 5);

  building->Finish();
  Advance(10.0);
  EXPECT_FALSE(intake->currentControllTrack) << "5 empty slots cannot take a 6-slot load";
  intake->TryToSpawnCar();
  EXPECT_FALSE(intake->currentControllTrack);

  shelf->RemoveItem(stored.get());
  const double emptied = Time::time();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(intake->currentControllTrack); }, 6.0));
  EXPECT_GE(Time::time() - emptied, 1.0 - 1.0 / 60.0);
  EXPECT_LE(Time::time() - emptied, 5.0 + 1.0 / 60.0);
  EXPECT_EQ(intake->SpawnedItemsHolder()->ItemCount(), 6);
}

TEST_F(IntakeTest, AShelfThatIsDisabledAddsNoRoomAndGetsNoParcels) {
  const struct {
    int purpleRoom;
    bool truck;
  } cases[] = {{6, true}, {5, false}};
  for (const auto& c : cases) {
    NewWorld();
    Scene();
    auto greens = Shelf("Greens", 6, ItemType::GreenParselBox);
    greens->SetEnabled(false);
    auto purples = Shelf("Purples", c.purpleRoom, ItemType::PurpleParselBox);
    auto intake = Intake({greens, purples}, 6);
    EXPECT_EQ(intake->ShelvesRoom(), c.purpleRoom);
    building->Finish();
    Advance(6.0);
    ASSERT_EQ(static_cast<bool>(intake->currentControllTrack), c.truck) << c.purpleRoom;
    if (!c.truck) continue;
    EXPECT_EQ(Count(*intake->SpawnedItemsHolder(), ItemType::PurpleParselBox), 6);
  }
}

TEST_F(IntakeTest, EightWishesForSixSlotsBringARandomSixOfThem) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    auto settings = TestSupport::TestWorldSettings();
    settings.seed = seed;
    NewWorld(settings);
    Scene();
    auto greens = Shelf("Greens", 5, ItemType::GreenParselBox);
    auto purples = Shelf("Purples", 3, ItemType::PurpleParselBox);
    auto intake = Intake({greens, purples}, 6);
    std::vector<ItemType> announced;
    intake->OnItemSpawned().Add([&](Core::Interactions::IItemSpawner*, ItemType kind) { announced.push_back(kind); });
    Docked(*intake);
    const ItemHolderBase& cargo = *intake->SpawnedItemsHolder();
    const int greensIn = Count(cargo, ItemType::GreenParselBox);
    EXPECT_EQ(cargo.ItemCount(), 6) << seed;
    EXPECT_GE(greensIn, 3) << seed;
    EXPECT_LE(greensIn, 5) << seed;
    EXPECT_EQ(Count(cargo, ItemType::PurpleParselBox), 6 - greensIn) << seed;
    EXPECT_EQ(announced.size(), 6u) << seed;
    EXPECT_EQ(std::count(announced.begin(), announced.end(), ItemType::GreenParselBox), greensIn) << seed;
  }
}

TEST_F(IntakeTest, TheTruckBacksInHiddenAndIdleThenOpensAndCountsDownAsItIsUnloaded) {
  auto greens = Shelf("Greens", 6, ItemType::GreenParselBox);
  auto intake = Intake({greens}, 6);
  EXPECT_FALSE(counter->IsShown());
  building->FoundBuilt();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(intake->currentControllTrack); }, 6.0));
  ParcelTrack* truck = intake->currentControllTrack.get();
  ItemHolderBase* cargo = intake->SpawnedItemsHolder();
  EXPECT_FALSE(cargo->IsWork()) << "nothing is taken while it drives";
  EXPECT_EQ(cargo->ItemCount(), 6);

  int arrivals = 0;
  intake->OnTrackArrived.Add([&arrivals] { ++arrivals; });
  ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 20.0));
  EXPECT_LT(Distance(truck->transform()->position(), Vector3(0.0f)), 0.05f);
  EXPECT_TRUE(cargo->IsWork());
  EXPECT_TRUE(counter->IsShown());
  EXPECT_EQ(CounterText(*counter), "6/6");
  Advance(0.6);
  EXPECT_LT(Angle(truck->leftDoor->localRotation(), truck->leftDoorOpenTargetRotation), 0.5f);

  // The worker takes one parcel per transfer pause; each one counts down.
  auto worker = NewWorker(6);
  std::vector<std::string> shown;
  cargo->OnItemRemoved.Add([&](ItemHolderBase*, Item*) { shown.push_back(CounterText(*counter)); });
  provider->interactableArea->Interact(worker.get());
  ASSERT_TRUE(RunUntil([&] { return cargo->IsEmpty(); }, 5.0));
  EXPECT_EQ(shown, (std::vector<std::string>{"5/6", "4/6", "3/6", "2/6", "1/6", "0/6"}));
  EXPECT_FALSE(cargo->IsWork());

  // Doors close; it stands for cartLeaveDelay and then drives off along the exit.
  const Vector3 docked = truck->transform()->position();
  Advance(0.9);
  EXPECT_EQ(truck->transform()->position(), docked);
  EXPECT_LT(Angle(truck->leftDoor->localRotation(), truck->leftDoorCloseTargetRotation), 0.5f);
  Advance(0.2);
  Step(2);
  EXPECT_GT(truck->transform()->position().x, docked.x);
  ASSERT_TRUE(RunUntil([&] { return !intake->currentControllTrack; }, 20.0));
  EXPECT_FALSE(truck->gameObject()->activeSelf()) << "back in its pool";
  EXPECT_EQ(arrivals, 1);
}

TEST_F(IntakeTest, AManualIntakeWaitsForACallFromOutside) {
  auto greens = Shelf("Greens", 6, ItemType::GreenParselBox);
  auto intake = Intake({greens}, 6, true);
  building->Finish();
  building->FoundBuilt();
  Advance(10.0);
  EXPECT_FALSE(intake->currentControllTrack);

  auto call = GameObject::Create("Call")->AddComponent<Core::Interactable::InteractionBehavior::CallTrack_InteractionBehavior>();
  call->trackSpawner_editor = Ptr<GameObject>(intake->gameObject());
  call->Init();
  call->DoNeedInteraction();
  EXPECT_TRUE(intake->currentControllTrack);
  EXPECT_TRUE(intake->ManualSpawn());
}

TEST_F(IntakeTest, AnUnloadedIntakeDropsItsPendingChecks) {
  auto greens = Shelf("Greens", 6, ItemType::GreenParselBox);
  auto intake = Intake({greens}, 6);
  building->Finish();
  Object::Destroy(intake->gameObject());
  Step();
  Advance(6.0);
  EXPECT_EQ(world->FindObjectsOfType<ParcelTrack>().size(), 0u);
  building->Finish();  // no longer listened to
  Advance(6.0);
  EXPECT_EQ(world->FindObjectsOfType<ParcelTrack>().size(), 0u);
}

}  // namespace
}  // namespace PostOfficeTest
