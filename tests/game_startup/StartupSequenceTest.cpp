/*
 * Boots a small game from a registered scene and checks the order of startup: boot services, awake
 * pass, wait for the SDK, main services, start pass, game loop, location load. BuildBoot wires the
 * scene by hand to services the fixture owns, while probes in the scene and in both service queues
 * write their steps to one list through g_steps. What the boot should find on its way, such as SDK
 * flags, reachability or remote config, has to be set before Boot is called. CatalogTest reuses
 * the same boot with a catalog path configured and looks at which resource locators remain.
 */
#include <gtest/gtest.h>

// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoadingState.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "sdk/OrvantaManager.h"

namespace StartupTest {
namespace {

using namespace Infrastructure;
using Infrastructure::GameStates::GameLoadingState;
using Infrastructure::GameStates::GameLoopState;

// A global, because the probes are created without a reference to the fixture. It is null outside
// a running test, and Note then drops the step.
std::vector<std::string>* g_steps = nullptr;
void Note(const std::string& step) {
  if (g_steps) g_steps->push_back(step);
}

// One object reports both manual passes, so their place relative to the service registrations can
// be read from the step list.
struct Recorder : Engine::Behaviour, IManualAwakeOwner, IManualStartOwner {
  void ManualAwake() override { Note("awake pass"); }
  void ManualStart() override { Note("start pass"); }
};

// Notes its label when the locator has created it, which shows in the step list that the queue
// holding it has been run.
struct MarkerService : Engine::DataAsset, Svc::IService {
  std::string label;
  void OnServiceCreated() override { Note("registered " + label); }
};

class StartupSequenceTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    g_steps = &steps;
    // The hero refers to its stats by address, so the data asset registered below is needed as
    // well for the player to be complete.
    Engine::Assets::AssetRegistry::RegisterTemplate("T/Player", [](Engine::GameObject& root) {
      root.AddComponent<Core::Characters::Player::Hero>()->playerStatsReference = Engine::Assets::AssetReference("T/Stats");
    });
    Engine::Assets::AssetRegistry::RegisterDataAsset<Engine::DataAsset>("T/Stats");
    Engine::Template::Register("T/CameraTarget",
                               [](Engine::GameObject& root) { root.AddComponent<Core::Interactions::CameraTarget>(); });
    factory.playerTemplate = Engine::Assets::AssetReferenceT<Engine::Template>("T/Player");
    factory.cameraTargetTemplate = Engine::Template::Find("T/CameraTarget");
    bootMarker.label = "last boot service";
    mainMarker.label = "last main service";
    // The part points at a service that is a fixture member, so the service lives as long as the
    // fixture and not as long as the queue.
    auto direct = [](Svc::IService& s) {
      auto part = std::make_shared<Svc::ServiceLocator::InitQueuePart>();
      part->service = Engine::Ptr<Svc::IService>(&s);
      return part;
    };
    locator.bootInitializationQueueServices = {direct(globalData), direct(scenes), direct(loader), direct(bootMarker)};
    locator.initializationQueueServices = {direct(mainMarker), direct(currencies), direct(input), direct(skins), direct(factory)};
  }
  void TearDown() override {
    // Cleared before the base teardown, so a step noted while the world goes down is dropped.
    g_steps = nullptr;
    StartupTest::TearDown();
  }

  // The boot scene as authored: an entry point driven from outside, the overlay and the loader.
  void Boot(bool editorSettings = false, LocationKey editorLocation = LocationKey::CT_City) {
    // The settings are captured by value because the registered builder outlives this call.
    Engine::SceneManager::Register("TestBoot", [this, editorSettings, editorLocation](Engine::Scene) {
      BuildBoot(editorSettings, editorLocation);
    });
    Engine::SceneManager::LoadScene("TestBoot");
  }
  void BuildBoot(bool editorSettings, LocationKey editorLocation) {
    auto entryObject = Engine::GameObject::Create("SceneEntryPoint");
    auto entry = entryObject->AddComponent<SceneEntryPoint>();
    entry->manualInvoke = true;
    auto queue = entryObject->AddComponent<InitializationQueue>();
    entry->initializationQueue = queue;
    auto recorder = Engine::GameObject::Create("Recorder");
    recorder->AddComponent<Recorder>();
    // The same recorder is listed for both passes; leaving it out of one list would remove that
    // step from the expected order.
    queue->manualAwakeOwnersEditor = {recorder};
    queue->manualStartOwnersEditor = {recorder};
    screen = MakeLoadingScreen();
    gameLoader = Engine::GameObject::Create("GameLoader")->AddComponent<GameLoader>();
    gameLoader->serviceLocator = &locator;
    gameLoader->sceneLoader = &loader;
    gameLoader->loadingScreen = screen;
    gameLoader->sceneEntryPoint = entry;
    gameLoader->setEditorSettingsAtBuildIn = editorSettings;
    gameLoader->defaultLocation = editorLocation;
  }
  // The null check covers the time before the loader has made its state machine.
  bool InLoop() const { return gameLoader->StateMachine() && gameLoader->StateMachine()->IsIn<GameLoopState>(); }
  bool Has(const std::string& step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }

  Svc::GlobalData globalData;
  Svc::GameFactory factory;
  Infrastructure::Currencies::CurrencyDataStore currencies;
  Svc::InputSystem input;
  AllSkinsData skins;
  MarkerService bootMarker, mainMarker;
  Engine::Ptr<GameLoader> gameLoader;
  std::vector<std::string> steps;
};

TEST_F(StartupSequenceTest, BootsThroughBothQueuesAndThePassesIntoTheLoopAndTheDefaultLocation) {
  OrvantaSpace::OrvantaManager::initialized = true;
  // Both switches are raised beforehand, so the checks after Boot show that the boot itself turns
  // them off.
  Svc::GlobalData::autoStyleSelect = true;
  Svc::GlobalData::autoAssistantSelect = true;
  Boot();
  EXPECT_FALSE(Svc::GlobalData::autoStyleSelect);
  EXPECT_FALSE(Svc::GlobalData::autoAssistantSelect);
  EXPECT_EQ(Svc::GlobalData::defaultLocationEditor, LocationKey::None);
  EXPECT_TRUE(gameLoader->StateMachine()->IsIn<GameLoadingState>());
  // The boot queue and the awake pass finish within the scene load, before a single frame has run.
  // The main queue has not started yet at this point.
  EXPECT_EQ(steps, (std::vector<std::string>{"registered last boot service", "awake pass"}));
  EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(Engine::Application::vSyncCount(), 0);
  EXPECT_FALSE(Engine::Application::multiTouchEnabled());
  EXPECT_EQ(loader.loadingScreen, screen);
  EXPECT_EQ(screen->locationNameText->text(), "City");

  ASSERT_TRUE(RunUntil([&] { return Has("start pass"); }, 1.0));
  EXPECT_EQ(steps, (std::vector<std::string>{"registered last boot service", "awake pass", "registered last main service",
                                             "start pass"}));
  // The routine sees the queue done on the next frame, then waits one more.
  EXPECT_FALSE(InLoop());
  Step();
  EXPECT_FALSE(InLoop());
  Step();
  EXPECT_TRUE(InLoop());

  // The loop is entered before the location has loaded, so the load needs a wait of its own.
  ASSERT_TRUE(RunUntil([&] { return loader.loadedLocation != LocationKey::None; }, 5.0));
  EXPECT_EQ(loader.loadedLocation, LocationKey::CT_City);
  EXPECT_TRUE(world->Find("TestCityRoot"));
  ASSERT_TRUE(factory.Player());
  EXPECT_EQ(factory.CameraTarget()->transform()->parent(), factory.Player()->transform());
}

TEST_F(StartupSequenceTest, WaitsForTheSdkOnTheLoadingScreenWithoutEnd) {
  Boot();
  // Half a minute without the SDK flag: there is no timeout that lets the main queue start without
  // it.
  Advance(30.0);
  EXPECT_FALSE(Has("registered last main service"));
  EXPECT_TRUE(gameLoader->StateMachine()->IsIn<GameLoadingState>());
  EXPECT_TRUE(screen->IsShown());
  OrvantaSpace::OrvantaManager::initialized = true;
  // Two frames, about 0.033 s, are enough after the flag goes up to run the main queue and the
  // start pass.
  Step(2);
  EXPECT_TRUE(Has("start pass"));
}

TEST_F(StartupSequenceTest, WithTheSdkReadyTheMainQueueRunsRightAfterTheFirstWait) {
  OrvantaSpace::OrvantaManager::initialized = true;
  Boot();
  // A frame lasts 1/60 s. After 5 frames (0.083 s) the main queue has not run, and after 8 frames
  // (0.133 s) it has, so the first wait ends between the two even though the SDK was ready from
  // the start.
  Step(5);  // 0.083 s
  EXPECT_FALSE(Has("registered last main service"));
  Step(3);  // 0.133 s
  EXPECT_TRUE(Has("start pass"));
}

TEST_F(StartupSequenceTest, TheDeveloperSettingsChooseTheLocationWhenApplied) {
  OrvantaSpace::OrvantaManager::initialized = true;
  Boot(true, LocationKey::H1_HotDog_Truck);
  // The truck differs from the city that a plain boot loads, so the result can only come from the
  // applied setting. Without the flag the editor location is None, as the first test checks.
  EXPECT_EQ(Svc::GlobalData::defaultLocationEditor, LocationKey::H1_HotDog_Truck);
  ASSERT_TRUE(RunUntil([&] { return loader.loadedLocation != LocationKey::None; }, 5.0));
  EXPECT_EQ(loader.loadedLocation, LocationKey::H1_HotDog_Truck);
}

TEST_F(StartupSequenceTest, TheBannerIsAskedForFiveSecondsAfterTheAdvertSdkIsUp) {
  OrvantaSpace::OrvantaManager::initialized = true;
  Boot();
  ASSERT_TRUE(RunUntil([&] { return InLoop(); }, 1.0));
  // These two seconds in the loop must not count. If they did, the banner would be up at 2 + 4.9 =
  // 6.9 s, but it is still absent there and appears only 5.1 s after the flag.
  Advance(2.0);
  OrvantaSpace::OrvantaAds::adsSdkInitialized = true;
  Advance(4.9);
  EXPECT_FALSE(Orvanta::bannerShown());
  Advance(0.2);
  EXPECT_TRUE(Orvanta::bannerShown());
}

TEST_F(StartupSequenceTest, ARemoteCatalogPathTheAssetsLayerRefusesKeepsTheBuiltInCatalog) {
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  OrvantaSpace::OrvantaManager::initialized = true;
  OrvantaSpace::OrvantaManager::remoteConfig.AddressablessCatalogPath = "http://cdn.example.com/../catalog.json?token=secret";
  Boot();
  ASSERT_TRUE(RunUntil([&] { return InLoop(); }, 2.0));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "keeping the built-in catalog"));
  // The refusal is logged without the query text of the path.
  EXPECT_FALSE(log.Contains("secret"));
  const auto& locators = assets().ResourceLocators();
  EXPECT_NE(std::find(locators.begin(), locators.end(), assets().builtInLocator()), locators.end());
  // A refused catalog does not stop the startup: the location still loads from the built-in one.
  ASSERT_TRUE(RunUntil([&] { return loader.loadedLocation != LocationKey::None; }, 5.0));
  // Reachability is process-wide and the base TearDown leaves it alone, so it is put back here.
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
}

}  // namespace
}  // namespace StartupTest

namespace StartupTest {
namespace {

// Online, with the SDK ready and the remote config naming a catalog that is registered as shipped.
// A test changes one of these conditions before Boot to see another outcome.
class CatalogTest : public StartupSequenceTest {
 protected:
  void SetUp() override {
    StartupSequenceTest::SetUp();
    // Has to follow the base SetUp, which sets the network to unreachable.
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    OrvantaSpace::OrvantaManager::initialized = true;
    Engine::Assets::ContentCatalogData catalog;
    catalog.id = "season_catalog";
    // These are the addresses a boot into the default location uses: its scene, the player and the
    // player's stats. Once the built-in locator is gone, they have to be found through this
    // catalog.
    catalog.entries = {{"TestCity", 0}, {"T/Player", 0}, {"T/Stats", 0}};
    Engine::Assets::AssetRegistry::RegisterShippedCatalog("season_catalog", catalog);
    OrvantaSpace::OrvantaManager::remoteConfig.AddressablessCatalogPath = "season_catalog";
  }
  void TearDown() override {
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
    StartupSequenceTest::TearDown();
  }
  // Compares ids and skips empty entries in the locator list.
  bool HasLocator(const std::string& id) {
    for (const auto& l : assets().ResourceLocators())
      if (l && l->id() == id) return true;
    return false;
  }
};

TEST_F(CatalogTest, AnAcceptedCatalogReplacesTheBuiltInOneWhenOnline) {
  Boot();
  ASSERT_TRUE(RunUntil([&] { return InLoop(); }, 2.0));
  // The swap is complete by the time the loop is entered, so no extra wait is needed.
  EXPECT_TRUE(HasLocator("season_catalog"));
  EXPECT_FALSE(HasLocator(assets().builtInLocator()->id()));
}

TEST_F(CatalogTest, ACatalogThatFailsToLoadFallsBackToTheBuiltInOne) {
  // Set before Boot, as the catalog is loaded during startup. The boot must then still reach both
  // the loop and the default location.
  assets().FailLoads("season_catalog", 1);
  Boot();
  ASSERT_TRUE(RunUntil([&] { return InLoop(); }, 2.0));
  EXPECT_TRUE(HasLocator(assets().builtInLocator()->id()));
  ASSERT_TRUE(RunUntil([&] { return loader.loadedLocation == LocationKey::CT_City; }, 5.0));
}

TEST_F(CatalogTest, OfflineTheCatalogIsNotTouched) {
  // Undoes what SetUp switched on, while the catalog path stays configured, so being offline is
  // the only difference from the accepted case.
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  Boot();
  ASSERT_TRUE(RunUntil([&] { return InLoop(); }, 2.0));
  EXPECT_FALSE(HasLocator("season_catalog"));
  EXPECT_TRUE(HasLocator(assets().builtInLocator()->id()));
}

}  // namespace
}  // namespace StartupTest
