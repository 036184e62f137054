/*
 * Resets the process-wide state that startup code writes to (asset registry, SDK, startup
 * switches, session data, reachability) before a test, and clears most of it again afterwards.
 * Derived fixtures run this SetUp first, then either fill the locator through
 * RegisterSceneServices or build a scene of their own around MakeLoadingScreen. Events sent by the
 * SDK land in a list that tests count by name. The rows of the scene table use the same scene
 * names that SetUp registers, which is how a location key ends in a root object that a test can
 * look up.
 */
#pragma once
// A world with the asset system, a fresh service locator and the scene loader's services, a
// loading screen with its widgets, and a record of the analytics events sent.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/net/Http.h"
#include "engine/ui/UI.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/LoadingScreen.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/SessionData.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace StartupTest {

namespace Svc = Infrastructure::Services;

struct SentEvent {
  std::string name;
  std::string context;
};

// The scene name has to equal one registered with the SceneManager in SetUp, since that builder
// creates the root object tests search for. The location name is the text shown on the loading
// screen.
inline Svc::LocationData Row(LocationKey key, std::string scene, std::string name) {
  Svc::LocationData row;
  row.locationKey = key;
  row.sceneBuildName = std::move(scene);
  row.locationName = std::move(name);
  return row;
}

class StartupTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Assets::AssetRegistry::Clear();
    Orvanta::ResetForNewRun();
    Svc::GlobalData::ResetStartupSwitches();
    Svc::SessionData::ResetForNewRun();
    // Offline is the starting point, so a test that needs the network switches it on after this
    // SetUp has run.
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
    // The handler holds a pointer to this fixture, so the id is kept and TearDown unsubscribes
    // with it before the fixture goes away.
    eventsId = Orvanta::OnEventSent().Add([this](const std::string& n, const std::string& c) { events.push_back({n, c}); });
    for (const char* name : {"TestCity", "TestTruck"}) {
      std::string root = std::string(name) + "Root";
      // The root name is captured by value because the builder runs at scene load, when the loop's
      // string is long gone.
      Engine::SceneManager::Register(name, [root](Engine::Scene) { Engine::GameObject::Create(root); });
    }
    scenes.data = {Row(LocationKey::CT_City, "TestCity", "City"), Row(LocationKey::H1_HotDog_Truck, "TestTruck", "Hot dogs")};
  }
  void TearDown() override {
    Orvanta::OnEventSent().Remove(eventsId);
    WorldTest::TearDown();
    Engine::Assets::AssetRegistry::Clear();
    Orvanta::ResetForNewRun();
    Svc::GlobalData::ResetStartupSwitches();
  }

  Engine::Assets::AssetSystem& assets() { return world->System<Engine::Assets::AssetSystem>(); }

  // The scene table and the scene loader registered in a fresh locator, with a loading screen.
  void RegisterSceneServices() {
    locator.Init();
    locator.Register(&scenes);
    locator.Register(&loader);
    screen = MakeLoadingScreen();
    loader.loadingScreen = screen;
  }

  static Engine::Ptr<Svc::LoadingScreen> MakeLoadingScreen() {
    auto canvas = Engine::UI::CreateCanvas("Canvas");
    auto root = Engine::UI::CreateUIObject("LoadingScreen", canvas->transform());
    auto s = root->AddComponent<Svc::LoadingScreen>();
    s->content = root->AddComponent<Engine::UI::CanvasGroup>();
    auto widget = [&](const char* name) { return Engine::UI::CreateUIObject(name, root->transform()); };
    s->slider = widget("Slider")->AddComponent<Engine::UI::Slider>();
    s->downloadText = widget("Download")->AddComponent<Engine::UI::Text>();
    s->locationSplash = widget("Splash")->AddComponent<Engine::UI::Image>();
    s->loadingText = widget("Loading")->AddComponent<Engine::UI::Text>();
    s->loadingTextShadow = widget("Shadow")->AddComponent<Engine::UI::Text>();
    s->locationNameText = widget("Name")->AddComponent<Engine::UI::Text>();
    return s;
  }

  int EventCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e.name == name ? 1 : 0;
    return n;
  }

  Svc::ServiceLocator locator;
  Svc::AllScenesData scenes;
  Svc::SceneLoader loader;
  Engine::Ptr<Svc::LoadingScreen> screen;
  std::vector<SentEvent> events;
  Engine::SubscriptionId eventsId = 0;
};

}  // namespace StartupTest
