#include "sdk_extensions/Notifications/NotificationsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/Notifications/AndroidNotificationsProvider.h"
#include "sdk_extensions/Notifications/NotificationCSVParser.h"

namespace Kestrow::OrvantaExternals::Notifications {

using Engine::Devices::SystemLanguage;

const std::map<SystemLanguage, std::string>& NotificationsController::supportedLanguages() {
  static const std::map<SystemLanguage, std::string> languages = {
      {SystemLanguage::English, "en"},  {SystemLanguage::Ukrainian, "ua"}, {SystemLanguage::Arabic, "ar"},
      {SystemLanguage::German, "de"},   {SystemLanguage::French, "fr"},    {SystemLanguage::Italian, "it"},
      {SystemLanguage::Japanese, "jp"}, {SystemLanguage::Korean, "ko"},    {SystemLanguage::Portuguese, "pt"},
      {SystemLanguage::Spanish, "sp"},  {SystemLanguage::Turkish, "tr"},   {SystemLanguage::Chinese, "zh"},
      {SystemLanguage::ChineseTraditional, "zh"}, {SystemLanguage::ChineseSimplified, "zh"},
  };
  return languages;
}

void NotificationsController::Initialize() {
  notificationsProvider = std::make_unique<AndroidNotificationsProvider>();
  auto go = Engine::GameObject::Create(kInstanceName);
  auto controller = go->AddComponent<NotificationsController>();
  Engine::World::Current().DontDestroyOnLoad(go.get());
  notificationsProvider->Init(*controller);
  notificationsProvider->CancelAllScheduledNotifications();
}

void NotificationsController::Start() { StartCoroutine(StartRoutine()); }

Engine::Routine NotificationsController::StartRoutine() {
  co_await Engine::WaitUntil([] { return Orvanta::initialized(); });
  const auto& config = Orvanta::remoteConfig();
  if (!config.NotificationEnabled) co_return;
  if (!config.NotificationData) {
    // Switched on without a table: the player still gets the daily reminder.
    Engine::Log::Warning("[Notifications] NotificationData is missing; the default reminder is scheduled.");
    ScheduleDefaultDailyNotification();
    co_return;
  }
  ScheduleDailyNotifications(*config.NotificationData, GetNotificationLanguage());
}

std::string NotificationsController::GetNotificationLanguage() {
  const SystemLanguage language = Engine::Devices::DeviceInfo::systemLanguage();
  if (language == SystemLanguage::Russian) return "ua";
  auto it = supportedLanguages().find(language);
  return it == supportedLanguages().end() ? "en" : it->second;
}

void NotificationsController::ScheduleDailyNotifications(const std::string& csv, const std::string& language) {
  const auto notifications = NotificationCSVParser::ParseNotificationData(csv, language);
  if (!notifications) {
    ScheduleDefaultDailyNotification();
    return;
  }
  if (!notificationsProvider) return;
  for (const Notification& notification : *notifications) notificationsProvider->ScheduleNotification(notification);
}

void NotificationsController::ScheduleDefaultDailyNotification() {
  if (!notificationsProvider) return;
  const Engine::DateTime tomorrowNoon = NotificationCSVParser::LocalNow().Date().AddDays(1).AddHours(12);
  notificationsProvider->ScheduleNotification(
      {0, tomorrowNoon, Engine::TimeSpan(24 * Engine::TicksPerHour), "😢 We Miss You!", "Come back and continue the fun! 🎉"});
}

}  // namespace Kestrow::OrvantaExternals::Notifications
