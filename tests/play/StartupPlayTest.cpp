// The real game from a fresh phone: boot to the city, close, come back later.
#include <gtest/gtest.h>

#include <memory>

#include "content/Content.h"
#include "game/Core/Camera/CameraController.h"
#include "engine/net/Http.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/SessionData.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"
#include "PlayFixture.h"

namespace PlayTest {
namespace {

namespace Svc = Infrastructure::Services;
using Svc::Service;

// Owns a savable timer, as a feature of the city would.
struct TimerOwner : Engine::Behaviour {
  std::unique_ptr<Core::Helpers::SavableTimer> timer;
};

class StartupPlayTest : public PlayFixture {
 protected:
  Core::Helpers::SavableTimer& CityTimer() {
    if (!owner) owner = Engine::GameObject::Create("CityTimerOwner")->AddComponent<TimerOwner>();
    if (!owner->timer) owner->timer = std::make_unique<Core::Helpers::SavableTimer>(owner.get(), "play_city_timer");
    return *owner->timer;
  }

  // Closes the game and opens it again `secondsLater` of UTC time after it was closed.
  void ReopenLater(double secondsLater) {
    int64_t closedAt = world->clock().UtcNowTicks();
    owner.reset();
    world.reset();
    ResetProcess();
    Engine::WorldSettings settings = TestSupport::TestWorldSettings();
    settings.utcStartTicks = closedAt + static_cast<int64_t>(secondsLater * Engine::kTicksPerSecond);
    NewWorld(settings);
  }

  Engine::Ptr<TimerOwner> owner;
};

TEST_F(StartupPlayTest, AFreshGameBootsToTheCityAndALaterStartContinuesTheClockAndTimers) {
  BootToCity();
  auto* store = Service::Get<Infrastructure::Currencies::CurrencyDataStore>();
  EXPECT_EQ(store->GetValue(Infrastructure::Currencies::CurrencyType::BlueMoney), 200u);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "CT_City");
  auto player = Service::Get<Svc::GameFactory>()->Player();
  EXPECT_TRUE(player->IsInited());
  EXPECT_EQ(Service::Get<Svc::GameFactory>()->CameraTarget()->transform()->parent(), player->transform());
  EXPECT_EQ(player->gameObject()->scene().name(), "Boot");
  // The hero carries its stack (three free slots, its items remember it) and windows have a root.
  ASSERT_NE(player->ItemsHolder(), nullptr);
  EXPECT_EQ(player->ItemsHolder()->FreeSlotCount(), 3);
  EXPECT_TRUE(Core::UI::UIRoot::Instance);
  auto* camera = Service::Get<Svc::CameraController>();
  ASSERT_TRUE(camera->defaultCamera);
  EXPECT_EQ(camera->defaultCamera->follow, Service::Get<Svc::GameFactory>()->CameraTarget()->transform());

  auto* clock = Service::Get<Svc::UserTimeTracker>();
  ASSERT_TRUE(clock->IsInitialized().first);
  CityTimer().Start(3 * 3600);
  Advance(6.0);  // past the clock's save cooldown
  EXPECT_TRUE(this->store->HasKey("InstalledVersions"));
  EXPECT_TRUE(this->store->HasKey("user_time_tracker"));
  EXPECT_TRUE(this->store->HasKey("play_city_timer"));
  const int remainingAtClose = CityTimer().RemainTimeInSeconds();

  ReopenLater(3600.0);
  BootToCity();
  clock = Service::Get<Svc::UserTimeTracker>();
  ASSERT_TRUE(clock->IsInitialized().first);
  EXPECT_NEAR(clock->OfflineTime().TotalSeconds(), 3600.0, 10.0);
  EXPECT_EQ(Service::Get<Infrastructure::Currencies::CurrencyDataStore>()->GetValue(
                Infrastructure::Currencies::CurrencyType::BlueMoney),
            200u);
  auto& timer = CityTimer();
  ASSERT_TRUE(timer.HasSavedTimer());
  EXPECT_NEAR(timer.RemainTimeInSeconds(), remainingAtClose - 3600, 10);
}

}  // namespace
}  // namespace PlayTest
