#include "sdk_extensions/Notifications/AndroidNotificationsProvider.h"

#include "engine/devices/LocalNotifications.h"

namespace Kestrow::OrvantaExternals::Notifications {

using Engine::Devices::LocalNotificationService;
using Engine::Devices::PermissionService;

AndroidNotificationsProvider::~AndroidNotificationsProvider() {
  if (receivedSubscription_) LocalNotificationService::OnNotificationReceived().Remove(receivedSubscription_);
}

void AndroidNotificationsProvider::Init(Engine::Component& /*host*/) {
  RequestPermission();
  SetChannel();
  RemoveNotificationFromStatusBar();
  receivedSubscription_ =
      LocalNotificationService::OnNotificationReceived().Add([this](int id) { OnNotificationReceived(id); });
}

void AndroidNotificationsProvider::RequestPermission() {
  if (!PermissionService::HasUserAuthorizedPermission(PERMISSION_POST_NOTIFICATIONS))
    PermissionService::RequestUserPermission(PERMISSION_POST_NOTIFICATIONS);
}

void AndroidNotificationsProvider::SetChannel() {
  LocalNotificationService::RegisterNotificationChannel({SCHEDULE_CHANNEL_ID, "Default Channel", "Generic notifications", 3});
}

void AndroidNotificationsProvider::RemoveNotificationFromStatusBar() {
  if (const auto opened = LocalNotificationService::GetLastNotificationIntent()) CancelDeliveredNotification(*opened);
}

void AndroidNotificationsProvider::OnNotificationReceived(int id) { CancelDeliveredNotification(id); }

void AndroidNotificationsProvider::CancelDeliveredNotification(int id) {
  if (LocalNotificationService::CheckScheduledNotificationStatus(id) == Engine::Devices::NotificationStatus::Delivered)
    LocalNotificationService::CancelNotification(id);
}

void AndroidNotificationsProvider::ScheduleNotification(const Notification& notification) {
  Engine::Devices::LocalNotification sent;
  sent.title = notification.title;
  sent.text = notification.body;
  sent.fireTimeTicks = notification.fireTime.Ticks();
  sent.repeatIntervalTicks = notification.interval.Ticks();
  LocalNotificationService::SendNotification(sent, notification.id, SCHEDULE_CHANNEL_ID);
}

void AndroidNotificationsProvider::CancelAllScheduledNotifications() {
  LocalNotificationService::CancelAllScheduledNotifications();
}

}  // namespace Kestrow::OrvantaExternals::Notifications
