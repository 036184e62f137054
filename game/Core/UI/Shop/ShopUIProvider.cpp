#include "game/Core/UI/Shop/ShopUIProvider.h"

#include "engine/tween/DOTween.h"
#include "game/Infrastructure/Services/InternetStatus.h"

namespace Core::UI::Providers {

ShopUIProvider::~ShopUIProvider() {
  closeCall.Kill(false);
  if (Instance == this) Instance = nullptr;
}

void ShopUIProvider::InitGemOfferUI(uint64_t requiredGems, std::function<void(bool)> callback) {
  if (!Instance) return;
  Instance->requiredGems = requiredGems;
  Instance->gemOfferCallback = std::move(callback);
}

void ShopUIProvider::ShowGemOfferUI() {
  if (!Instance || !::Infrastructure::Services::InternetStatus::IsConnected()) return;
  Instance->isGemOfferShown = true;
}

void ShopUIProvider::HideGemOfferUI() {
  if (Instance) Instance->isGemOfferShown = false;
}

void ShopUIProvider::GemOfferPurchased() {
  if (!Instance || !Instance->isGemOfferShown) return;
  ShopUIProvider* self = Instance;
  self->closeCall.Kill(false);
  self->closeCall = Engine::Tweening::DOVirtual::DelayedCall(kCloseAfterPurchase, [] {
    if (!Instance) return;
    Instance->isGemOfferShown = false;
    auto callback = std::move(Instance->gemOfferCallback);
    Instance->gemOfferCallback = nullptr;
    if (callback) callback(true);
  });
}

}  // namespace Core::UI::Providers
