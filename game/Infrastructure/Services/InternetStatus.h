#pragma once
// Polls the device's reachability and tells listeners when it changes.
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "game/Infrastructure/Services/IService.h"
#include "game/Infrastructure/Services/NetworkStatus.h"

namespace Infrastructure::Services {

class InternetStatus : public Engine::DataAsset, public IService {
 public:
  ~InternetStatus() override;

  Engine::Event<NetworkStatus> OnConnectionStatusChanged;
  static inline Engine::Event<> OnConnected;
  float checkDelay = 3.0f;
  // The last polled state; false when the program starts.
  static inline bool isConnected = false;

  // The live reachability, not the polled state.
  static bool IsConnected();
  NetworkStatus GetNetworkStatus() const;

  void OnServiceCreated() override;
  // Starts one more polling routine.
  void StartNetworkStatusCheck();

  // Back to a program that has just started (tests and a restarted game).
  static void ResetForNewRun();

 private:
  Engine::Routine CheckNetworkStatus();
  std::vector<Engine::RoutineHandle> routines_;
};

}  // namespace Infrastructure::Services
