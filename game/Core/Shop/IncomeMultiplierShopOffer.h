#pragma once
// The shop's income-multiplier card: offers the multiplier after the one the player owns (the
// first when none is owned) at its store price, and hides once the last is owned. A press asks
// the shop to buy it; a completed purchase closes the shop.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI
namespace Core::IAP {
class ModifiersProductsHelper;
}

namespace Core::Shop {

class ShopItemData;

class IncomeMultiplierShopOffer : public Engine::Behaviour {
 public:
  using ResultCallback = std::function<void(bool)>;

  Engine::Event<::Core::IAP::ProductData*, ShopItemData*, ResultCallback> OnPurchaseRequest;
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Text> headerText;
  Engine::Ptr<Engine::UI::Text> descriptionText;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Image> multiplierIcon;
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  ::Core::Localization::SimpleFormatSet simpleFormatSet;
  ::Core::Localization::LocalizationTextFormatToLocalizationText descriptionLocalizationSetter;
  std::string descriptionIncomeValueFormat = "<color=#FFCC4C>{0}<size=35></size></color>";
  int indexToSet = 0;
  // In ladder order.
  std::vector<Engine::Ptr<::Core::IAP::IAPProductData>> productsData;
  std::vector<Engine::Ptr<ShopItemData>> shopItemData;
  Engine::Ptr<::Core::IAP::IAPProductData> currentProductData;

  void Init();
  void Show();
  void Hide();

 protected:
  void OnDestroy() override;

 private:
  void SetUp();
  void Redraw();
  void PurchaseButton_OnClick();
  void Unsubscribe();

  ::Core::IAP::ModifiersProductsHelper* helper_ = nullptr;
  std::unordered_map<::Core::IAP::ProductKey, ShopItemData*> itemsByKey_;
  Engine::SubscriptionId modifierChanged_ = 0;
  bool listening_ = false;
};

}  // namespace Core::Shop
