#pragma once
// A fresh process for the SDK: a new world, an in-memory store, a data folder of its own, the
// simulated native plugin at its defaults, no network, and a known app token.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Files.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/PublisherPlugin.h"
#include "engine/net/Http.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaRemoteConfig.h"
#include "test_support/DataFolder.h"
#include "test_support/WorldFixture.h"

namespace SdkCore {

inline constexpr const char* kToken = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

using Engine::Devices::PublisherPlugin;
using OrvantaSpace::OrvantaManager;

class SdkTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    folder = std::make_unique<TestSupport::DataFolder>("sdk_core");
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
    Orvanta::ResetForNewRun();
    OrvantaManager::SetAppToken(kToken);
  }
  void TearDown() override {
    Orvanta::ResetForNewRun();
    OrvantaManager::SetAppToken("00000000-0000-0000-0000-000000000000");
    folder.reset();
    WorldTest::TearDown();
  }

  // Starts the SDK as the load-time entry does and runs until it is initialized.
  bool Start(double maxSeconds = 10.0) {
    Orvanta::Init();
    return RunUntil([] { return Orvanta::initialized(); }, maxSeconds);
  }
  // A new process on the same store and data folder.
  void Restart() {
    Orvanta::ResetForNewRun();
    OrvantaManager::SetAppToken(kToken);
    NewWorld();
  }

  static std::vector<std::string> Contexts(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : PublisherPlugin::EventsNamed(name)) out.push_back(e.context);
    return out;
  }
  std::string SettingsFile() const { return (folder->path() / "OrvantaSettings.json").string(); }

  std::unique_ptr<TestSupport::DataFolder> folder;
};

}  // namespace SdkCore
