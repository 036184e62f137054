#pragma once
// Covers the screen with the loading filler while a purchase runs and closes it with the outcome.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/Core/IAP/IAPProcessingConfig.h"
#include "game/Core/IAP/IAPProductData.h"

namespace Core::IAP {

class IAPProvider;

class IAPProcessingHandler {
 public:
  Engine::Ptr<IAPProcessingConfig> config;

  IAPProcessingHandler(IAPProvider& provider, Engine::Ptr<IAPProcessingConfig> config);
  ~IAPProcessingHandler();
  IAPProcessingHandler(const IAPProcessingHandler&) = delete;
  IAPProcessingHandler& operator=(const IAPProcessingHandler&) = delete;

  void ShowProcessing();
  void HideProcessing(float delay);
  void HideProcessingWithResult(const std::string& resultText, const Engine::Color& textColor);

 private:
  void IAPProvider_OnProductPurchaseRequest(const IAPProductData& product);
  void IAPProvider_OnProductPurchased(const IAPProductData& product);
  void IAPProvider_OnProductPurchaseFailed(const IAPProductData& product);
  const IAPProcessingConfig& Config() const;

  IAPProvider& provider_;
  IAPProcessingConfig defaults_;
  Engine::Tweening::Tween hideCall_;
  Engine::SubscriptionId requestSubscription_ = 0, purchasedSubscription_ = 0, failedSubscription_ = 0;
};

}  // namespace Core::IAP
