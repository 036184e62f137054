#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/BusinessBuildingEffects.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Businesses/CityPlacement.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/DoorsSystem/Doors.h"
#include "game/Core/DoorsSystem/OneSideRotateDoor.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/Interactable/TextArea.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/Player/PlayerSpawnSetup.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Markers/TextMarker.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Currency/CurrencySpender.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/OrvantaManager.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::BusinessBuilding;
using Core::Businesses::BusinessData;
using Core::Businesses::CityBusinessPlacement;
using Core::Businesses::CityPlacement;
using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Core::Characters::CharacterType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
using Infrastructure::Currencies::CurrencyType;
namespace Svc = Infrastructure::Services;

Ptr<InteractableArea> Zone(GameObject& parent, CharacterType admits) {
  auto go = GameObject::Create("Zone");
  go->transform()->SetParent(parent.transform(), false);
  auto zone = go->AddComponent<InteractableArea>();
  zone->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
  zone->interactableCharacters = admits;
  return zone;
}

Ptr<GameObject> Child(const char* name, GameObject& parent) {
  auto go = GameObject::Create(name);
  go->transform()->SetParent(parent.transform(), false);
  return go;
}

// A city with slots 1 to 3 and a level table of three levels: stars 0-9, 10-19, 20-29.
class CityBuildingTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    OrvantaSpace::OrvantaManager::initialized = true;
    levels.levelsData = {{1, 10, 0, ""}, {2, 20, 10, ""}, {3, 30, 20, ""}};
    currency.OnServiceCreated();
    currency.SetValue(CurrencyType::BlueMoney, 0);
    spender.currencyData = &currency;
    spender.moveResourcePresets = {{}};
    spender.moveResourcePresets[0].moveItemMaxPerTick = 50;
    ux.remoteData.isNotEnoughMoneyWarningEnabled = false;
    Svc::UserExperienceData::Instance = &ux;
    warning.ManualAwake();
    bill = Engine::Template("CityBill", [](GameObject& go) { go.AddComponent<Core::Income::ResourceItem>(); });
    locator.Init();
    locator.Register(&globalData);
    globalData.OnServiceCreated();
    locator.Register(&currency);
    locator.Register(&catalogue);
    locator.Register(&service);
    locator.Register(&levels);
    service.globalData = &globalData;
    service.allBusinessesData = &catalogue;
    level = GameObject::Create("Player")->AddComponent<Core::Stars::PlayerLevelController>();
    level->SetLevelTable(&levels);
    service.OnBusinessPurchased.Add([this](BusinessData* b) { events.push_back("purchased " + b->uniqueID); });
  }
  void TearDown() override {
    Svc::UserExperienceData::Instance = nullptr;
    OrvantaSpace::OrvantaManager::initialized = false;
    WorldTest::TearDown();
  }

  BusinessData& Add(const char* id, LocationKey key, CityPlacementKey slot, int stars, bool enabled = true,
                    bool partial = false) {
    auto area = std::make_unique<SpendAreaData>();
    area->uniqueID = std::string("SA_") + id;
    area->openCost = 150;
    auto b = std::make_unique<BusinessData>();
    b->uniqueID = id;
    b->locationKey = key;
    b->cityPlacementKey = slot;
    b->requiredStars = stars;
    b->starsCount = 3;
    b->isEnableBusiness = enabled;
    b->spendAreaData = Ptr<SpendAreaData>(area.get());
    BusinessData* data = b.get();
    b->businessBuilding = Engine::Template(std::string("Building_") + id,
                                           [this, data, partial](GameObject& root) { BuildBuilding(root, *data, partial); });
    catalogue.businesses.emplace_back(b.get());
    areas.push_back(std::move(area));
    owned.push_back(std::move(b));
    return *data;
  }

  // The parts a building template carries: the entrance, the spend area bound to the purchase,
  // the lock text, a door, the spawn point and the pulse.
  void BuildBuilding(GameObject& root, BusinessData& data, bool partial) {
    root.SetName("Building_" + data.uniqueID);
    auto building = root.AddComponent<BusinessBuilding>();
    building->data = Ptr<BusinessData>(&data);
    building->isPartialBusiness = partial;
    building->playerLevelController = level;
    building->levelUpData = &levels;

    auto entrance = Child("Entrance", root);
    building->locationLoadTrigger = entrance->AddComponent<Core::Locations::LocationLoadTrigger>();
    building->locationLoadTrigger->locationToLoad = data.locationKey;
    Zone(*entrance, CharacterType::Player);

    auto areaGo = Child("SpendArea", root);
    areaGo->transform()->SetLocalPosition(Vector3(0, 0, -3));
    auto area = areaGo->AddComponent<SpendArea>();
    area->areaData = data.spendAreaData;
    area->saveData.isEnabled = true;
    area->cost.type = CurrencyType::BlueMoney;
    area->currencyPrefab = bill;
    area->currencySpender = Ptr<Infrastructure::Currencies::CurrencySpender>(&spender);
    area->onComplete.Add(building.get(), &BusinessBuilding::Unlock);
    Zone(*areaGo, CharacterType::Player);
    building->spendingArea = area;
    // A partial building's own area and text are authored off; its parts sell it.
    if (partial) areaGo->SetActive(false);

    auto textGo = Child("LockText", root);
    auto text = textGo->AddComponent<Core::Interactions::TextArea>();
    auto textZone = Zone(*textGo, CharacterType::Player);
    text->interactableArea = textZone;
    text->textMarker = Child("Marker", *textZone->gameObject())->AddComponent<TextMarker>();
    building->textArea = text;
    if (partial) textGo->SetActive(false);

    auto doorsGo = Child("Doors", root);
    auto door = doorsGo->AddComponent<Core::DoorsSystem::OneSideRotateDoor>();
    door->targetTransform = {Child("Leaf", *doorsGo)->transform()};
    door->targetRotation = Vector3(0, 90, 0);
    building->doors = doorsGo->AddComponent<Core::DoorsSystem::Doors>();
    building->doors->doors = {door};

    building->playerSpawnpoint = Child("SpawnPoint", root)->AddComponent<Core::Locations::PlayerSpawnpoint>();
    building->onUnlocked.Add([this, id = data.uniqueID] { events.push_back("onUnlocked " + id); });
    building->onUnlockedFromStart.Add([this, id = data.uniqueID] { events.push_back("onUnlockedFromStart " + id); });

    auto effects = root.AddComponent<Core::Businesses::BusinessBuildingEffects>();
    effects->spendingArea = area;
    effects->targetToShake = root.transform();
    effects->shakeScale = Vector3(1.2f);
    effects->shakeTime = 0.4f;
    effects->shakeCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  }

  Ptr<CityPlacement> Slot(CityPlacementKey key, const Vector3& at) {
    auto go = GameObject::Create("Slot_" + std::to_string(static_cast<int>(key)));
    go->transform()->SetPosition(at);
    auto slot = go->AddComponent<CityPlacement>();
    slot->cityPlacementKey = key;
    slot->defaultDecorations = Child("Trees", *go)->transform();
    return slot;
  }

  // Three slots, the catalogue placed into them, one frame for the parts to start.
  void LoadCity() {
    for (int i = 1; i <= 3; ++i) {
      slots.push_back(Slot(static_cast<CityPlacementKey>(i), Vector3(20.0f * static_cast<float>(i), 0, 0)));
    }
    placement = GameObject::Create("CityBusinessPlacement")->AddComponent<CityBusinessPlacement>();
    placement->ManualAwake();
    Step();
  }
  // The city scene goes and comes back, as on leaving it or in a new run.
  void ReloadCity() {
    for (auto& slot : slots) GameObject::Destroy(slot->gameObject());
    GameObject::Destroy(placement->gameObject());
    Step();
    slots.clear();
    LoadCity();
  }
  BusinessBuilding& Building(LocationKey key) {
    BusinessBuilding* b = placement->GetBusinessBuilding(key);
    EXPECT_NE(b, nullptr);
    return *b;
  }
  static bool Active(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool TextShown(BusinessBuilding& b) { return Active(b.textArea->GetInteractableArea()); }
  static std::string Text(BusinessBuilding& b) { return b.textArea->GetTextMarker()->Text(); }
  void Buy(BusinessBuilding& b) {
    auto player = GameObject::Create("Walker")->AddComponent<TestSupport::TestCharacter>();
    b.spendingArea->GetComponentInChildren<InteractableArea>(true)->Interact(player.get());
    ASSERT_TRUE(RunUntil([&] { return b.IsPurchased(); }, 20.0));
  }

  Svc::ServiceLocator locator;
  Svc::GlobalData globalData;
  Infrastructure::Currencies::CurrencyDataStore currency;
  Infrastructure::Currencies::CurrencySpender spender;
  Svc::UserExperienceData ux;
  Core::UI::Providers::NotEnoughMoneyWarningUIProvider warning;
  Core::Businesses::AllBusinessesData catalogue;
  Core::Businesses::BusinessesService service;
  Core::Stars::LevelUpData levels;
  Ptr<Core::Stars::PlayerLevelController> level;
  Engine::Template bill;
  std::vector<std::unique_ptr<SpendAreaData>> areas;
  std::vector<std::unique_ptr<BusinessData>> owned;
  std::vector<Ptr<CityPlacement>> slots;
  Ptr<CityBusinessPlacement> placement;
  std::vector<std::string> events;
};

TEST_F(CityBuildingTest, EachBusinessIsPlacedInItsSlotInsteadOfTheSlotsDecorations) {
  Add("CT_building_H1", LocationKey::H1_HotDog_Truck, CityPlacementKey::Placement_1, 0);
  Add("CT_building_C1", LocationKey::C1_Coffee_House, CityPlacementKey::Placement_2, 0, false);
  Add("CT_building_GS", LocationKey::GS_Gas_Station, CityPlacementKey::None, 0);
  Add("CT_building_PO", LocationKey::PO_Post_Office, CityPlacementKey::Placement_7, 0);
  catalogue.OnServiceCreated();
  LoadCity();

  EXPECT_EQ(Svc::Service::Get<CityBusinessPlacement>(), placement.get());
  BusinessBuilding& truck = Building(LocationKey::H1_HotDog_Truck);
  EXPECT_EQ(slots[0]->BusinessBuilding(), &truck);
  EXPECT_EQ(truck.transform()->parent(), slots[0]->transform());
  EXPECT_EQ(truck.transform()->position(), Vector3(20, 0, 0));
  EXPECT_EQ(truck.transform()->localScale(), Vector3(1.0f));
  EXPECT_FALSE(slots[0]->defaultDecorations->gameObject()->activeSelf());
  EXPECT_TRUE(Active(truck.spendingArea.get())) << "level 1 reaches 0 stars: for sale";

  BusinessBuilding& coffee = Building(LocationKey::C1_Coffee_House);
  EXPECT_TRUE(coffee.IsLocked()) << "a disabled business is placed, then locked";
  EXPECT_EQ(slots[1]->BusinessBuilding(), &coffee);

  // No slot key, or a key the city lacks: not placed, and the empty slot keeps its decorations.
  EXPECT_EQ(placement->GetBusinessBuilding(LocationKey::GS_Gas_Station), nullptr);
  EXPECT_EQ(placement->GetBusinessBuilding(LocationKey::PO_Post_Office), nullptr);
  EXPECT_EQ(slots[2]->BusinessBuilding(), nullptr);
  EXPECT_TRUE(slots[2]->defaultDecorations->gameObject()->activeSelf());
  EXPECT_EQ(Engine::FindObjectsOfType<BusinessBuilding>().size(), 2u);
}

TEST_F(CityBuildingTest, TheFaceFollowsThePlayersLevelAndNeverGoesBackToLocked) {
  struct Case {
    const char* name;
    int requiredStars;
    int playerStars;
    bool partial;
    bool forSale;
    const char* text;  // the lock text shown, or none
  };
  const Case cases[] = {
      {"level reached", 10, 12, false, true, nullptr},
      {"level reached exactly", 20, 20, false, true, nullptr},
      {"below the level: the lock text names it", 20, 15, false, false, "Reach\nLevel 3"},
      {"a partial building offers nothing at any level", 0, 25, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    catalogue.businesses.clear();
    store->DeleteAll();
    Add("CT_building_C1", LocationKey::C1_Coffee_House, CityPlacementKey::Placement_1, c.requiredStars, true, c.partial);
    level->saveData.progress = c.playerStars;
    LoadCity();
    Advance(1.0);
    BusinessBuilding& b = Building(LocationKey::C1_Coffee_House);
    EXPECT_EQ(Active(b.spendingArea.get()), c.forSale);
    EXPECT_EQ(TextShown(b), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(Text(b), c.text);
    }
    EXPECT_FALSE(Active(b.locationLoadTrigger.get()));
    EXPECT_FALSE(b.PlayerSpawnpoint()->IsOpened());
    for (auto& slot : slots) GameObject::Destroy(slot->gameObject());
    GameObject::Destroy(placement->gameObject());
    Step();
    slots.clear();
  }

  // A level-up past the requirement offers the building; a lower level later does not lock it.
  catalogue.businesses.clear();
  store->DeleteAll();
  Add("CT_building_C1", LocationKey::C1_Coffee_House, CityPlacementKey::Placement_1, 20);
  level->saveData.progress = 5;
  LoadCity();
  BusinessBuilding& b = Building(LocationKey::C1_Coffee_House);
  level->OnLevelChanged.Invoke(2);
  Advance(1.0);
  EXPECT_FALSE(Active(b.spendingArea.get()));
  level->OnLevelChanged.Invoke(3);
  Advance(1.0);
  EXPECT_TRUE(Active(b.spendingArea.get()));
  EXPECT_FALSE(TextShown(b));
  level->OnLevelChanged.Invoke(1);
  Advance(1.0);
  EXPECT_TRUE(Active(b.spendingArea.get()));
  EXPECT_FALSE(TextShown(b));
}

TEST_F(CityBuildingTest, StarsTheLevelTableDoesNotCoverKeepTheBuildingLockedWithALogLine) {
  Add("CT_building_C1", LocationKey::C1_Coffee_House, CityPlacementKey::Placement_1, 500);
  level->saveData.progress = 25;
  LoadCity();
  level->OnLevelChanged.Invoke(3);
  Advance(1.0);
  BusinessBuilding& b = Building(LocationKey::C1_Coffee_House);
  EXPECT_FALSE(Active(b.spendingArea.get()));
  EXPECT_FALSE(TextShown(b)) << "no level to name";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "The level table has no row for the 500 stars that CT_building_C1 requires; "
                           "the building stays locked."));
  size_t lines = 0;
  for (const auto& e : log.entries()) lines += e.text.find("500 stars") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1u) << "said once, not on every level change";
}

TEST_F(CityBuildingTest, PayingTheSpendAreaBuysTheBusinessAndTheEntranceAppearsTwoSecondsLater) {
  Add("CT_building_H1", LocationKey::H1_HotDog_Truck, CityPlacementKey::Placement_1, 0);
  currency.SetValue(CurrencyType::BlueMoney, 200);
  LoadCity();
  BusinessBuilding& b = Building(LocationKey::H1_HotDog_Truck);
  EXPECT_FALSE(Active(b.locationLoadTrigger.get()));
  Buy(b);
  Advance(0.2);
  EXPECT_GT(b.transform()->localScale().x, 1.1f) << "the pulse at its peak";
  EXPECT_EQ(currency.GetValue(CurrencyType::BlueMoney), 50u);
  EXPECT_EQ(store->GetString("CT_building_H1"), R"({"isPurchased":true})");
  EXPECT_EQ(store->GetString("UnlockedBusinesses"), R"({"items":[5],"uniqueID":"UnlockedBusinesses"})");
  EXPECT_EQ(events, (std::vector<std::string>{"onUnlocked CT_building_H1", "purchased CT_building_H1"}));
  EXPECT_EQ(level->BufferedStars(), 3);
  EXPECT_TRUE(b.PlayerSpawnpoint()->IsOpened());

  Advance(b.enterAreaSpawnDelay - 0.3);
  EXPECT_FALSE(Active(b.locationLoadTrigger.get()));
  Advance(0.2);
  EXPECT_TRUE(Active(b.locationLoadTrigger.get()));
  Advance(1.0);
  EXPECT_EQ(b.locationLoadTrigger->transform()->localScale(), Vector3(1.0f));
  EXPECT_EQ(b.transform()->localScale(), Vector3(1.0f)) << "the pulse returns";
  auto* leaf = dynamic_cast<Core::DoorsSystem::OneSideRotateDoor*>(b.doors->doors[0].get())->targetTransform[0].get();
  EXPECT_NEAR(leaf->localEulerAngles().y, 90.0f, 0.01f) << "the doors open with the purchase";

  // The next load shows the bought face at once and grants nothing again.
  events.clear();
  ReloadCity();
  BusinessBuilding& again = Building(LocationKey::H1_HotDog_Truck);
  EXPECT_TRUE(again.IsPurchased());
  EXPECT_TRUE(Active(again.locationLoadTrigger.get()));
  EXPECT_FALSE(Active(again.spendingArea.get()));
  EXPECT_TRUE(again.PlayerSpawnpoint()->IsOpened());
  EXPECT_EQ(events, (std::vector<std::string>{"onUnlockedFromStart CT_building_H1"}));
  EXPECT_EQ(level->BufferedStars(), 3);
}

TEST_F(CityBuildingTest, ALockedBusinessBoughtEarlierOpensItsDoorsButShowsNoEntrance) {
  Add("CT_building_C1", LocationKey::C1_Coffee_House, CityPlacementKey::Placement_1, 0, false);
  store->SetString("CT_building_C1", R"({"isPurchased":true})");
  LoadCity();
  Advance(1.0);
  BusinessBuilding& b = Building(LocationKey::C1_Coffee_House);
  EXPECT_FALSE(Active(b.locationLoadTrigger.get()));
  EXPECT_FALSE(Active(b.spendingArea.get()));
  EXPECT_FALSE(TextShown(b));
  EXPECT_EQ(events, (std::vector<std::string>{"onUnlockedFromStart CT_building_C1"}));
  auto* leaf = dynamic_cast<Core::DoorsSystem::OneSideRotateDoor*>(b.doors->doors[0].get())->targetTransform[0].get();
  EXPECT_NEAR(leaf->localEulerAngles().y, 90.0f, 0.01f);
  // Levels change nothing for it.
  level->saveData.progress = 25;
  level->OnLevelChanged.Invoke(3);
  Advance(1.0);
  EXPECT_FALSE(Active(b.spendingArea.get()));
  EXPECT_FALSE(TextShown(b));
}

TEST_F(CityBuildingTest, APartialBuildingBoughtGrantsNoStars) {
  Add("CT_building_Z1", LocationKey::Z1_Zoo_Part_1, CityPlacementKey::Placement_1, 0, true, true);
  LoadCity();
  BusinessBuilding& b = Building(LocationKey::Z1_Zoo_Part_1);
  b.Unlock();
  EXPECT_EQ(level->BufferedStars(), 0);
  EXPECT_EQ(store->GetString("CT_building_Z1"), R"({"isPurchased":true})");
  Advance(2.1);
  EXPECT_TRUE(Active(b.locationLoadTrigger.get()));
}

TEST_F(CityBuildingTest, BuyingABoughtBuildingAgainOnlyShowsItsBoughtFace) {
  Add("CT_building_H1", LocationKey::H1_HotDog_Truck, CityPlacementKey::Placement_1, 0);
  currency.SetValue(CurrencyType::BlueMoney, 200);
  LoadCity();
  BusinessBuilding& b = Building(LocationKey::H1_HotDog_Truck);
  Buy(b);
  Advance(2.5);
  ASSERT_EQ(level->BufferedStars(), 3);
  events.clear();
  // The developer purchase and an automatic purchase both land here for a bought business.
  b.Unlock();
  globalData.saveData->lastLocation.SetValue(LocationKey::CT_City);
  service.SetBusinessPurchasedQA(LocationKey::H1_HotDog_Truck);
  Advance(2.5);
  EXPECT_EQ(level->BufferedStars(), 3) << "no stars buffered again";
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Active(b.locationLoadTrigger.get()));
  EXPECT_FALSE(Active(b.spendingArea.get()));
  EXPECT_TRUE(b.PlayerSpawnpoint()->IsOpened());
  EXPECT_EQ(store->GetString("UnlockedBusinesses"), R"({"items":[5],"uniqueID":"UnlockedBusinesses"})");
}

TEST_F(CityBuildingTest, BuyingALockedBuildingRecordsThePurchaseButShowsNoEntrance) {
  Add("CT_building_Z1", LocationKey::Z1_Zoo_Part_1, CityPlacementKey::Placement_1, 0, false, true);
  LoadCity();
  BusinessBuilding& b = Building(LocationKey::Z1_Zoo_Part_1);
  ASSERT_TRUE(b.IsLocked());
  b.Unlock();
  EXPECT_EQ(store->GetString("CT_building_Z1"), R"({"isPurchased":true})");
  EXPECT_TRUE(globalData.saveData->purchasedBusinesses.Contains(LocationKey::Z1_Zoo_Part_1));
  Advance(3.0);
  EXPECT_FALSE(Active(b.locationLoadTrigger.get()));
  EXPECT_TRUE(b.PlayerSpawnpoint()->IsOpened());
}

TEST_F(CityBuildingTest, TheDeveloperPurchaseInTheCityRunsTheBuildingsPurchase) {
  Add("CT_building_C1", LocationKey::C1_Coffee_House, CityPlacementKey::Placement_1, 20);
  LoadCity();
  globalData.saveData->lastLocation.SetValue(LocationKey::CT_City);
  service.SetBusinessPurchasedQA(LocationKey::C1_Coffee_House);
  BusinessBuilding& b = Building(LocationKey::C1_Coffee_House);
  EXPECT_TRUE(b.IsPurchased());
  EXPECT_FALSE(Active(b.spendingArea.get()));
  EXPECT_FALSE(TextShown(b));
  EXPECT_EQ(events, (std::vector<std::string>{"onUnlocked CT_building_C1", "purchased CT_building_C1"}));
  Advance(2.1);
  EXPECT_TRUE(Active(b.locationLoadTrigger.get()));
  // A business without a building in the city: nothing happens.
  service.SetBusinessPurchasedQA(LocationKey::GS_Gas_Station);
  EXPECT_FALSE(globalData.saveData->purchasedBusinesses.Contains(LocationKey::GS_Gas_Station));
}

TEST_F(CityBuildingTest, BackInTheCityTheHeroArrivesAtTheEntranceOfTheBusinessItLeft) {
  Add("CT_building_H1", LocationKey::H1_HotDog_Truck, CityPlacementKey::Placement_1, 0);
  Add("CT_building_C1", LocationKey::C1_Coffee_House, CityPlacementKey::Placement_2, 0);
  LoadCity();
  auto defaultPoint = GameObject::Create("CityDefault")->AddComponent<Core::Locations::PlayerSpawnpoint>();
  auto setup = GameObject::Create("PlayerSpawnSetup")->AddComponent<Core::Locations::PlayerSpawnSetup>();
  setup->currentLocationKey = LocationKey::CT_City;
  setup->defaultSpawnPoint = defaultPoint;
  setup->ManualAwake();
  EXPECT_EQ(setup->spawnPlacesTable.size(), 2u);
  struct Case {
    LocationKey last;
    Engine::Transform* expected;
  };
  const Case cases[] = {
      {LocationKey::H1_HotDog_Truck, Building(LocationKey::H1_HotDog_Truck).PlayerSpawnpoint()->transform()},
      {LocationKey::C1_Coffee_House, Building(LocationKey::C1_Coffee_House).PlayerSpawnpoint()->transform()},
      {LocationKey::GS_Gas_Station, defaultPoint->transform()},
      {LocationKey::None, defaultPoint->transform()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.last));
    globalData.saveData->lastLocation.SetValue(c.last);
    EXPECT_EQ(setup->ChooseSpawnPoint(), c.expected);
  }
}

}  // namespace
