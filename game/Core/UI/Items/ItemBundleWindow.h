#pragma once
// What the windows that sell one bundle of item cards for one store price share: the price and
// worth texts, the cards, the purchase and close buttons bound once, the fade in and out of the
// content, the click feedback and the purchase effect on the cards. A window adds where its cards
// go and what its buttons ask.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/Items/ConsumableItemViews.h"
#include "game/Core/UI/UICallback.h"

namespace Core::UI::ConsumableItems {

class ItemBundleWindow : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  using UICallback = ::UICallback;

  float hideDelay = 1.4f;
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Text> worthText;
  std::string priceTextFormat;
  std::string worthTextFormat = "+{0}%\nValue";
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  ConsumableItemViews itemsViews;
  Engine::Template itemViewPrefab;
  std::vector<::Audio::AudioKey> clickSounds;
  Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void SetPrice(const std::string& price);
  void SetWorth(int worth);
  // True from Show until a hide starts.
  bool IsShown() const;

 protected:
  explicit ItemBundleWindow(std::string defaultPriceTextFormat) : priceTextFormat(std::move(defaultPriceTextFormat)) {}

  // The buttons' listeners, the first time only.
  void BindButtons();
  virtual void PurchaseButton_OnClick() = 0;
  virtual void CloseButton_OnClick() = 0;
  // Shows the content with the purchase button on or off and redraws the cards.
  void ShowContent(bool purchasable);
  void HideContent(std::function<void()> callback);
  // A medium haptic and the click sounds.
  void TapFeedback();
  // The answer of a purchase: the cards' effect on success, the warning at the purchase button
  // without internet.
  void ShowPurchaseResult(UICallback result);
  void OnDestroy() override;

 private:
  bool buttonsSubscribed_ = false;
  Engine::SubscriptionId purchaseSubscription_ = 0, closeSubscription_ = 0;
};

}  // namespace Core::UI::ConsumableItems
