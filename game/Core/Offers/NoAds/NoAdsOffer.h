#pragma once
// The offer that sells the removal of adverts with a gem bonus. It becomes available after the
// first interstitial the player has seen or, when the remote data says so, at a spend-area level;
// becoming available during play shows its HUD button and pops its window up once, while at a
// later start only the button comes back. The purchase takes button and window away for good.
#include <cstdint>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "engine/tween/Tween.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::IAP {
class IAPProvider;
}
namespace Infrastructure::Services {
class GlobalData;
class SceneLoader;
}  // namespace Infrastructure::Services

namespace Core::Offers {

class NoAdsOffer : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    bool isEnabled = true;
    bool activateWithPopup = true;
    float popupShowDelayInSeconds = 0.0f;
    bool isActivatedByAreaIndex = false;
    int activateAfterAreaIndex = 4;
    ENGINE_JSON_FIELDS(RemoteData, isEnabled, activateWithPopup, popupShowDelayInSeconds, isActivatedByAreaIndex,
                       activateAfterAreaIndex)
  };

  // True while the offer is active and not bought.
  static inline bool IsAvailable = false;

  // Raised once the no-ads product was bought.
  Engine::Event<> OnPurchased;

  Engine::Ptr<::Core::IAP::IAPProductData> productData;
  RemoteData remoteData;
  bool overwriteDataFromRemote = true;
  // Weak: the services may go before this asset at the end of a run.
  Engine::Ptr<::Core::IAP::IAPProvider> iAPProvider;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
  Engine::Ptr<::Infrastructure::Services::SceneLoader> sceneLoader;

  ~NoAdsOffer() override;
  void OnServiceCreated() override;
  void OnServiceDestroyed();

  // The SDK's no-ads flag, or the product among the bought ones.
  bool IsPurchased() const;
  // The gems the product grants with the removal; 0, logged, without a currency item.
  uint64_t GetGemsRewardValue() const;
  // Queues the offer's window with its gems.
  void ShowOffer();
  // Activates the offer with its button, unless the product is owned.
  void ShowButton();
  // Hides the button; the offer stays available.
  void HideButton();
  bool IsButtonShowed() const { return isButtonShowed; }

 private:
  void ApplyRemoteData();
  void Initialize();
  void TryActivate();
  void ActivateOffer();
  void ShowPopup();
  void PurchaseRequest();
  void IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product);
  void Level_OnValueChanged();
  void Ads_OnInterstitialEnd();

  bool isButtonShowed = false;
  Engine::SubscriptionId purchased_ = 0;
  Engine::SubscriptionId initComplete_ = 0;
  Engine::SubscriptionId level_ = 0;
  Engine::SubscriptionId interstitialEnd_ = 0;
  Engine::Tweening::Tween popupCall_;
};

}  // namespace Core::Offers
