#pragma once
// The offer that sells the removal of adverts. For now it answers whether the product is owned and
// keeps its on-screen button shown or hidden for the tutorial steps; the window, the price and the
// purchase come with the offer's window provider.
#include <cstdint>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::Offers {

class NoAdsOffer : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  // True while the offer is active and not bought.
  static inline bool IsAvailable = false;

  // Raised once the no-ads product was bought.
  Engine::Event<> OnPurchased;

  Engine::Ptr<::Core::IAP::IAPProductData> productData;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;

  ~NoAdsOffer() override;
  void OnServiceCreated() override;

  // The SDK's no-ads flag, or the product among the bought ones.
  bool IsPurchased() const;
  // The gems the product grants with the removal; 0, logged, without a currency item.
  uint64_t GetGemsRewardValue() const;
  // Queues the offer's window with its gems.
  void ShowOffer();
  // Activates the offer with its button, unless the product is owned.
  void ShowButton();
  void HideButton();
  bool IsButtonShowed() const { return isButtonShowed; }

 private:
  void ActivateOffer();

  bool isButtonShowed = false;
};

}  // namespace Core::Offers
