#pragma once
// The newbie offer's window: the pack's item cards in rows, the price and worth texts, the
// remaining time, and purchase and close buttons.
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
#include "game/Core/IAP/Offers/Newbie/NewbieOfferData.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/UICallback.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::UI {

class NewbieOfferUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  float hideDelay = 1.4f;
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  std::vector<Engine::Ptr<Engine::UI::LayoutGroup>> layoutsGroups;
  int maxItemsPerLayout = 2;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Text> worthText;
  std::string priceTextFormat = "Get {0}";
  std::string worthTextFormat = "+{0}%\nValue";
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  std::vector<Engine::Ptr<ConsumableItems::ConsumableItemView>> itemsViews;
  Engine::Template itemViewPrefab;
  std::vector<::Audio::AudioKey> clickSounds;
  Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void Init(const ::Core::IAP::NewbieOfferData& data, ::Core::Helpers::Timer* timer);
  void Show();
  void Hide();
  void Interrupted();
  void SetPrice(const std::string& price);
  void SetWorth(int worth);
  void InitializeTimer(::Core::Helpers::Timer* timer);
  // True from Show until a hide starts.
  bool IsShown() const;

 protected:
  void OnDestroy() override;

 private:
  void PurchaseButton_OnClick();
  void CloseButton_OnClick();
  void OnPurchaseResult(UICallback result);
  void PlayClick();

  bool buttonsSubscribed_ = false;
  // From the tap until the purchase is answered the purchase button stays off, also when the
  // window is shown again meanwhile: a second tap would pay for the pack twice.
  bool awaitingAnswer_ = false;
  Engine::SubscriptionId purchaseSubscription_ = 0, closeSubscription_ = 0;
  Engine::Tweening::Tween rowsRebuild_;
  Engine::Tweening::Tween delayedHide_;
};

}  // namespace Core::UI
