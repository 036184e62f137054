#pragma once
// The generic offer's window: the drawn picture, the bundle, its price and worth, and the offer's
// remaining time. Closing only hides it; the offer lives on until bought or out of time.
#include "engine/ui/Graphic.h"
#include "game/Core/Offers/Common/OfferBundleWindow.h"
#include "game/Core/Offers/GenericOffers/GenericOfferData.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::Offers {

class GenericOfferUI : public OfferBundleWindow {
 public:
  Engine::Ptr<Engine::UI::Image> icon;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;

  void Init(const GenericOfferData& data, ::Core::Helpers::Timer* timer);
  void InitializeTimer(::Core::Helpers::Timer* timer);
  void SetIcon(std::shared_ptr<const Engine::Rendering::Sprite> sprite);

 protected:
  bool RequestPurchase(std::function<void(UICallback)> answer) override;
  void OnCloseTapped() override;
  void CloseAfterPurchase() override;
};

}  // namespace Core::Offers
