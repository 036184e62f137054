// The real game on a Ukrainian phone, played by the autopilot, with the extension modules as the
// shipped configuration sets them: at start every reminder of an earlier run is cancelled, the
// channel registered and the table's reminders scheduled in the device's language; the module
// versions are reported once; the paid areas' level completions report the offerwall's tokens;
// the rate popup comes after the truck's assistant area, and its untouched five-star submit calls
// the native dialog. Closed and opened again, the reminders are scheduled afresh and the rate
// popup does not come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "app/autopilot/Autopilot.h"
#include "engine/devices/Attribution.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/LocalNotifications.h"
#include "engine/devices/NativePlugins.h"
#include "engine/devices/PublisherPlugin.h"
#include "game/BriskenExtensions/RatePopup/Custom/CustomRatePopupUI.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/RatePopupProviders.h"
#include "game/BriskenExtensions/RatePopup/Scripts/RatePopupController.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace PlayTest {
namespace {

using Engine::Devices::LocalNotificationService;

class SdkExtensionsPlayTest : public PlayFixture {
 protected:
  static std::vector<std::string> Reminders() {
    std::vector<std::string> out;
    for (const auto& [id, sent] : LocalNotificationService::scheduled())
      out.push_back(std::to_string(id) + " " + sent.notification.title);
    return out;
  }
  static bool TokenSent(const std::string& token) {
    const auto& events = Engine::Devices::Attribution::events();
    return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.token == token; });
  }
  Engine::Ptr<Kestrow::Features::RatePopup::CustomRatePopupUI> RatePopup() const {
    auto go = world->Find(Kestrow::Features::RatePopup::AndroidCustomRatePopupProvider::kTemplateName);
    return go ? go->GetComponent<Kestrow::Features::RatePopup::CustomRatePopupUI>()
              : Engine::Ptr<Kestrow::Features::RatePopup::CustomRatePopupUI>();
  }
  void BootUkrainian(LocationKey location = LocationKey::CT_City) {
    Engine::Devices::DeviceInfo::facts().systemLanguage = Engine::Devices::SystemLanguage::Ukrainian;
    BootTo(location);
  }
};

TEST_F(SdkExtensionsPlayTest, RemindersVersionsOfferwallAndTheRatePromptAcrossARestart) {
  BootUkrainian();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(LocalNotificationService::cancelAllCount(), 1);
  ASSERT_EQ(LocalNotificationService::channels().size(), 1u);
  EXPECT_EQ(LocalNotificationService::channels()[0].id, "schedule_channel_id");
  EXPECT_EQ(Reminders(), (std::vector<std::string>{"1 Твій фургон сумує", "2 Дохід чекає"}));
  EXPECT_EQ(Engine::Devices::PublisherPlugin::EventsNamed("sdk_versions").size(), 1u);

  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0, .answerPromotions = false});
    const auto popupUp = [&] {
      auto popup = RatePopup();
      return popup && popup->canvasGroup && popup->canvasGroup->interactable();
    };
    ASSERT_TRUE(Play(pilot, popupUp, 1500.0)) << pilot.StatusLine();
  }
  EXPECT_TRUE(TokenSent("ofw3lv")) << "level 3 completed on the way";
  EXPECT_TRUE(Kestrow::Features::RatePopup::RatePopupController::IsRatePopupShown());
  Tap(RatePopup()->submitButton.get());
  EXPECT_EQ(Engine::Devices::RatePlugin::calls(), 1);
  Advance(0.5);
  EXPECT_FALSE(RatePopup());

  // Closed and opened again on the same phone, in the location the game was left in.
  const LocationKey location = Infrastructure::Services::Service::Get<Infrastructure::Services::SceneLoader>()->loadedLocation;
  world.reset();
  ResetProcess();
  NewWorld();
  BootUkrainian(location);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(LocalNotificationService::cancelAllCount(), 1) << "a fresh process's service, cancelled at start";
  EXPECT_EQ(Reminders(), (std::vector<std::string>{"1 Твій фургон сумує", "2 Дохід чекає"}));
  EXPECT_FALSE(world->Find("[RatePopupAutoShower]"));
  {
    App::Autopilot pilot(*world, App::Autopilot::Settings{.statusEvery = 0.0, .answerPromotions = false});
    Play(pilot, [] { return false; }, 60.0);
  }
  EXPECT_FALSE(RatePopup());
}

}  // namespace
}  // namespace PlayTest
