/*
 * Ties the on-screen timer to the ride: it shows on mounting, uses the service's own timer and
 * hides at the end.
 */
#include "MonowheelFixture.h"
#include "game/Core/UI/Monowheel/MonowheelTimerUI.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace MonowheelTesting {
namespace {

TEST_F(MonowheelTest, TheHudTimerAppearsBoundToTheRideWhenMountedAndGoesWhenTheRideEnds) {
  auto go = Engine::GameObject::Create("MonowheelTimer");
  auto timerUI = go->AddComponent<Core::Helpers::TimerUI>();
  auto display = go->AddComponent<Core::UI::Monowheel::MonowheelTimerUI>();
  display->timerUI = timerUI;
  EXPECT_FALSE(go->activeSelf());
  StartService();
  PlacePlayer();
  Advance(1.5);
  MonowheelService::AddTime(8);
  EXPECT_FALSE(go->activeSelf()) << "10 s or less: no ride, no display";
  MonowheelService::AddTime(12);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(timerUI->currentTimer, service->timer.get());
  // The grants add up to 8 + 12 = 20 s, so this runs just past the end.
  Advance(20.5);
  EXPECT_FALSE(go->activeSelf());
  Engine::Object::Destroy(go.get());
  Step();
  // Destroying the display must leave no static handler behind.
  EXPECT_FALSE(Svc_UI::Monowheel_TimerShow);
}

}  // namespace
}  // namespace MonowheelTesting
