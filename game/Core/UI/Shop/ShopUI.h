#pragma once
// The shop screen: rows of cards, the no-ads card and the income-multiplier card. It buys
// nothing itself: every card's request goes out through the provider to the shop, whose answer
// comes back to the card. It fades in on its chain turn with the game sounds off and
// interstitials held back, and fades out on close.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI
namespace Infrastructure {
class InitializationQueue;
}
namespace Core::Shop {
class ShopItemsBar;
class IncomeMultiplierShopOffer;
}  // namespace Core::Shop
namespace Core::Offers {
class NoAdsShopOffer;
}
namespace Core::UI::Shop {
class IShopRedDotOwner;
}

namespace Core::UI {

class ShopUI : public Engine::Behaviour,
               public Foundation::IConfigurableUIElement,
               public ::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr float kFadeTime = 0.4f;
  static constexpr float kHideFadeTime = 0.3f;
  static constexpr float kHideDelay = 0.1f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<::Infrastructure::InitializationQueue> initializationQueue;
  std::vector<Engine::Ptr<::Core::Shop::ShopItemsBar>> currencyItemBars;
  Engine::Ptr<::Core::Offers::NoAdsShopOffer> noAdsOffer;
  Engine::Ptr<::Core::Shop::IncomeMultiplierShopOffer> moneyMultiplierOffer;
  std::vector<Engine::Ptr<Engine::GameObject>> redDotOwnersEditor;
  std::vector<Shop::IShopRedDotOwner*> redDotOwners;
  Foundation::UIConfig config;

  ~ShopUI() override;
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake() override;
  void Init();
  void Show();
  // Nothing, and no callback, when the screen is not displayed.
  void Hide(std::function<void()> onAnimationEndCallback);
  void Interrupted();
  void ShowShopFirstPurchaseBonus();
  void HideFirstPurchaseBonus();
  bool IsDisplayed() const { return isDisplayed_; }
  // Authoring: every descendant carrying a red-dot owner, inactive ones included.
  void CollectRedDotOwners();

 protected:
  void Start() override;

 private:
  void CloseButton_OnClick();
  void Unsubscribe();
  void ReleaseBlocks();

  std::vector<Engine::SubscriptionId> barRequests_;
  Engine::SubscriptionId multiplierRequest_ = 0;
  // Parallel to redDotOwners: the owner's component, to know it is still there.
  std::vector<Engine::Ptr<Engine::Component>> redDotComponents_;
  std::vector<Engine::SubscriptionId> redDots_;
  bool isDisplayed_ = false;
  bool blocking_ = false;
  bool awake_ = false;
};

}  // namespace Core::UI
