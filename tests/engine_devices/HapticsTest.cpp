#include <gtest/gtest.h>

#include "engine/devices/Haptics.h"
#include "test_support/WorldFixture.h"

using namespace Engine;

class HapticsTest : public TestSupport::WorldTest {};

TEST_F(HapticsTest, PulsesAreRecordedWithTheirFrameAndTime) {
  Step(3);
  Haptics::Light();
  Step();
  Haptics::Medium();
  auto& pulses = world->System<HapticsService>().pulses();
  ASSERT_EQ(pulses.size(), 2u);
  EXPECT_EQ(pulses[0].type, HapticType::LightImpact);
  EXPECT_EQ(pulses[0].frame, 3);
  EXPECT_EQ(pulses[1].type, HapticType::MediumImpact);
  EXPECT_EQ(pulses[1].frame, 4);
  EXPECT_NEAR(pulses[1].unscaledTime, 4.0 / 60.0, 1e-9);
  EXPECT_EQ(world->System<HapticsService>().Count(HapticType::LightImpact), 1u);
}

TEST_F(HapticsTest, SwitchedOffOrUnsupportedRecordsNothing) {
  Haptics::SetEnabled(false);
  Haptics::Light();
  Haptics::SetEnabled(true);
  world->System<HapticsService>().supported = false;
  Haptics::Medium();
  EXPECT_TRUE(world->System<HapticsService>().pulses().empty());
}
