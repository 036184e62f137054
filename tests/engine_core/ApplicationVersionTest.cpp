#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"

namespace {

TEST(ApplicationVersionTest, IsTheBuildsProjectVersionUntilSetAndCanBePutBack) {
  // Saves written by earlier builds recorded "1.0.3"; this build must read as the same version.
  EXPECT_STREQ(Engine::Application::buildVersion(), "1.0.3");
  EXPECT_EQ(Engine::Application::version(), "1.0.3");
  Engine::Application::SetVersion("1.1.0");
  EXPECT_EQ(Engine::Application::version(), "1.1.0");
  Engine::Application::SetVersion(Engine::Application::buildVersion());
  EXPECT_EQ(Engine::Application::version(), "1.0.3");
}

}  // namespace
