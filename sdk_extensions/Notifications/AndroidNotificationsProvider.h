#pragma once
// The phone's local notification service: the permission, the one channel, clearing a delivered
// notification that opened the application or arrived while it runs, and scheduling by id.
#include "engine/core/Event.h"
#include "sdk_extensions/Notifications/Notification.h"

namespace Kestrow::OrvantaExternals::Notifications {

class AndroidNotificationsProvider : public INotificationsProvider {
 public:
  static constexpr const char* SCHEDULE_CHANNEL_ID = "schedule_channel_id";
  static constexpr const char* PERMISSION_POST_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";

  ~AndroidNotificationsProvider() override;

  void Init(Engine::Component& host) override;
  void ScheduleNotification(const Notification& notification) override;
  void CancelAllScheduledNotifications() override;

  void RequestPermission();
  void SetChannel();
  void RemoveNotificationFromStatusBar();
  void CancelDeliveredNotification(int id);
  void OnNotificationReceived(int id);

 private:
  Engine::SubscriptionId receivedSubscription_{};
};

}  // namespace Kestrow::OrvantaExternals::Notifications
