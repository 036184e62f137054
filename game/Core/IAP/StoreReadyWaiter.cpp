/*
 * Each event that ends a wait calls WhenReady again, which drops the finished subscription and
 * tests both conditions afresh, so the step follows the store's readiness first and the connection
 * second.
 */
#include "game/Core/IAP/StoreReadyWaiter.h"

#include "game/Core/IAP/IAPProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::IAP {

using ::Infrastructure::Services::InternetStatus;

void StoreReadyWaiter::WhenReady(IAPProvider* store, std::function<void()> step) {
  Stop();
  if (!store) return;
  if (!IAPProvider::IsInitialized()) {
    store_ = store;
    storeReady_ = store->OnInitComplete.Add([this, store, step] { WhenReady(store, step); });
    return;
  }
  if (!InternetStatus::IsConnected()) {
    connected_ = InternetStatus::OnConnected.Add([this, store, step] { WhenReady(store, step); });
    return;
  }
  if (step) step();
}

void StoreReadyWaiter::Stop() {
  // The store may have gone first (a new world); its events went with it.
  if (storeReady_ && store_ && IAPProvider::Instance == store_) store_->OnInitComplete.Remove(storeReady_);
  if (connected_) InternetStatus::OnConnected.Remove(connected_);
  // Zero ids mark that nothing is awaited: IsWaiting reads them, and a second Stop finds nothing
  // to remove.
  storeReady_ = connected_ = 0;
  store_ = nullptr;
}

}  // namespace Core::IAP
