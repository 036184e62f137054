#pragma once
// One card of the shop: its price (the store's, or plain digits of game currency with the
// currency's icon), the first-purchase bonus look and the sold-out look. A press asks the shop to
// buy; the shop answers once through the callback handed over with the request.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Core/Audio/AudioData.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI
namespace Core::IAP {
class ProductData;
}
namespace Core::Shop {
class ShopItemData;
}
namespace Core::Requirements {
class CurrencyRequirement;
}

namespace Core::UI::Shop {

class ShopItemUI : public Engine::Behaviour {
 public:
  using ResultCallback = std::function<void(bool)>;

  Engine::Ptr<Engine::UI::Image> priceIcon;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  std::vector<Engine::Ptr<Engine::GameObject>> onFirstPurchaseBonusShow;
  std::vector<Engine::Ptr<Engine::GameObject>> onFirstPurchaseBonusHide;
  std::vector<Engine::Ptr<Engine::GameObject>> onSoldOutShow;
  Engine::Ptr<::Core::Requirements::CurrencyRequirement> currencyRequirement;
  std::vector<Engine::Ptr<::Audio::AudioData>> purchaseSounds;

  ::Core::IAP::ProductData* productData = nullptr;
  ::Core::Shop::ShopItemData* shopItemData = nullptr;

  Engine::Event<::Core::IAP::ProductData*, ::Core::Shop::ShopItemData*, ResultCallback> OnPurchaseButtonPressed;
  Engine::Event<ShopItemUI*, ::Core::IAP::ProductData*> OnSoldOut;

  virtual void Init(::Core::Shop::ShopItemData* itemData, ::Core::IAP::ProductData* product);
  virtual void OnPurchasedButtonClicked();
  virtual void OnPurchaseCallback(bool success);
  virtual void ShowFirstPurchaseBonus();
  virtual void HideFirstPurchaseBonus();

  bool TrySoldOut();
  void ResetSoldOut();
  // The sold-out look of a pack bought before this card was made, without announcing it again.
  void ShowSoldOut() { SetAll(onSoldOutShow, true); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  static void SetAll(const std::vector<Engine::Ptr<Engine::GameObject>>& objects, bool active);

 private:
  bool listening_ = false;
};

}  // namespace Core::UI::Shop
