#include "engine/devices/LocalNotifications.h"

#include <algorithm>
#include <set>

namespace Engine::Devices {

namespace {
struct NotificationState {
  std::vector<NotificationChannel> channels;
  std::map<int, LocalNotificationService::Sent> scheduled;
  std::vector<LocalNotificationService::Sent> sends;
  std::map<int, NotificationStatus> statuses;
  std::optional<int> openedBy;
  int cancelAll = 0;
  std::vector<int> cancelled;
};
NotificationState& N() {
  static NotificationState state;
  return state;
}

struct PermissionState {
  std::set<std::string> granted;
  bool answerGrants = true;
  std::vector<std::string> requests;
};
PermissionState& P() {
  static PermissionState state;
  return state;
}
}  // namespace

void LocalNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
  auto& channels = N().channels;
  auto it = std::find_if(channels.begin(), channels.end(), [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (it == channels.end()) {
    channels.push_back(channel);
  } else {
    *it = channel;
  }
}

void LocalNotificationService::SendNotification(const LocalNotification& notification, int id, const std::string& channel) {
  const auto& channels = N().channels;
  if (std::none_of(channels.begin(), channels.end(), [&](const NotificationChannel& c) { return c.id == channel; }))
    return;
  Sent sent{id, channel, notification};
  N().sends.push_back(sent);
  N().scheduled[id] = sent;
  N().statuses[id] = NotificationStatus::Scheduled;
}

void LocalNotificationService::CancelAllScheduledNotifications() {
  ++N().cancelAll;
  N().scheduled.clear();
  for (auto& [id, status] : N().statuses)
    if (status == NotificationStatus::Scheduled) status = NotificationStatus::Unknown;
}

void LocalNotificationService::CancelNotification(int id) {
  N().cancelled.push_back(id);
  N().scheduled.erase(id);
  N().statuses.erase(id);
}

NotificationStatus LocalNotificationService::CheckScheduledNotificationStatus(int id) {
  auto it = N().statuses.find(id);
  return it == N().statuses.end() ? NotificationStatus::Unknown : it->second;
}

std::optional<int> LocalNotificationService::GetLastNotificationIntent() { return N().openedBy; }

Event<int>& LocalNotificationService::OnNotificationReceived() {
  // Lives as long as the process: providers held in statics unsubscribe in their destructors at exit.
  static auto* event = new Event<int>();
  return *event;
}

void LocalNotificationService::SetOpenedBy(std::optional<int> id) { N().openedBy = id; }
void LocalNotificationService::SetStatus(int id, NotificationStatus status) { N().statuses[id] = status; }

void LocalNotificationService::Deliver(int id) {
  N().statuses[id] = NotificationStatus::Delivered;
  OnNotificationReceived().Invoke(id);
}

const std::vector<NotificationChannel>& LocalNotificationService::channels() { return N().channels; }
const std::map<int, LocalNotificationService::Sent>& LocalNotificationService::scheduled() { return N().scheduled; }
const std::vector<LocalNotificationService::Sent>& LocalNotificationService::sends() { return N().sends; }
int LocalNotificationService::cancelAllCount() { return N().cancelAll; }
const std::vector<int>& LocalNotificationService::cancelledIds() { return N().cancelled; }

void LocalNotificationService::Reset() {
  N() = NotificationState{};
  OnNotificationReceived().Clear();
}

bool PermissionService::HasUserAuthorizedPermission(const std::string& permission) {
  return P().granted.count(permission) > 0;
}

void PermissionService::RequestUserPermission(const std::string& permission) {
  P().requests.push_back(permission);
  if (P().answerGrants) P().granted.insert(permission);
}

void PermissionService::SetGranted(const std::string& permission, bool granted) {
  if (granted) {
    P().granted.insert(permission);
  } else {
    P().granted.erase(permission);
  }
}

void PermissionService::SetAnswer(bool grants) { P().answerGrants = grants; }
const std::vector<std::string>& PermissionService::requests() { return P().requests; }
void PermissionService::Reset() { P() = PermissionState{}; }

}  // namespace Engine::Devices
