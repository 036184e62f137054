/*
 * Checks SceneLoader from request to finished location: choosing the scene, asking for its
 * download size, loading it beside the boot scene and replacing the previous location. The fixture
 * records the start and end events, and the tests advance time until an end arrives. Failures and
 * delays are set on the asset system beforehand, and their effects are read from the loading
 * screen, the reported events and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "StartupFixture.h"
#include "game/Infrastructure/Services/Service.h"

namespace StartupTest {
namespace {

class SceneLoaderTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // Events reach the native plugin only once the SDK is up.
    OrvantaSpace::OrvantaManager::initialized = true;
    RegisterSceneServices();
    loader.OnLocationLoadStart.Add([this](LocationKey k) { starts.push_back(k); });
    loader.OnLocationLoadEnd.Add([this](LocationKey k) { ends.push_back(k); });
  }
  // Waits for one more end event than before the call, so it also works for later loads in the
  // same test. It returns false if none comes within the time limit.
  bool LoadAndWait(LocationKey key, bool withScreen = true, double maxSeconds = 5.0) {
    size_t before = ends.size();
    loader.LoadLocation(key, withScreen);
    return RunUntil([&] { return ends.size() > before; }, maxSeconds);
  }
  std::vector<LocationKey> starts, ends;
};

TEST_F(SceneLoaderTest, LoadsBesideTheBootSceneAndUnloadsThePreviousLocationFirst) {
  // This object lives in the boot scene, so finding it after two loads shows that locations are
  // added beside that scene and do not replace it.
  Engine::GameObject::Create("BootRoot");
  Engine::Scene boot = Engine::SceneManager::GetActiveScene();
  ASSERT_TRUE(LoadAndWait(LocationKey::CT_City));
  EXPECT_EQ(loader.loadedLocation, LocationKey::CT_City);
  EXPECT_TRUE(world->Find("TestCityRoot"));
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "TestCity");

  int unloads = 0;
  // Subscribed after the first load, so it counts just the unloads caused by the move to the
  // second location.
  world->sceneUnloaded.Add([&](Engine::Scene s) {
    if (s.name() == "TestCity") ++unloads;
  });
  ASSERT_TRUE(LoadAndWait(LocationKey::H1_HotDog_Truck));
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(world->Find("TestCityRoot"));
  EXPECT_TRUE(world->Find("TestTruckRoot"));
  EXPECT_TRUE(world->Find("BootRoot"));
  EXPECT_TRUE(boot.isLoaded());
  EXPECT_EQ(starts, (std::vector<LocationKey>{LocationKey::CT_City, LocationKey::H1_HotDog_Truck}));
  EXPECT_EQ(ends, starts);
  EXPECT_GE(assets().collectionRequests(), 1);
}

TEST_F(SceneLoaderTest, TheFirstLoadTimeIsLoggedAndReportedOncePerRun) {
  ASSERT_TRUE(LoadAndWait(LocationKey::CT_City));
  ASSERT_TRUE(LoadAndWait(LocationKey::H1_HotDog_Truck));
  int lines = 0;
  // The measured seconds vary from run to run, so the entry is recognised by its fixed beginning
  // and end.
  for (const auto& e : log.entries())
    if (e.text.rfind("<color=grey>Log first load time: ", 0) == 0 && e.text.find(" seconds.</color>") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(EventCount("game_start"), 1);
  EXPECT_FALSE(loader.isFirstLoad);
}

TEST_F(SceneLoaderTest, AnUnknownKeyLoadsTheDefaultSceneUnderTheRequestedKey) {
  // With nothing loaded yet, a key without a row falls back to the default scene, but the loader
  // and both events keep the requested key.
  ASSERT_TRUE(LoadAndWait(LocationKey::GS_Gas_Station));
  EXPECT_TRUE(world->Find("TestCityRoot"));
  EXPECT_EQ(loader.loadedLocation, LocationKey::GS_Gas_Station);
  EXPECT_EQ(starts, std::vector<LocationKey>{LocationKey::GS_Gas_Station});
  EXPECT_EQ(ends, std::vector<LocationKey>{LocationKey::GS_Gas_Station});
}

TEST_F(SceneLoaderTest, WithALocationLoadedAnUnlistedLocationLoadsNothingAndLogsIt) {
  ASSERT_TRUE(LoadAndWait(LocationKey::CT_City));
  int unloads = 0;
  world->sceneUnloaded.Add([&](Engine::Scene) { ++unloads; });
  loader.LoadLocation(LocationKey::Z1_Zoo_Part_1, true);
  // Twelve seconds is longer than the ten-second retry interval, so a request wrongly treated as a
  // failed download would show up as an event by now.
  Advance(12.0);
  EXPECT_EQ(unloads, 0);
  EXPECT_TRUE(world->Find("TestCityRoot"));
  EXPECT_EQ(loader.loadedLocation, LocationKey::CT_City);
  EXPECT_EQ(starts, std::vector<LocationKey>{LocationKey::CT_City});
  EXPECT_EQ(EventCount("bundle_load_fail_"), 0);
  EXPECT_FALSE(screen->IsShown());
  int lines = 0;
  for (const auto& e : log.entries())
    if (e.text == "SceneLoader: the scenes data lists no location Z1_Zoo_Part_1; nothing is loaded.") ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(SceneLoaderTest, AFailedSizeQueryShowsTheErrorReportsAndRetriesEveryTenSecondsUntilItWorks) {
  // Two failing queries mean attempts near 0 and 10 s report an error and the one near 20 s
  // succeeds.
  assets().FailDownloadSizeQueries("TestCity", 2);
  loader.LoadLocation(LocationKey::CT_City, true);
  Step(2);
  EXPECT_EQ(screen->downloadText->text(), "Error: No internet!");
  ASSERT_EQ(EventCount("bundle_load_fail_"), 1);
  EXPECT_EQ(events.back().context, "\"bundle_name\": TestCity");
  // This stops just short of the ten-second retry, and the next 0.4 s passes it, which pins the
  // interval down from both sides.
  Advance(9.8);
  EXPECT_EQ(EventCount("bundle_load_fail_"), 1);
  Advance(0.4);
  EXPECT_EQ(EventCount("bundle_load_fail_"), 2);
  EXPECT_TRUE(ends.empty());
  EXPECT_TRUE(screen->IsShown());
  ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }, 11.0));
  EXPECT_GT(world->time().time, 20.0);
  EXPECT_EQ(EventCount("bundle_load_fail_"), 2);
}

TEST_F(SceneLoaderTest, AFailedLoadRetriesTheLoadWithoutAskingTheSizeAgain) {
  // One load fails after its size query has succeeded. The retry comes about ten seconds later,
  // within the 12 s allowed below.
  assets().FailLoads("TestCity", 1);
  loader.LoadLocation(LocationKey::CT_City, true);
  ASSERT_TRUE(RunUntil([&] { return EventCount("bundle_load_fail_") == 1; }, 2.0));
  EXPECT_EQ(screen->downloadText->text(), "Error: No internet!");
  // Asking the size again now would fail and report a second time.
  assets().FailDownloadSizeQueries("TestCity", 1);
  ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }, 12.0));
  EXPECT_EQ(EventCount("bundle_load_fail_"), 1);
  EXPECT_TRUE(world->Find("TestCityRoot"));
}

TEST_F(SceneLoaderTest, ProgressShowsTheBytesOnlyForContentThatMustBeDownloaded) {
  Engine::Assets::AssetInfo big;
  big.downloadSize = 2000;
  Engine::Assets::AssetRegistry::RegisterScene("TestTruck", big);
  // The one-second delays keep both loads unfinished at 0.5 s, when the bar and text are read. The
  // truck scene has 2000 bytes to download, while the city shows no sizes.
  assets().SetLoadDelay("TestTruck", 1.0);
  assets().SetLoadDelay("TestCity", 1.0);

  loader.LoadLocation(LocationKey::CT_City, true);
  Advance(0.5);
  EXPECT_EQ(screen->downloadText->text(), "");
  EXPECT_GT(screen->slider->value(), 0.15f);
  EXPECT_LT(screen->slider->value(), 1.0f);
  ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }, 3.0));

  loader.LoadLocation(LocationKey::H1_HotDog_Truck, true);
  Advance(0.5);
  const std::string text = screen->downloadText->text();
  ASSERT_GE(text.size(), 6u);
  // The downloaded part before the slash depends on the moment of reading, so just the last six
  // characters, the total, are compared.
  EXPECT_EQ(text.substr(text.size() - 6), "/2.0kb") << text;
}

TEST_F(SceneLoaderTest, ALoadWithoutTheLoadingScreenStillEndsWithItsHide) {
  int hidden = 0;
  screen->OnComplete.Add([&] { ++hidden; });
  ASSERT_TRUE(LoadAndWait(LocationKey::CT_City, false));
  EXPECT_EQ(screen->locationNameText->text(), "");
  // Hiding takes 0.5 s of waiting and 0.5 s of fading, so 1.1 s is enough for one completion even
  // though the screen was not requested.
  Advance(1.1);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(screen->content->blocksRaycasts());
}

TEST_F(SceneLoaderTest, TheLoadingScreenShowsTheLocationBeingLoaded) {
  loader.LoadLocation(LocationKey::H1_HotDog_Truck, true);
  // The name is already set when LoadLocation returns; no time has been advanced here.
  EXPECT_EQ(screen->locationNameText->text(), "Hot dogs");
  EXPECT_EQ(screen->loadingTextShadow->text(), "Hot dogs");
  EXPECT_TRUE(screen->IsShown());
}

// A location component that registers itself as a service, as the location's own managers do.
struct LocationManager : Engine::Behaviour, Svc::IService {
  // Registers the component itself, which belongs to the scene and is destroyed with it. The
  // locator must then treat the entry as absent, not return the dead object.
  void Awake() override { Svc::ServiceLocator::Instance()->Register(this); }
  void OnServiceCreated() override {}
};

TEST_F(SceneLoaderTest, AServiceOfAnUnloadedLocationReadsAsMissing) {
  Engine::SceneManager::Register("TestManagedPlace", [](Engine::Scene) {
    Engine::GameObject::Create("Manager")->AddComponent<LocationManager>();
  });
  scenes.data.push_back(Row(LocationKey::C1_Coffee_House, "TestManagedPlace", "Cafe"));
  // Called again after adding the row, because the table prepares its lookup by key there.
  scenes.OnServiceCreated();
  ASSERT_TRUE(LoadAndWait(LocationKey::C1_Coffee_House));
  EXPECT_TRUE(Svc::Service::Has<LocationManager>());
  ASSERT_TRUE(LoadAndWait(LocationKey::CT_City));
  EXPECT_FALSE(Svc::Service::Has<LocationManager>());
  // Has answers false for the destroyed service, whereas Get throws, so code that can do without
  // the service should ask Has first.
  EXPECT_THROW(Svc::Service::Get<LocationManager>(), Engine::NullReferenceException);
}

TEST(AllScenesDataTest, AKeyWithoutARowGivesTheDefaultLocationsRow) {
  Infrastructure::Services::AllScenesData table;
  table.defaultLocation = LocationKey::H1_HotDog_Truck;
  table.data = {Row(LocationKey::CT_City, "A", "a"), Row(LocationKey::H1_HotDog_Truck, "B", "b")};
  table.OnServiceCreated();
  EXPECT_EQ(table.GetLocationData(LocationKey::CT_City).sceneBuildName, "A");
  EXPECT_EQ(table.GetLocationData(LocationKey::JS_JewerlyStore).sceneBuildName, "B");
  // The fallback returns the default location's own row, so its locationKey is the default's and
  // not the key that was asked for.
  EXPECT_EQ(table.GetLocationData(LocationKey::None).locationKey, LocationKey::H1_HotDog_Truck);
}

}  // namespace
}  // namespace StartupTest
