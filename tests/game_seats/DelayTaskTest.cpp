/*
 * Two delay tasks of 1 s run on the world's simulated clock. One is stopped at 0.9 s and must stay
 * silent; the other fires by 1.1 s and must not repeat.
 */
#include <gtest/gtest.h>

#include "game/Core/Characters/Actors/DelayTask.h"
#include "test_support/WorldFixture.h"

using Core::Characters::Actors::DelayTask;

namespace {

class DelayTaskTest : public TestSupport::WorldTest {};

TEST_F(DelayTaskTest, CallsBackAfterItsDurationUnlessStoppedFirst) {
  int finished = 0;
  int stoppedFinished = 0;
  DelayTask task(1.0f, [&] { ++finished; });
  DelayTask stopped(1.0f, [&] { ++stoppedFinished; });
  Advance(0.9);
  EXPECT_EQ(finished, 0);
  stopped.StopTask();
  EXPECT_TRUE(stopped.IsStopped());
  Advance(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(stoppedFinished, 0);
  Advance(2.0);
  EXPECT_EQ(finished, 1);
}

}  // namespace
