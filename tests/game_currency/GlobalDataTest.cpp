#include <gtest/gtest.h>

#include "game/Infrastructure/Services/SLS/DataTransferVersionsHolder.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/SLS/Version.h"
#include "game/Infrastructure/Services/SLS/VersionSetterHelper.h"
#include "engine/core/Time.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

using namespace Infrastructure::Services;
using Infrastructure::Currencies::Currency;
using Infrastructure::Currencies::CurrencyType;

namespace {

std::string ListText(const std::string& key, const std::string& items) {
  return R"({"items":[)" + items + R"(],"uniqueID":")" + key + R"("})";
}

class GlobalDataTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    GlobalData::ResetStartupSwitches();
    Engine::Application::SetVersion("1.0.7");
  }
  void TearDown() override {
    GlobalData::ResetStartupSwitches();
    Engine::Application::SetVersion(Engine::Application::buildVersion());
    WorldTest::TearDown();
  }
  GlobalData::SaveData& Start() {
    data.OnServiceCreated();
    return *data.saveData;
  }
  GlobalData data;
};

TEST_F(GlobalDataTest, FirstRunHasDefaultsAndRecordsTheRunningVersion) {
  auto& d = Start();
  EXPECT_EQ(d.playerName.value(), "Guest");
  EXPECT_EQ(d.playerLevel.value(), 1);
  EXPECT_EQ(d.selectedPerson.value(), PersonType::Male);
  EXPECT_EQ(d.playerEquippedSkin.value(), "default_gd_skin");
  EXPECT_EQ(d.lastLocation.value(), LocationKey::None);
  EXPECT_EQ(d.playerIsland.value(), IslandTypes::Island_A);
  EXPECT_FLOAT_EQ(d.musicSettings.value(), 0.4f);
  EXPECT_FLOAT_EQ(d.soundsSettings.value(), 0.8f);
  EXPECT_EQ(d.qualitySettings.value(), 2);
  EXPECT_TRUE(d.autoQualitySettings.value());
  EXPECT_FALSE(d.vibrationSettings.value());
  EXPECT_FALSE(d.isPersonSelected.value());
  EXPECT_EQ(d.nextSpendAreaCost.value(), (Currency{CurrencyType::BlueMoney, 200}));
  EXPECT_EQ(d.currentSpendAreaId.value(), "CT_SA_building_H1");
  EXPECT_EQ(d.currentSpendAreaData.value(), AnalyticsLevelSaveData{});
  EXPECT_EQ(d.saveDataTable.size(), 26u);

  EXPECT_EQ(store->GetString("InstalledVersions"), ListText("InstalledVersions", R"("1.0.7")"));
  EXPECT_TRUE(log.Contains("App version 1.0.7 has been added to saved data."));
  // Nothing else is written by a first start.
  EXPECT_EQ(store->Entries().size(), 1u);
}

TEST_F(GlobalDataTest, ANewBuildIsRecordedBesideTheVersionsBeforeIt) {
  Engine::Application::SetVersion(Engine::Application::buildVersion());
  Start();
  EXPECT_EQ(store->GetString("InstalledVersions"), ListText("InstalledVersions", R"("1.0.3")"));
  // The next build reads the same save and adds itself; the old entry stays.
  Engine::Application::SetVersion("1.0.4");
  Start();
  EXPECT_EQ(store->GetString("InstalledVersions"), ListText("InstalledVersions", R"("1.0.3","1.0.4")"));
  EXPECT_TRUE(log.Contains("App version 1.0.4 has been added to saved data."));
}

TEST_F(GlobalDataTest, EntriesLoadFromTheirKeysAndSaveInStoredForm) {
  store->SetString("PlayerLevel", R"({"currentValue":7,"uniqueID":"PlayerLevel"})");
  store->SetString("CompletedBusinesses", ListText("CompletedBusinesses", "5,10"));
  store->SetString("NextSpendAreaCost", R"({"currentValue":{"type":50,"value":999},"uniqueID":"NextSpendAreaCost"})");
  auto& d = Start();
  EXPECT_EQ(d.playerLevel.value(), 7);
  EXPECT_EQ(*d.completedBusinesses.items, (std::vector{LocationKey::H1_HotDog_Truck, LocationKey::C1_Coffee_House}));
  EXPECT_EQ(d.nextSpendAreaCost.value(), (Currency{CurrencyType::Gem, 999}));

  d.playerSpawnpoint.SetValue({1.0f, 2.0f, 3.0f});
  EXPECT_EQ(store->GetString("PlayerSpawnpoint"),
            R"({"currentValue":{"x":1.0,"y":2.0,"z":3.0},"uniqueID":"PlayerSpawnpoint"})");
  d.currentSpendAreaData.SetValue({3, "CT_SA_1"});
  EXPECT_EQ(store->GetString("AnalyticsLevelSaveData"),
            R"({"currentValue":{"curLevel":3,"context":"CT_SA_1"},"uniqueID":"AnalyticsLevelSaveData"})");
}

TEST_F(GlobalDataTest, FrozenBusinessTableIsNeverLoaded) {
  store->SetString("RemoteBusinessFreeze", R"({"currentValue":"tampered","uniqueID":"RemoteBusinessFreeze"})");
  auto& d = Start();
  const std::string& freeze = d.remoteBusinessFreeze.value();
  EXPECT_EQ(freeze.rfind(R"({"businessesRemote":[{"businessUniqueID":"CT_building_H1","cityPlacementKey":1,)"
                         R"("requiredStars":0},{"businessUniqueID":"CT_building_C1")",
                         0),
            0u);
  EXPECT_NE(freeze.find(R"({"businessUniqueID":"CT_building_CF","cityPlacementKey":9,"requiredStars":373}]})"),
            std::string::npos);
  auto table = Engine::Json::Parse(freeze);
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)["businessesRemote"].size(), 9u);
}

// A saved setting no value of its kind can be (a volume of NaN, a location no key names, a level
// below 1, a position off the axes) gives way to a usable one, with a line naming the key and the
// value.
TEST_F(GlobalDataTest, UnusableSavedValuesAreReplacedWithALineNamingTheirKey) {
  const struct {
    const char* key;
    const char* stored;  // currentValue
    const char* line;
    const char* storedAfter;
  } cases[] = {
      {"MusicSettings", R"("NaN")", R"(Saved "MusicSettings" holds NaN, which is no volume from 0 to 1; 0.4 is used.)",
       "0.4"},
      {"MusicSettings", "1e30", R"(Saved "MusicSettings" holds 1E+30, which is no volume from 0 to 1; 1 is used.)",
       "1.0"},
      {"SoundsSettings", "-0.5", R"(Saved "SoundsSettings" holds -0.5, which is no volume from 0 to 1; 0 is used.)",
       "0.0"},
      {"LastLocation", "999", R"(Saved "LastLocation" holds 999, which is no location; None is used.)", "0"},
      {"LastLocation", "-1", R"(Saved "LastLocation" holds -1, which is no location; None is used.)", "0"},
      {"PlayerSpawnpoint", R"({"x":"NaN","y":0,"z":3})",
       R"(Saved "PlayerSpawnpoint" holds (NaN, 0, 3), which is no position; (0, 0, 0) is used.)",
       R"({"x":0.0,"y":0.0,"z":0.0})"},
      {"PlayerLevel", "0", R"(Saved "PlayerLevel": currentValue 0 is out of range (1 to 2147483647); 1 is used.)", "1"},
      {"PlayerLevel", "-2147483648",
       R"(Saved "PlayerLevel": currentValue -2147483648 is out of range (1 to 2147483647); 1 is used.)", "1"},
  };
  for (const auto& c : cases) {
    store->DeleteAll();
    log.Clear();
    store->SetString(c.key, std::string(R"({"currentValue":)") + c.stored + R"(,"uniqueID":")" + c.key + R"("})");
    GlobalData fresh;
    fresh.OnServiceCreated();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.line)) << c.key << " " << c.stored;
    EXPECT_EQ(store->GetString(c.key),
              std::string(R"({"currentValue":)") + c.storedAfter + R"(,"uniqueID":")" + c.key + R"("})")
        << c.key << " " << c.stored;
  }
  // Values in range pass without a line.
  store->DeleteAll();
  log.Clear();
  store->SetString("MusicSettings", R"({"currentValue":1.0,"uniqueID":"MusicSettings"})");
  store->SetString("LastLocation", R"({"currentValue":5,"uniqueID":"LastLocation"})");
  store->SetString("PlayerLevel", R"({"currentValue":2147483647,"uniqueID":"PlayerLevel"})");
  Start();
  EXPECT_FALSE(log.Contains("Saved \""));
  EXPECT_EQ(data.saveData->playerLevel.value(), 2147483647);
}

struct TransferCase {
  const char* name;
  std::string installed;  // the items of the stored list
  bool wiped;
  std::string storedAfter;  // the items after start
};

class VersionTransferTest : public GlobalDataTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(VersionTransferTest, WipesOnlyBelowTheOldestKeptVersion) {
  const auto& c = GetParam();
  store->SetString("InstalledVersions", ListText("InstalledVersions", c.installed));
  store->SetString("PlayerLevel", R"({"currentValue":9,"uniqueID":"PlayerLevel"})");
  store->SetString("currency_data", R"({"resources":[]})");
  store->SetString("sdk_own_key", "x");
  auto& d = Start();
  EXPECT_EQ(d.playerLevel.value(), c.wiped ? 1 : 9);
  EXPECT_EQ(store->HasKey("currency_data"), !c.wiped);
  EXPECT_EQ(store->HasKey("sdk_own_key"), !c.wiped);
  EXPECT_EQ(store->GetString("InstalledVersions"), ListText("InstalledVersions", c.storedAfter));
  EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "older than 1.0.3, whose saves are kept; all saved data is wiped"),
            c.wiped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionTransferTest,
    ::testing::Values(TransferCase{"Older", R"("1.0.2")", true, R"("1.0.2","1.0.7")"},
                      TransferCase{"OnlyLastCounts", R"("1.0.2","1.0.5")", false, R"("1.0.2","1.0.5","1.0.7")"},
                      TransferCase{"Oldest kept", R"("1.0.3")", false, R"("1.0.3","1.0.7")"},
                      TransferCase{"AlreadyRecorded", R"("1.0.7")", false, R"("1.0.7")"},
                      TransferCase{"TwoPartsOlder", R"("1.0")", true, R"("1.0","1.0.7")"},
                      // Tampered entries keep the save rather than wiping it.
                      TransferCase{"NotANumber", R"("abc")", false, R"("abc","1.0.7")"},
                      TransferCase{"PartlyNumber", R"("1.x.2")", false, R"("1.x.2","1.0.7")"},
                      TransferCase{"Empty", R"("")", false, R"("","1.0.7")"},
                      TransferCase{"Negative", R"("-1.0.0")", false, R"("-1.0.0","1.0.7")"},
                      TransferCase{"TooLarge", R"("1.0.99999999999")", false, R"("1.0.99999999999","1.0.7")"},
                      TransferCase{"NumberInsteadOfText", "102", false, R"("","1.0.7")"}),
    [](const auto& info) {
      std::string n = info.param.name;
      std::erase(n, ' ');
      return n;
    });

TEST_F(GlobalDataTest, TamperedVersionIsLoggedNotFatal) {
  store->SetString("InstalledVersions", ListText("InstalledVersions", R"("1.0.x")"));
  Start();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not a version number"));
}

TEST_F(GlobalDataTest, CorruptStoredTextGivesDefaultsAndALogLine) {
  store->SetString("InstalledVersions", "{not json");
  store->SetString("MusicSettings", "[[[");
  auto& d = Start();
  EXPECT_FLOAT_EQ(d.musicSettings.value(), 0.4f);
  EXPECT_EQ(store->GetString("InstalledVersions"), ListText("InstalledVersions", R"("1.0.7")"));
  EXPECT_GE(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 2u);
}

TEST_F(GlobalDataTest, DefaultHeroMarksTheHeroChosen) {
  GlobalData::defaultHeroEditor = PersonType::Female;
  auto& d = Start();
  EXPECT_TRUE(d.isPersonSelected.value());
  EXPECT_EQ(d.selectedPerson.value(), PersonType::Female);
  EXPECT_EQ(store->GetString("SelectedHero"), R"({"currentValue":2,"uniqueID":"SelectedHero"})");
}

struct RepairCase {
  const char* name;
  std::string cost;       // stored currentValue of NextSpendAreaCost, or empty for none
  std::string completed;  // items of CompletedBusinesses
  Currency expected;
};

class SpendAreaRepairTest : public GlobalDataTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(SpendAreaRepairTest, DefaultCostFollowsTheLastCompletedBusiness) {
  const auto& c = GetParam();
  if (!c.cost.empty()) {
    store->SetString("NextSpendAreaCost", R"({"currentValue":)" + c.cost + R"(,"uniqueID":"NextSpendAreaCost"})");
  }
  store->SetString("CompletedBusinesses", ListText("CompletedBusinesses", c.completed));
  EXPECT_EQ(Start().nextSpendAreaCost.value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpendAreaRepairTest,
    ::testing::Values(RepairCase{"GasStation", "", "5,15", {CurrencyType::BlueMoney, 4800}},
                      RepairCase{"PostOffice", "", "35", {CurrencyType::BlueMoney, 35000000}},
                      RepairCase{"NoneCompleted", "", "", {CurrencyType::BlueMoney, 200}},
                      RepairCase{"OutsideTable", "", "15,40", {CurrencyType::BlueMoney, 200}},
                      RepairCase{"OnlyLastCounts", "", "15,5", {CurrencyType::BlueMoney, 200}},
                      RepairCase{"OtherCurrency", R"({"type":50,"value":200})", "10", {CurrencyType::BlueMoney, 600}},
                      RepairCase{"NotDefault", R"({"type":1,"value":300})", "15", {CurrencyType::BlueMoney, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

struct VersionCase {
  const char* text;
  int major, minor, patch;
};

TEST(VersionTest, ParsesDottedTexts) {
  for (const auto& c : {VersionCase{"1.0", 1, 0, 0}, VersionCase{"2", 2, 0, 0}, VersionCase{"1.0.3.7", 1, 0, 3},
                        VersionCase{"3.12.40", 3, 12, 40}, VersionCase{"", 1, 0, 0}}) {
    Version v(c.text);
    EXPECT_EQ(std::tie(v.Major, v.Minor, v.Patch), std::tie(c.major, c.minor, c.patch)) << c.text;
  }
  EXPECT_EQ(Version::Compare(Version("1.0.3.7"), DataTransferVersionsHolder::MinVersion()), 0);
  EXPECT_EQ(Version::Compare(Version("1.0.2"), Version("1.0.3")), -1);
  EXPECT_EQ(Version::Compare(Version("1.1"), Version("1.0.9")), 1);
  EXPECT_TRUE(Version("0.9.9") < Version());
  EXPECT_TRUE(Version("2") > Version("1.99.99"));
  EXPECT_EQ(VersionSetterHelper::GetVersionNumber({4, 5}, 2, -1), -1);
  EXPECT_EQ(VersionSetterHelper::GetVersionNumber({}, 0, 7), 7);
}

TEST_F(GlobalDataTest, UserExperienceFlagsTakeTheRemoteSection) {
  UserExperienceData ux;
  ux.remoteData.defaultSelectedVisualStyle = 3;  // authored
  Orvanta::remoteConfig().UserExperienceData = R"({"isNotEnoughMoneyWarningEnabled":true,"moneyOffersUpdateIntervalInSeconds":60})";
  EXPECT_FLOAT_EQ(UserExperienceData::moneyOffersUpdateIntervalInSeconds(), 420.0f);  // before creation
  ux.OnServiceCreated();
  EXPECT_TRUE(UserExperienceData::isNotEnoughMoneyWarningEnabled());
  EXPECT_FLOAT_EQ(UserExperienceData::moneyOffersUpdateIntervalInSeconds(), 60.0f);
  EXPECT_EQ(UserExperienceData::defaultSelectedVisualStyle(), 3);

  UserExperienceData authoredOnly;
  authoredOnly.isOverwriteByRemote = false;
  authoredOnly.OnServiceCreated();
  EXPECT_FALSE(UserExperienceData::isNotEnoughMoneyWarningEnabled());

  UserExperienceData broken;
  Orvanta::remoteConfig().UserExperienceData = "{oops";
  broken.OnServiceCreated();
  EXPECT_EQ(UserExperienceData::defaultSelectedVisualStyle(), 1);
  EXPECT_GE(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 1u);
}

}  // namespace
