#pragma once
// The phone's local notification service and its runtime permission service, simulated: what the
// application registers, schedules and cancels is recorded; tests and the runner steer which
// permissions are granted, which notification opened the application, a notification's status,
// and deliver notifications while the application runs.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine::Devices {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct LocalNotification {
  std::string title;
  std::string text;
  // Local date and time of the first delivery, in 100 ns ticks since 0001-01-01.
  int64_t fireTimeTicks = 0;
  // Ticks between repeats; 0 for none.
  int64_t repeatIntervalTicks = 0;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered, Unavailable };

class LocalNotificationService {
 public:
  struct Sent {
    int id = 0;
    std::string channel;
    LocalNotification notification;
  };

  static void RegisterNotificationChannel(const NotificationChannel& channel);
  // A notification on a registered channel gets the explicit id; an unknown channel drops it.
  static void SendNotification(const LocalNotification& notification, int id, const std::string& channel);
  static void CancelAllScheduledNotifications();
  static void CancelNotification(int id);
  static NotificationStatus CheckScheduledNotificationStatus(int id);
  // The id of the notification whose tap opened the application, if any.
  static std::optional<int> GetLastNotificationIntent();
  // Raised with the id when a notification arrives while the application runs.
  static Event<int>& OnNotificationReceived();

  // Steering.
  static void SetOpenedBy(std::optional<int> id);
  static void SetStatus(int id, NotificationStatus status);
  // Marks a notification delivered and raises the received event.
  static void Deliver(int id);

  // Records: the channels, the notifications now scheduled by id, every send in order, how many
  // times all were cancelled and the ids cancelled one by one.
  static const std::vector<NotificationChannel>& channels();
  static const std::map<int, Sent>& scheduled();
  static const std::vector<Sent>& sends();
  static int cancelAllCount();
  static const std::vector<int>& cancelledIds();
  // A fresh process's service; the received event's subscribers are cleared too.
  static void Reset();
};

class PermissionService {
 public:
  static bool HasUserAuthorizedPermission(const std::string& permission);
  // Shows the request; the user's answer is what SetAnswer steers (granted unless told otherwise).
  static void RequestUserPermission(const std::string& permission);

  static void SetGranted(const std::string& permission, bool granted);
  static void SetAnswer(bool grants);
  static const std::vector<std::string>& requests();
  static void Reset();
};

}  // namespace Engine::Devices
