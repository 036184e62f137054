#pragma once
// The pick-one window: one authored bar per product of the grade, the run's remaining time and a
// close button. It closes by itself hideDelay seconds after a bar was bought.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Offers/PickOneOffers/PickOneOfferData.h"
#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferBar.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::Offers {

class PickOneOfferUI : public Engine::Behaviour, public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  float hideDelay = 1.4f;
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  // In product order.
  std::vector<Engine::Ptr<PickOneOfferBar>> bars;
  std::vector<::Audio::AudioKey> clickSounds;
  ::Core::UI::Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }

  // Bar i shows product i; a bar without a product stays hidden.
  void Init(const std::vector<PickOneOfferData>& data, ::Core::Helpers::Timer* timer);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }
  bool IsShown() const;

 protected:
  void OnDestroy() override;

 private:
  void Bar_OnSelected(PickOneOfferBar* bar, const std::function<void(::UICallback)>& callback);
  void CloseButton_OnClick();
  void Unsubscribe();

  bool subscribed_ = false;
  Engine::SubscriptionId closeSubscription_ = 0;
  std::vector<Engine::SubscriptionId> barSubscriptions_;
  Engine::Tweening::Tween barsRebuild_;
  Engine::Tweening::Tween delayedHide_;
};

}  // namespace Core::Offers
