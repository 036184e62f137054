#pragma once
// The common base of the season pass's windows and the offer window of a paid track. The pass
// window is in BattlePass_UI.h, the tasks window in BattlePass_TaskUI.h, the HUD buttons in
// BattlePass_OpenButton.h.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/BattlePass/BattlePassType.h"
#include "game/Core/BattlePass/BattlePass_Data.h"
#include "game/Core/UI/BattlePass/BattlePass_OfferData.h"
#include "game/Core/UI/Foundation/FadingWindow.h"

namespace Core::BattlePass {
class BattlePass_Service;
}
namespace Core::IAP {
class IAPProvider;
}
namespace Engine::UI {
class Image;
}

namespace Core::UI::BattlePass {

// The sound and light haptic feedback of a pressed button.
void PlayButtonFeedback();

// A pass window: the fading window with a close button.
class BattlePassWindowBase : public Foundation::FadingWindow {
 public:
  Engine::Ptr<Engine::UI::Button> closeButton;

 protected:
  // Subscribes the close button once to `onClose`.
  void BindClose(std::function<void()> onClose);
  void OnDestroy() override;

 private:
  Engine::SubscriptionId closeSubscription_ = 0;
};

// The purchase offer of a paid track, drawn from its track's offer data. It keeps interstitials
// away itself from its show to the start of its hide.
class BattlePass_OfferUI : public BattlePassWindowBase {
 public:
  Engine::Ptr<Engine::UI::Image> background;
  Engine::Ptr<Engine::UI::Text> headerText;
  Engine::Ptr<Engine::UI::Text> worthText;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  std::vector<Engine::Ptr<Engine::Transform>> rewardBarsParents;
  std::vector<Engine::Ptr<BattlePass_OfferData>> offersData;
  std::map<::Core::BattlePass::BattlePassType, Engine::Ptr<BattlePass_OfferData>> offerDataDictionary;
  ::Core::BattlePass::BattlePassType currentOfferType = ::Core::BattlePass::BattlePassType::None;
  ::Core::IAP::IAPProvider* iAPProvider = nullptr;
  // From the start of the show to the end of the hide's fade.
  bool isDisplayed = false;

  void ManualAwake() override;
  // Redraws the offer when the track differs from the one shown.
  void Init(::Core::BattlePass::BattlePassType type);
  // Nothing while displayed.
  void Show();
  // Nothing, and no callback, while not displayed.
  void Hide(std::function<void()> onEnd);
  void Interrupted() { Hide(nullptr); }

 protected:
  void OnDestroy() override;

 private:
  void CreateDictionary();
  void Redraw(::Core::BattlePass::BattlePassType type);
  void TryUpdatePriceText();
  void SetPriceText();
  void PurchaseButton_OnClick();
  const BattlePass_OfferData* CurrentOffer() const;
  Engine::SubscriptionId purchaseSubscription_ = 0;
  Engine::SubscriptionId initSubscription_ = 0;
};

}  // namespace Core::UI::BattlePass
