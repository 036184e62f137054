#include "IAPFixture.h"
#include "game/Core/Monowheel/MonowheelService.h"

namespace IAPTesting {

using Core::Monowheel::MonowheelService;

TEST_F(IAPTest, RideTimeAddsUpFromNowAndIsSavedAsTheEndOnTheGameClock) {
  Start();
  MonowheelService monowheel;
  locator->Register(&monowheel);
  std::vector<int> added;
  const auto sub = MonowheelService::OnTimeAdded_static.Add([&](int s) { added.push_back(s); });
  const int64_t now = world->clock().UtcNowTicks();
  MonowheelService::AddTime(120);
  MonowheelService::AddTime(30);
  MonowheelService::OnTimeAdded_static.Remove(sub);
  EXPECT_EQ(added, (std::vector<int>{120, 30}));
  EXPECT_EQ(monowheel.saveData.endTime, now + 150 * Engine::kTicksPerSecond);
  EXPECT_EQ(store->GetString("MonowheelService", ""), "{\"endTime\":" + std::to_string(now + 150 * Engine::kTicksPerSecond) + "}");
  EXPECT_TRUE(monowheel.timer && monowheel.timer->IsWork());
}

}  // namespace IAPTesting
