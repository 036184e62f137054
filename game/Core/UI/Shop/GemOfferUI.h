#pragma once
// The gem offer: the first store gem pack that covers what the player needs (the largest when
// none does), its gems and price, buy and close. A purchase of that pack closes the window a
// moment later and tells the one who asked; closing tells nobody.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Core::IAP {
class IAPProvider;
}
namespace Core::Shop {
class ShopItemData;
}
class CurrencySpreadAnimation;

namespace Core::UI {

class GemOfferUI : public Engine::Behaviour,
                   public Foundation::IConfigurableUIElement,
                   public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kFadeTime = 0.4f;
  // After the purchase the window stays this long before it closes and answers.
  static constexpr float kCloseAfterPurchase = 1.4f;

  struct OfferData {
    Engine::Ptr<::Core::IAP::IAPProductData> productData;
    // For its icon.
    Engine::Ptr<::Core::Shop::ShopItemData> shopItemData;
  };
  // In rising order of gems.
  std::vector<OfferData> offersData;
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  // Every one of them buys the offer on display.
  std::vector<Engine::Ptr<Engine::UI::Button>> purchaseButtons;
  Engine::Ptr<Engine::UI::Text> currencyText;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Image> icon;
  // The gems flying to the counter once the pack is bought.
  Engine::Ptr<CurrencySpreadAnimation> spreadAnimation;
  Foundation::UIConfig config;

  ~GemOfferUI() override;
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake() override;
  void Init(uint64_t requiredGems, std::function<void(bool)> resultCallback);
  void Show();
  void Hide(std::function<void()> callback);
  bool IsDisplayed() const { return isDisplayed_; }
  // The product on offer; none once it was bought.
  const ::Core::IAP::IAPProductData* CurrentProduct() const { return currentOfferData.productData.get(); }

  // The gems a product's currency item grants; 0 without one.
  static uint64_t GemsOf(const ::Core::IAP::IAPProductData& product);

 private:
  void PurchaseButton_OnClick();
  void CloseButton_OnClick();
  void IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product);
  void StopListening();

  Engine::Ptr<::Core::IAP::IAPProvider> iAPProvider;
  OfferData currentOfferData;
  std::function<void(bool)> resultCallback;
  Engine::SubscriptionId purchased_ = 0;
  Engine::Tweening::Tween closeCall_;
  bool isDisplayed_ = false;
  bool awake_ = false;
};

}  // namespace Core::UI
