#pragma once
// One local reminder and the platform side that schedules reminders.
#include <string>

#include "engine/core/Component.h"
#include "engine/dotnet/DateTime.h"

namespace Kestrow::OrvantaExternals::Notifications {

struct Notification {
  int id = 0;
  // Local date and time of the first delivery.
  Engine::DateTime fireTime;
  Engine::TimeSpan interval;
  std::string title;
  std::string body;
};

class INotificationsProvider {
 public:
  virtual ~INotificationsProvider() = default;
  virtual void Init(Engine::Component& host) = 0;
  virtual void ScheduleNotification(const Notification& notification) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace Kestrow::OrvantaExternals::Notifications
