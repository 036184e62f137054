#include "game/Core/IAP/IAPProcessingHandler.h"

#include "engine/tween/DOTween.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/Filler/FillerLoadingUIProvider.h"

namespace Core::IAP {

using ::Core::UI::Providers::FillerLoadingUIProvider;

IAPProcessingHandler::IAPProcessingHandler(IAPProvider& provider, Engine::Ptr<IAPProcessingConfig> processingConfig)
    : config(std::move(processingConfig)), provider_(provider) {
  requestSubscription_ =
      provider_.OnProductPurchaseRequest.Add([this](const IAPProductData& p) { IAPProvider_OnProductPurchaseRequest(p); });
  purchasedSubscription_ =
      provider_.OnProductPurchased.Add([this](const IAPProductData& p) { IAPProvider_OnProductPurchased(p); });
  failedSubscription_ =
      provider_.OnProductPurchaseFailed.Add([this](const IAPProductData& p) { IAPProvider_OnProductPurchaseFailed(p); });
}

IAPProcessingHandler::~IAPProcessingHandler() {
  provider_.OnProductPurchaseRequest.Remove(requestSubscription_);
  provider_.OnProductPurchased.Remove(purchasedSubscription_);
  provider_.OnProductPurchaseFailed.Remove(failedSubscription_);
  hideCall_.Kill();
}

const IAPProcessingConfig& IAPProcessingHandler::Config() const { return config ? *config : defaults_; }

void IAPProcessingHandler::ShowProcessing() {
  // A new purchase while the last outcome is still on screen keeps the filler up.
  hideCall_.Kill();
  FillerLoadingUIProvider::Show(Config().processingText);
  FillerLoadingUIProvider::SetTextColor(Config().processingTextColor);
}

void IAPProcessingHandler::HideProcessing(float delay) {
  hideCall_.Kill();
  hideCall_ = Engine::Tweening::DOVirtual::DelayedCall(delay, [] { FillerLoadingUIProvider::Hide(); });
}

void IAPProcessingHandler::HideProcessingWithResult(const std::string& resultText, const Engine::Color& textColor) {
  FillerLoadingUIProvider::SetText(resultText);
  FillerLoadingUIProvider::SetTextColor(textColor);
  HideProcessing(Config().hideDelay);
}

void IAPProcessingHandler::IAPProvider_OnProductPurchaseRequest(const IAPProductData&) { ShowProcessing(); }

void IAPProcessingHandler::IAPProvider_OnProductPurchased(const IAPProductData&) {
  HideProcessingWithResult(Config().successText, Config().successTextColor);
}

void IAPProcessingHandler::IAPProvider_OnProductPurchaseFailed(const IAPProductData&) {
  HideProcessingWithResult(Config().failedText, Config().failedTextColor);
}

}  // namespace Core::IAP
