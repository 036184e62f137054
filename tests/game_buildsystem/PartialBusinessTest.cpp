/*
 * Follows a business that is built part by part, from its table of part rows to the purchase of
 * the business it stands for. The first test merges remote rows into authored ones without a
 * world. The next group builds real parts through pay, wait and apply, and checks completion,
 * analytics and saved state. The last group adds a city with two zoo businesses and a setup
 * object, whose ManualAwake turns finished buildings or completed businesses into purchases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "BuildSystemFixture.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Businesses/CityPlacement.h"
#include "game/Core/Businesses/PartialBusinessesLocationSetup.h"

namespace BuildSystemTest {
namespace {

using Core::BuildSystem::PartialBusinessBuilding;
using Core::Businesses::BusinessBuilding;
using Core::Businesses::BusinessData;
using Core::Businesses::PartialBusinessesLocationSetup;

TEST(PartialBusinessRows, RemoteRowsReplaceTheAuthoredRowOfTheirIdWhole) {
  PartialBusinessBuilding::RemoteData authored;
  authored.buildingPartsData = {{"A", 20, 45, 60, true}, {"B", 15, 30, 30, false}};
  struct Case {
    const char* remote;
    std::vector<BuildingPartData> expected;
  };
  const Case cases[] = {
      // Omitted fields take the row defaults (30 minutes a skip), an unknown id is ignored.
      {R"({"buildingPartsData":[{"uniqueID":"A","buildingTimeMinutes":90},{"uniqueID":"Z","buildingTimeMinutes":1}]})",
       {{"A", 0, 30, 90, false}, {"B", 15, 30, 30, false}}},
      {"", {{"A", 20, 45, 60, true}, {"B", 15, 30, 30, false}}},
      {"not json", {{"A", 20, 45, 60, true}, {"B", 15, 30, 30, false}}},
  };
  // The capture spans the whole loop, so the single line counted at the end is the total for all
  // three cases, not one per case.
  Engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    // Row A shows the whole-row rule: the remote row gives only 90 minutes, so the authored cost
    // of 20, the skip of 45 and the true flag are all lost and become 0, 30 and false. Row B has
    // no remote row and stays as it was.
    const auto merged = PartialBusinessBuilding::MergeRemote(authored, c.remote);
    ASSERT_EQ(merged.buildingPartsData.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      // Rows are compared by index, so the merge must also keep the authored order. The size
      // assertion above keeps the index in range.
      const auto& got = merged.buildingPartsData[i];
      const auto& want = c.expected[i];
      EXPECT_EQ(got.uniqueID, want.uniqueID);
      EXPECT_EQ(got.skipTimerCost, want.skipTimerCost);
      EXPECT_EQ(got.skipTimeInMinutes, want.skipTimeInMinutes);
      EXPECT_EQ(got.buildingTimeMinutes, want.buildingTimeMinutes);
      EXPECT_EQ(got.useRvForSkip, want.useRvForSkip);
    }
  }
  int lines = 0;
  for (const auto& e : log.entries())
    if (e.text == "ZooBuildingData is not a valid part table; the authored part rows are kept.") ++lines;
  EXPECT_EQ(lines, 1);
}

// A building of two parts of one minute each, no requirements.
class PartialBusinessTest : public BuildSystemFixture {
 protected:
  // Builds the object with its parts and rows before any Step. The id is also the store key, so a
  // test that wants saved progress writes it under that id first, and calling this again with the
  // same id stands for a later load.
  Ptr<PartialBusinessBuilding> MakeBuilding(const std::string& id) {
    auto go = GameObject::Create(id);
    go->SetTag(PartialBusinessBuilding::kTag);
    auto building = go->AddComponent<PartialBusinessBuilding>();
    building->uniqueID = id;
    for (const char* n : {"_1", "_2"}) {
      // The part and its row must carry the same id: "Z" gives the parts Z_1 and Z_2 and the rows
      // Z_1 and Z_2.
      auto part = MakePart(id + n);
      part->transform()->SetParent(go->transform(), false);
      building->buildingParts.push_back(part);
      building->remoteData.buildingPartsData.push_back(Row(id + n, 1));
    }
    building->showAfterBuild = {Child("Gate", *go)};
    // Hidden at first, so that finding it active later proves the building showed it.
    building->showAfterBuild[0]->SetActive(false);
    // The two events are counted apart: one for a business completed in play, the other for one
    // found already built.
    building->onComplete.Add([this](PartialBusinessBuilding*) { ++completes; });
    building->onCompleteImmediately.Add([this](PartialBusinessBuilding*) { ++immediates; });
    return building;
  }
  // Pays the part, waits out its minute and presses apply.
  void Build(BuildingPart& part) {
    // A failed ASSERT in here leaves only this helper; the calling test carries on.
    Pay(part);
    // The row's one minute with a second to spare.
    Advance(61.0);
    ASSERT_TRUE(part.IsTimerEnd());
    Advance(1.0);
    part.timerUI->applyButtonRaycastTrigger->OnTriggered.Invoke();
    Step();
  }
  int completes = 0, immediates = 0;
};

TEST_F(PartialBusinessTest, PartsAreOfferedOneByOneAndTheLastAppliedCompletesTheBusinessOnce) {
  auto building = MakeBuilding("Z");
  Step();
  auto& first = *building->buildingParts[0];
  auto& second = *building->buildingParts[1];
  EXPECT_TRUE(Active(first.spendArea.get()));
  EXPECT_FALSE(Active(second.spendArea.get()));
  Build(first);
  EXPECT_TRUE(Active(second.spendArea.get())) << "the next part is offered";
  EXPECT_EQ(completes, 0);
  Core::Shop::ShopController::IsShopEnabled = true;
  currency->SetValue(CurrencyType::Gem, 100);
  Pay(second);
  // Raised on the panel's event directly, so the skip button's animation plays no part. The second
  // argument is a continuation that does nothing.
  second.timerUI->OnSkipButtonPressed.Invoke(second.timerUI.get(), [](UICallback) {});
  ASSERT_TRUE(second.IsTimerEnd()) << "one skip of 30 minutes ends a minute's build";
  Advance(1.0);
  second.timerUI->applyButtonRaycastTrigger->OnTriggered.Invoke();
  Step();
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(building->IsCompleted());
  EXPECT_TRUE(building->showAfterBuild[0]->activeSelf());
  // Two timers shown, one skipped and two finished, counted over the whole building and saved
  // under its own id rather than per part.
  EXPECT_EQ(store->GetString("Z"),
            R"({"isBuildCompleted":true,"showedTimerAnalyticsNumID":2,"skippedTimerAnalyticsNumID":1,"finishedTimerAnalyticsNumID":2})");
  // Each kind of event has its own numbering: the skip belongs to the second part but is the first
  // skip, so its numID is 1 between a showed and a finished event that both carry 2.
  const std::vector<std::string> expected = {
      R"(business_timer_showed "numID": 1, "uniqueID": Z_1, "currentTileID": CT_SA_building_H1)",
      R"(business_timer_finished "numID": 1, "uniqueID": Z_1, "currentTileID": CT_SA_building_H1)",
      R"(business_timer_showed "numID": 2, "uniqueID": Z_2, "currentTileID": CT_SA_building_H1)",
      R"(business_timer_skipped "numID": 1, "uniqueID": Z_2, "currentTileID": CT_SA_building_H1)",
      R"(business_timer_finished "numID": 2, "uniqueID": Z_2, "currentTileID": CT_SA_building_H1)",
  };
  std::vector<std::string> timers;
  // Searching backwards from position 0 can match only at the start, so this keeps the timer
  // events and drops any others the fixture recorded.
  for (const auto& e : events)
    if (e.rfind("business_timer_", 0) == 0) timers.push_back(e);
  EXPECT_EQ(timers, expected);

  // Later loads find it built.
  GameObject::Destroy(building->gameObject());
  Step();
  auto again = MakeBuilding("Z");
  Step();
  // The counter still holds the one completion from before. The rebuilt business reports through
  // the immediate event instead, so listeners can tell the two apart.
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(immediates, 1);
  EXPECT_TRUE(again->showAfterBuild[0]->activeSelf());
}

TEST_F(PartialBusinessTest, APartInProgressResumesByItselfAndNoOtherPartIsOffered) {
  // Written before the building exists, so that the part finds it when it loads. It holds no end
  // time for the build.
  store->SetString("Z_1", R"({"isPurchased":true,"isBuildInProgress":true,"isBuildCompleted":false,"selectedStyle":2})");
  auto building = MakeBuilding("Z");
  Step();
  EXPECT_FALSE(Active(building->buildingParts[1]->spendArea.get()));
  EXPECT_TRUE(building->buildingParts[0]->IsTimerEnd()) << "a build without a saved end is over";
}

// The city with two zoo buildings and their businesses placed.
class PartialBusinessesLocationSetupTest : public PartialBusinessTest {
 protected:
  void SetUp() override {
    PartialBusinessTest::SetUp();
    service.globalData = globalData.get();
    service.allBusinessesData = &catalogue;
    Svc::Service::Register(&catalogue);
    Svc::Service::Register(&service);
    placement = GameObject::Create("CityBusinessPlacement")->AddComponent<Core::Businesses::CityBusinessPlacement>();
    Svc::Service::Register<Core::Businesses::CityBusinessPlacement>(placement.get());
    // Each row ties a location to its city slot and business id. The setup works with location
    // keys, while the bought list records ids.
    for (auto [key, slotKey, id] : {std::tuple{LocationKey::Z1_Zoo_Part_1, CityPlacementKey::Placement_Zoo_1, "CT_Z1_1"},
                                    std::tuple{LocationKey::Z1_Zoo_Part_2, CityPlacementKey::Placement_Zoo_2, "CT_Z1_2"}}) {
      auto data = std::make_unique<BusinessData>();
      data->uniqueID = id;
      data->locationKey = key;
      auto b = GameObject::Create(id)->AddComponent<BusinessBuilding>();
      // The building points at the data without owning it here. Moving the unique_ptr into the
      // owned list below leaves the object at the same address, so this pointer stays good.
      b->data = Ptr<BusinessData>(data.get());
      b->isPartialBusiness = true;
      b->onUnlocked.Add([this, id] { bought.push_back(id); });
      auto slot = GameObject::Create("Slot")->AddComponent<Core::Businesses::CityPlacement>();
      slot->SetBusiness(b.get());
      placement->cityPlacements[slotKey] = slot;
      owned.push_back(std::move(data));
    }
    setup = GameObject::Create("Setup")->AddComponent<PartialBusinessesLocationSetup>();
    // Newest first.
    setup->partialBusinessVerificationData = {{"Zoo2", LocationKey::Z1_Zoo_Part_2}, {"Zoo1", LocationKey::Z1_Zoo_Part_1}};
  }
  bool Owned(LocationKey key) { return globalData->saveData->purchasedBusinesses.Contains(key); }
  Core::Businesses::AllBusinessesData catalogue;
  Core::Businesses::BusinessesService service;
  Ptr<Core::Businesses::CityBusinessPlacement> placement;
  Ptr<PartialBusinessesLocationSetup> setup;
  std::vector<std::unique_ptr<BusinessData>> owned;
  std::vector<std::string> bought;
};

TEST_F(PartialBusinessesLocationSetupTest, ABuildingCompletedInPlayBuysItsBusinessOnceWithoutAnEntrance) {
  auto zoo1 = MakeBuilding("Zoo1");
  auto zoo2 = MakeBuilding("Zoo2");
  // Runs while neither building is finished, so nothing is bought yet and the later purchase must
  // come from the completion event.
  setup->ManualAwake();
  Step();
  EXPECT_TRUE(bought.empty());
  Build(*zoo1->buildingParts[0]);
  Build(*zoo1->buildingParts[1]);
  EXPECT_EQ(bought, std::vector<std::string>{"CT_Z1_1"});
  EXPECT_TRUE(Owned(LocationKey::Z1_Zoo_Part_1));
  EXPECT_FALSE(Owned(LocationKey::Z1_Zoo_Part_2));
  // A second completion event of the same building buys nothing more.
  zoo1->onComplete.Invoke(zoo1.get());
  EXPECT_EQ(bought.size(), 1u);
}

TEST_F(PartialBusinessesLocationSetupTest, ABuildingFinishedInAnEarlierRunBuysItsBusinessAtCityLoad) {
  // Zoo1 was finished in a run that closed before its business was bought.
  store->SetString("Zoo1", R"({"isBuildCompleted":true})");
  auto zoo1 = MakeBuilding("Zoo1");
  auto zoo2 = MakeBuilding("Zoo2");
  setup->ManualAwake();
  // Checked before any Step, so the purchase comes from ManualAwake itself. Zoo2 is listed first
  // but unfinished, and the walk goes past it to Zoo1.
  EXPECT_EQ(bought, std::vector<std::string>{"CT_Z1_1"}) << "bought at the city's awake";
  EXPECT_TRUE(zoo1->isLoaded);
  EXPECT_TRUE(zoo2->isLoaded);
  Step();
  EXPECT_EQ(bought.size(), 1u) << "its start's completion event buys nothing more";
}

TEST_F(PartialBusinessesLocationSetupTest, TheWalkStopsAtTheFirstEntryWhoseBusinessIsBought) {
  // Zoo2 leads the list, so owning its business ends the walk before Zoo1, even though the saved
  // state of Zoo1 says it is finished.
  globalData->saveData->purchasedBusinesses.Add(LocationKey::Z1_Zoo_Part_2);
  store->SetString("Zoo1", R"({"isBuildCompleted":true})");
  auto older = MakeBuilding("Zoo1");
  setup->ManualAwake();
  EXPECT_FALSE(older->isLoaded) << "never examined";
  EXPECT_TRUE(bought.empty());
}

TEST_F(PartialBusinessesLocationSetupTest, ACompletedBusinessBuysItsFollowerAtTheNextCityLoad) {
  setup->partialBusinessVerificationData.clear();
  // Each pair reads as completed business, then the one to buy. Only the truck is completed below,
  // so Part_2 is bought and Part_1, which waits on the coffee house, is not.
  setup->businessVerificationData = {{LocationKey::H1_HotDog_Truck, LocationKey::Z1_Zoo_Part_2},
                                     {LocationKey::C1_Coffee_House, LocationKey::Z1_Zoo_Part_1}};
  globalData->saveData->completedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  setup->ManualAwake();
  EXPECT_EQ(bought, std::vector<std::string>{"CT_Z1_2"});
  // A follower already bought is not bought again.
  setup->ManualAwake();
  EXPECT_EQ(bought.size(), 1u);
}

}  // namespace
}  // namespace BuildSystemTest
