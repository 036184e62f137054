#pragma once
// A window that sells one bundle of items for one store price: the price and worth texts, the item
// cards and purchase and close buttons. The one-time offer's window and warning and the generic
// offer's window differ only in what their buttons ask of their providers.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/UICallback.h"

namespace Core::Offers {

class OfferBundleWindow : public Engine::Behaviour, public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  using UICallback = ::UICallback;
  using Items = std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>>;

  float hideDelay = 1.4f;
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::LayoutGroup> itemsLayout;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Text> worthText;
  std::string priceTextFormat = "{0}";
  std::string worthTextFormat = "+{0}%\nValue";
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  std::vector<Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemView>> itemsViews;
  Engine::Template itemViewPrefab;
  std::vector<::Audio::AudioKey> clickSounds;
  ::Core::UI::Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void SetPrice(const std::string& price);
  void SetWorth(int worth);
  void Show();
  void Hide(std::function<void()> callback = nullptr);
  void Interrupted() { Hide(); }
  // True from Show until a hide starts.
  bool IsShown() const;

 protected:
  // Texts, cards and button listeners.
  void InitBundle(const std::string& price, int worth, const Items& items);
  // The card of one item, built under itemsLayout.
  virtual void BuildItemView(::Core::ConsumableItems::ConsumableItem* item);
  // Raises the provider's purchase request with `answer`; false when nobody listens.
  virtual bool RequestPurchase(std::function<void(UICallback)> answer) = 0;
  virtual void OnCloseTapped() = 0;
  // After a successful purchase, once hideDelay has passed.
  virtual void CloseAfterPurchase() = 0;
  void OnDestroy() override;

 private:
  void PurchaseButton_OnClick();
  void CloseButton_OnClick();
  void OnPurchaseResult(UICallback result);
  void PlayClick();

  bool buttonsSubscribed_ = false;
  // From the tap until the store answers the purchase button stays off: a second tap would pay twice.
  bool awaitingAnswer_ = false;
  bool bought_ = false;
  Engine::SubscriptionId purchaseSubscription_ = 0, closeSubscription_ = 0;
  Engine::Tweening::Tween layoutRebuild_;
  Engine::Tweening::Tween delayedHide_;
};

}  // namespace Core::Offers
