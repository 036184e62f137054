#include "game/Core/UI/RvBoosts/RvOfferButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::RvOfferButtons {

void SetupButtons(Engine::UI::Button* applyButton, Engine::UI::Button* gemApplyButton, Engine::Vector3& savedPosition) {
  if (!applyButton) return;
  Engine::Transform* video = applyButton->transform();
  if (savedPosition == Engine::Vector3(0.0f)) savedPosition = video->localPosition();
  if (::Core::Shop::ShopController::IsShopEnabled) {
    if (gemApplyButton) gemApplyButton->gameObject()->SetActive(true);
    video->SetLocalPosition(savedPosition);
  } else {
    if (gemApplyButton) gemApplyButton->gameObject()->SetActive(false);
    video->SetLocalPosition({0.0f, savedPosition.y, savedPosition.z});
  }
}

bool TryShowRewarded(const std::string& placement, Engine::UI::Button* applyButton, std::function<void(bool)> onResult) {
  if (::Infrastructure::Services::AdsProvider::TryShowRewarded(placement, std::move(onResult))) return true;
  ::Core::UI::Providers::NoRvAvailableWarningUIProvider::Show(applyButton ? applyButton->transform()->position()
                                                                          : Engine::Vector3(0.0f));
  return false;
}

bool HasSkipGems() {
  using ::Infrastructure::Currencies::CurrencyDataStore;
  using ::Infrastructure::Services::Service;
  const auto price = ::Infrastructure::Services::AdsProvider::SkipAdCurrency;
  return Service::Has<CurrencyDataStore>() && Service::Get<CurrencyDataStore>()->GetValue(price.type) >= price.value;
}

void RemoveSkipGems(const std::string& source) {
  using ::Infrastructure::Currencies::CurrencyDataStore;
  using ::Infrastructure::Services::Service;
  const auto price = ::Infrastructure::Services::AdsProvider::SkipAdCurrency;
  if (Service::Has<CurrencyDataStore>()) Service::Get<CurrencyDataStore>()->Remove(price.type, price.value, source);
}

void OfferSkipGems(std::function<void()> onBought) {
  using ::Core::UI::Providers::ShopUIProvider;
  ShopUIProvider::InitGemOfferUI(::Infrastructure::Services::AdsProvider::SkipAdCurrency.value,
                                 [onBought = std::move(onBought)](bool bought) {
                                   if (bought && onBought) onBought();
                                 });
  ShopUIProvider::ShowGemOfferUI();
}

void PayWithGems(std::function<void()> paid) {
  if (HasSkipGems()) {
    if (paid) paid();
    return;
  }
  OfferSkipGems([paid = std::move(paid)] {
    // The offer may sell a pack that still falls short of the price: nothing is taken then.
    if (HasSkipGems() && paid) paid();
  });
}

void PayGemsOrOffer(const std::string& source, std::function<void()> onPaid) {
  PayWithGems([source, onPaid = std::move(onPaid)] {
    RemoveSkipGems(source);
    if (onPaid) onPaid();
  });
}

void ShowRewardedWhenOnline(const std::string& placement, Engine::UI::Button* at, std::function<void()> onRewarded) {
  if (!::Infrastructure::Services::InternetStatus::IsConnected()) {
    ::Core::UI::Providers::NoInternetWarningUIProvider::Show(at ? at->transform()->position() : Engine::Vector3(0.0f));
    return;
  }
  TryShowRewarded(placement, at, [onRewarded = std::move(onRewarded)](bool rewarded) {
    if (rewarded && onRewarded) onRewarded();
  });
}

void PlayClick() { ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr); }

}  // namespace Core::UI::RvOfferButtons
