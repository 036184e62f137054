#pragma once
// One row of the shop's managers card: a business's manager at its store price, bought from the
// store by its button; a bought row shows its mark and takes no more taps.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/IAP/IAPProductData.h"

namespace Engine::Rendering {
class Sprite;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Core::Shop {

struct ManagerPartData {
  // The save key of that business's manager spot.
  std::string managerSaveID;
  Engine::Ptr<::Core::IAP::IAPProductData> managerProductData;
  std::string headerText;
  std::shared_ptr<const Engine::Rendering::Sprite> businessIcon;
};

class ManagerShopOfferPart : public Engine::Behaviour {
 public:
  using PurchaseCallback = std::function<void(ManagerShopOfferPart&, const ManagerPartData&)>;

  Engine::Ptr<Engine::UI::Text> headerText;
  Engine::Ptr<Engine::UI::Text> costText;
  Engine::Ptr<Engine::UI::Image> businessImage;
  Engine::Ptr<Engine::UI::Button> buyButton;
  Engine::Ptr<Engine::GameObject> boughtObject;
  std::vector<::Audio::AudioKey> buySounds;
  ManagerPartData data;
  PurchaseCallback onPurchaseCallback;

  void Init(const ManagerPartData& partData, bool isBought, PurchaseCallback callback);
  void SetBought();
  void SetPrice(const std::string& text);
  void UpdatePrices();
  bool IsBought() const { return bought_; }

 protected:
  void OnDestroy() override;

 private:
  void BuyButton_OnClick();
  void IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product);
  void StopListeningButton();
  void StopListeningStore();

  bool listening_ = false;
  bool bought_ = false;
  Engine::SubscriptionId purchased_ = 0;
  Engine::SubscriptionId initComplete_ = 0;
};

}  // namespace Core::Shop
