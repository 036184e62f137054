#pragma once
// A world with a fresh service locator holding the saved player data, for the character parts.
#include <gtest/gtest.h>

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace CharacterTest {

namespace Svc = Infrastructure::Services;

class CharacterFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator.Init();
    locator.Register(&globalData);
    globalData.OnServiceCreated();
  }

  // Registers a service and runs its creation hook, as the start-up queue does.
  template <class T>
  T& Add(T& service) {
    locator.Register(&service);
    service.OnServiceCreated();
    return service;
  }

  Svc::ServiceLocator locator;
  Svc::GlobalData globalData;
};

}  // namespace CharacterTest
