#pragma once
// The newbie offer's window: the pack's item cards in rows, the price and worth texts, the
// remaining time, and purchase and close buttons.
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "game/Core/IAP/Offers/Newbie/NewbieOfferData.h"
#include "game/Core/UI/Items/ItemBundleWindow.h"
#include "game/Core/UI/UICallback.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::UI {

class NewbieOfferUI : public ConsumableItems::ItemBundleWindow {
 public:
  std::vector<Engine::Ptr<Engine::UI::LayoutGroup>> layoutsGroups;
  int maxItemsPerLayout = 2;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;

  NewbieOfferUI() : ItemBundleWindow("Get {0}") {}

  void Init(const ::Core::IAP::NewbieOfferData& data, ::Core::Helpers::Timer* timer);
  void Show();
  void Hide();
  void Interrupted();
  void InitializeTimer(::Core::Helpers::Timer* timer);

 protected:
  void OnDestroy() override;

 private:
  void PurchaseButton_OnClick() override;
  void CloseButton_OnClick() override;
  void OnPurchaseResult(UICallback result);

  // From the tap until the purchase is answered the purchase button stays off, also when the
  // window is shown again meanwhile: a second tap would pay for the pack twice.
  bool awaitingAnswer_ = false;
  Engine::Tweening::Tween rowsRebuild_;
  Engine::Tweening::Tween delayedHide_;
};

}  // namespace Core::UI
