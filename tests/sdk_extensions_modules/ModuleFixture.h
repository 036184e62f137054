#pragma once
// The self-starting modules in a fresh process with the SDK marked ready and the devices at their
// defaults; the events the publisher's plugin received are read back by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/devices/PublisherPlugin.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace Modules {

class ModuleTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    OrvantaSpace::OrvantaManager::initialized = true;
  }
  void TearDown() override {
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
  static std::vector<std::string> Contexts(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : Engine::Devices::PublisherPlugin::EventsNamed(name)) out.push_back(e.context);
    return out;
  }
};

}  // namespace Modules
