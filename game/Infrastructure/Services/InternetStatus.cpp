#include "game/Infrastructure/Services/InternetStatus.h"

#include "engine/net/Http.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Infrastructure::Services {

InternetStatus::~InternetStatus() {
  for (auto& r : routines_) Engine::StopRoutine(r);
}

bool InternetStatus::IsConnected() {
  return Engine::Net::Network::internetReachability() != Engine::Net::NetworkReachability::NotReachable;
}

NetworkStatus InternetStatus::GetNetworkStatus() const {
  return IsConnected() ? NetworkStatus::Connected : NetworkStatus::NoInternet;
}

void InternetStatus::OnServiceCreated() {
  OnConnectionStatusChanged.Invoke(GetNetworkStatus());
  StartNetworkStatusCheck();
}

void InternetStatus::StartNetworkStatusCheck() {
  std::erase_if(routines_, [](const Engine::RoutineHandle& r) { return !r.IsRunning(); });
  routines_.push_back(Core::Infrastructure::CoroutineRunner::StartRoutine(CheckNetworkStatus()));
}

void InternetStatus::ResetForNewRun() {
  isConnected = false;
  OnConnected.Clear();
}

Engine::Routine InternetStatus::CheckNetworkStatus() {
  for (;;) {
    bool reachable = IsConnected();
    if (reachable && !isConnected) {
      isConnected = true;
      OnConnected.Invoke();
      OnConnectionStatusChanged.Invoke(NetworkStatus::Connected);
    } else if (!reachable && isConnected) {
      isConnected = false;
      OnConnectionStatusChanged.Invoke(NetworkStatus::NoInternet);
    }
    co_await Engine::WaitForSeconds{checkDelay};
  }
}

}  // namespace Infrastructure::Services
