#pragma once
// Runs a step once the store has listed its products and the device is online, waiting for
// whichever is missing; prices read before then would be empty. A new wait, Stop or the
// waiter's end drops the wait before.
#include <functional>

#include "engine/core/Event.h"

namespace Core::IAP {

class IAPProvider;

class StoreReadyWaiter {
 public:
  StoreReadyWaiter() = default;
  StoreReadyWaiter(const StoreReadyWaiter&) = delete;
  StoreReadyWaiter& operator=(const StoreReadyWaiter&) = delete;
  ~StoreReadyWaiter() { Stop(); }

  void WhenReady(IAPProvider* store, std::function<void()> step);
  void Stop();
  bool IsWaiting() const { return storeReady_ != 0 || connected_ != 0; }

 private:
  IAPProvider* store_ = nullptr;
  Engine::SubscriptionId storeReady_ = 0;
  Engine::SubscriptionId connected_ = 0;
};

}  // namespace Core::IAP
