/*
 * Checks the text form of location keys, first directly and then inside a log message. The second
 * test registers the services with a locator and raises the loader's start event; the audio
 * service answers by reporting the missing music under the location's name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Core/Audio/AudioService.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "test_support/WorldFixture.h"

using namespace Infrastructure::Services;

namespace {

TEST(LocationKeyNamesTest, NamesAreTheEnumeratorsOwn) {
  EXPECT_EQ(ToString(LocationKey::None), "None");
  EXPECT_EQ(ToString(LocationKey::CT_City), "CT_City");
  EXPECT_EQ(ToString(LocationKey::Z1_Zoo_Part_1), "Z1_Zoo_Part_1");
  EXPECT_EQ(ToString(LocationKey::GD_FN_ForgottenNecropolis), "GD_FN_ForgottenNecropolis");
  EXPECT_EQ(ToString(LocationKey::PlaceholderLocation_250), "PlaceholderLocation_250");
  EXPECT_EQ(ToString(LocationKey::Helicopter), "Helicopter");
  // A stored number that names no location still shows something readable.
  EXPECT_EQ(ToString(static_cast<LocationKey>(7)), "7");
}

class LocationMusicLogTest : public TestSupport::WorldTest {};

TEST_F(LocationMusicLogTest, MissingMusicNamesTheLocation) {
  ServiceLocator locator;
  locator.Init();
  GlobalData globalData;
  AllScenesData scenes;
  SceneLoader loader;
  AudioService audio;
  // The locator is given addresses of locals, so the services have to stay in scope while it is
  // used.
  locator.Register(&globalData);
  locator.Register(&scenes);
  locator.Register(&loader);
  locator.Register(&audio);
  // The scene data was just constructed and given no music, which leads the audio service to its
  // fallback message. The test does not connect loader and audio itself.
  loader.OnLocationLoadStart.Invoke(LocationKey::Z1_Zoo_Part_1);
  EXPECT_TRUE(log.Contains("<color=yellow>Music for Z1_Zoo_Part_1 not found. Default music will be played instead..</color>"));
}

}  // namespace
