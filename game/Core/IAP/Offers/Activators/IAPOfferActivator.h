#pragma once
// What starts an offer: armed with the offer's activation callback and its data.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DataAsset.h"
#include "game/Core/IAP/Offers/InvokeRequestType.h"

namespace Core::IAP {

class IAPOfferActivator : public Engine::DataAsset {
 public:
  // Base of the activators' remote records.
  struct Data {
    virtual ~Data() = default;
  };

  // The "activatorData" member of an offer's remote JSON: the kind its "$type" names, read into a
  // fresh record; none when the member is absent, malformed or of an unknown kind.
  static std::shared_ptr<Data> ReadData(std::string_view remoteJson);
  // The data as a JSON object with its "$type"; "null" for a kind without a name.
  static std::string WriteData(const std::shared_ptr<Data>& data);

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
