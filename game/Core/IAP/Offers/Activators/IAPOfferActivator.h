#pragma once
// What starts an offer: armed with the offer's activation callback and its data.
#include <functional>
#include <memory>

#include "engine/core/DataAsset.h"
#include "game/Core/IAP/Offers/InvokeRequestType.h"

namespace Core::IAP {

class IAPOfferActivator : public Engine::DataAsset {
 public:
  // Base of the activators' remote records.
  struct Data {
    virtual ~Data() = default;
  };

  std::function<void(InvokeRequestType)> activationAction;

  virtual void Initialize(std::function<void(InvokeRequestType)> callback, const std::shared_ptr<Data>& data) {
    (void)data;
    activationAction = std::move(callback);
  }
  virtual void Activate(InvokeRequestType type) {
    if (activationAction) activationAction(type);
  }
  virtual std::shared_ptr<Data> GetData() const = 0;
};

}  // namespace Core::IAP
