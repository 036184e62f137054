#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Core/Requirements/CompleteBusinessRequirement.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/Requirements/CurrencyRequirement_SkipRv.h"
#include "game/Core/Requirements/InternetRequirement.h"
#include "game/Core/Requirements/LevelRequirement.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

using namespace Core::Requirements;
using Infrastructure::Currencies::CurrencyDataStore;
using Infrastructure::Currencies::CurrencyType;

namespace {

class RequirementsTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    locator->Register(&currency);
    player = Engine::GameObject::Create("Player");
    levels = player->AddComponent<Core::Stars::PlayerLevelController>();
    levelTable.levelsData = {{1, 9, 0, ""}, {2, 20, 9, ""}, {7, 60, 20, ""}};
  }
  void TearDown() override {
    locator.reset();
    WorldTest::TearDown();
  }
  // Counts the met reports of a plain requirement.
  int Watch(RequirementBase& r) {
    r.OnRequirementMet().Add([this](RequirementBase*) { ++metCount; });
    return 0;
  }
  void LevelUpTo(int progress) {
    levels->saveData.progress = progress;
    levels->OnLevelChanged.Invoke(2);
  }

  Infrastructure::Services::GlobalData globalData;
  CurrencyDataStore currency;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Engine::Ptr<Engine::GameObject> player;
  Engine::Ptr<Core::Stars::PlayerLevelController> levels;
  Core::Stars::LevelUpData levelTable;
  int metCount = 0;
};

TEST_F(RequirementsTest, LevelRequirementIsMetByTheLevelChangeThatReachesIt) {
  LevelRequirement r;
  r.requiredStars = 48;
  r.levelController = levels;
  Watch(r);
  levels->saveData.progress = 47;
  EXPECT_FALSE(r.IsRequirementMet());
  LevelUpTo(47);
  EXPECT_EQ(metCount, 0);
  LevelUpTo(48);
  EXPECT_EQ(metCount, 1);
  LevelUpTo(60);
  EXPECT_EQ(metCount, 1);
  EXPECT_TRUE(r.IsRequirementMet());
  EXPECT_EQ(levels->OnLevelChanged.Count(), 0u);
}

TEST_F(RequirementsTest, EachUnmetCheckAddsAWatch) {
  LevelRequirement level;
  level.requiredStars = 10;
  level.levelController = levels;
  CompleteBusinessRequirement business;
  business.locationKey = LocationKey::GS_Gas_Station;
  Watch(level);
  Watch(business);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(level.IsRequirementMet());
    EXPECT_FALSE(business.IsRequirementMet());
  }
  LevelUpTo(10);
  globalData.saveData->completedBusinesses.Add(LocationKey::GS_Gas_Station);
  EXPECT_EQ(metCount, 4);
}

TEST_F(RequirementsTest, LevelDescriptionNamesTheLevelHoldingTheStars) {
  LevelRequirement r;
  r.levelUpData = &levelTable;
  struct Case {
    int stars;
    const char* text;
  };
  for (auto c : {Case{48, "REACH\nLEVEL 7"}, Case{0, "REACH\nLEVEL 1"}, Case{9, "REACH\nLEVEL 2"}}) {
    r.requiredStars = c.stars;
    EXPECT_EQ(r.Description(), c.text);
  }
  r.descriptionFormat = "Level {0}!";
  r.requiredStars = 500;  // beyond the table: logged, last level shown
  EXPECT_EQ(r.Description(), "Level 7!");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "beyond the level table"));
}

TEST_F(RequirementsTest, CompleteBusinessRequirementWatchesTheCompletedList) {
  auto& completed = globalData.saveData->completedBusinesses;
  completed.Add(LocationKey::H1_HotDog_Truck);
  CompleteBusinessRequirement done;
  done.locationKey = LocationKey::H1_HotDog_Truck;
  done.description = "Complete the truck";
  EXPECT_TRUE(done.IsRequirementMet());
  EXPECT_EQ(completed.OnCollectionChanged.Count(), 0u);
  EXPECT_EQ(done.Description(), "Complete the truck");

  CompleteBusinessRequirement next;
  next.locationKey = LocationKey::C1_Coffee_House;
  Watch(next);
  EXPECT_FALSE(next.IsRequirementMet());
  completed.Add(LocationKey::GS_Gas_Station);
  EXPECT_EQ(metCount, 0);
  completed.Add(LocationKey::C1_Coffee_House);
  EXPECT_EQ(metCount, 1);
  EXPECT_EQ(completed.OnCollectionChanged.Count(), 0u);
}

TEST_F(RequirementsTest, DestroyedPlainRequirementsLeaveNoWatch) {
  {
    CompleteBusinessRequirement business;
    business.locationKey = LocationKey::CF_Clothing_Factory;
    EXPECT_FALSE(business.IsRequirementMet());
    LevelRequirement level;
    level.requiredStars = 99;
    level.levelController = levels;
    EXPECT_FALSE(level.IsRequirementMet());
  }
  EXPECT_EQ(globalData.saveData->completedBusinesses.OnCollectionChanged.Count(), 0u);
  EXPECT_EQ(levels->OnLevelChanged.Count(), 0u);
  globalData.saveData->completedBusinesses.Add(LocationKey::CF_Clothing_Factory);
  LevelUpTo(99);
}

TEST_F(RequirementsTest, CurrencyRequirementReportsOnlyFlipsOfItsCurrency) {
  auto r = player->AddComponent<CurrencyRequirement>();
  std::vector<RequirementStatus> updates;
  r->OnRequirementUpdated().Add([&](UpdatableRequirement* who, RequirementStatus s) {
    EXPECT_EQ(who, r.get());
    updates.push_back(s);
  });
  r->requiredCurrency = {CurrencyType::Gem, 0};
  EXPECT_TRUE(r->IsRequirementMet());  // even without a gem entry

  r->requiredCurrency = {CurrencyType::BlueMoney, 500};
  r->StartUpdateRequirement();
  EXPECT_EQ(r->currentStatus, RequirementStatus::Failed);
  currency.Add(CurrencyType::BlueMoney, 100, "test");  // 300: still failed
  currency.Add(CurrencyType::Gem, 1000, "test");       // another currency
  EXPECT_TRUE(updates.empty());
  currency.Add(CurrencyType::BlueMoney, 200, "test");  // 500
  currency.Add(CurrencyType::BlueMoney, 1, "test");
  currency.Remove(CurrencyType::BlueMoney, 2, "test");  // 499
  EXPECT_EQ(updates, (std::vector{RequirementStatus::Success, RequirementStatus::Failed}));
  EXPECT_EQ(r->GetRequirementStatus(), RequirementStatus::Failed);

  r->StopUpdateRequirement();
  currency.Add(CurrencyType::BlueMoney, 1000, "test");
  EXPECT_EQ(updates.size(), 2u);
  EXPECT_EQ(metCount, 0);
}

TEST_F(RequirementsTest, SkipVideoRequirementUsesTheSkipPrice) {
  auto r = player->AddComponent<CurrencyRequirement_SkipRv>();
  r->StartUpdateRequirement();
  EXPECT_EQ(r->requiredCurrency, (Infrastructure::Currencies::Currency{CurrencyType::Gem, 15}));
  EXPECT_FALSE(r->IsRequirementMet());
  std::vector<RequirementStatus> updates;
  r->OnRequirementUpdated().Add([&](UpdatableRequirement*, RequirementStatus s) { updates.push_back(s); });
  currency.Add(CurrencyType::Gem, 15, "test");
  EXPECT_EQ(updates, std::vector{RequirementStatus::Success});
}

TEST_F(RequirementsTest, DestroyedCurrencyRequirementIsNotCalled) {
  auto r = player->AddComponent<CurrencyRequirement>();
  r->requiredCurrency = {CurrencyType::BlueMoney, 1};
  r->StartUpdateRequirement();
  Engine::Object::Destroy(r.get());
  Step();
  currency.Add(CurrencyType::BlueMoney, 5, "test");
  EXPECT_EQ(currency.OnCurrencyValueChanged.Count(), 0u);
}

TEST_F(RequirementsTest, InternetRequirementIsNeverMet) {
  auto r = player->AddComponent<InternetRequirement>();
  r->StartUpdateRequirement();
  EXPECT_FALSE(r->IsRequirementMet());
  EXPECT_EQ(r->GetRequirementStatus(), RequirementStatus::Failed);
}

}  // namespace
