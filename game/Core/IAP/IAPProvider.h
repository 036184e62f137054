#pragma once
// The game's door to the store. Purchases answer through their callback with whether they
// succeeded; until the store is connected every purchase fails.
#include <functional>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::IAP {

class IAPProvider : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  // Completes a purchase; set by the store connection (and by tests).
  std::function<void(const std::string&, std::function<void(bool)>)> purchaseHandler;

  void OnServiceCreated() override {}
  void BuyProductById(const std::string& productId, std::function<void(bool)> callback) {
    if (purchaseHandler) {
      purchaseHandler(productId, std::move(callback));
      return;
    }
    Engine::Log::Warning("No store is connected; the purchase of \"" + productId + "\" fails.");
    if (callback) callback(false);
  }
};

}  // namespace Core::IAP
