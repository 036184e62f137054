#pragma once
// The reminders' persistent object "[NotificationsController]": at load it clears what earlier
// runs scheduled and sets the channel up; once the SDK is ready and the remote switch is on it
// schedules the remote table in the device's language, or the default daily reminder.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/devices/DeviceInfo.h"
#include "sdk_extensions/Notifications/Notification.h"

namespace Kestrow::OrvantaExternals::Notifications {

class NotificationsController : public Engine::Component {
 public:
  static constexpr const char* kLoadTimeEntryName = "NotificationsController.Initialize";
  static constexpr const char* kInstanceName = "[NotificationsController]";

  static inline std::unique_ptr<INotificationsProvider> notificationsProvider;
  static const std::map<Engine::Devices::SystemLanguage, std::string>& supportedLanguages();

  static void Initialize();
  static void ScheduleDailyNotifications(const std::string& csv, const std::string& language);
  static void ScheduleDefaultDailyNotification();
  static std::string GetNotificationLanguage();

  void Start() override;

 private:
  Engine::Routine StartRoutine();
};

}  // namespace Kestrow::OrvantaExternals::Notifications
