#pragma once
// The shop's free-gems card: gems for a rewarded video, then locked for the remote interval. The
// lock is a timer saved under the card's key on the game clock, so it lasts through closing the
// shop and the game; a lock still running when the shop closes keeps counting and only marks its
// save at the end, and the next card of that key takes it over.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/Core/Shop/Currency_ShopItemUI.h"
#include "game/Core/UI/Shop/IShopRedDotOwner.h"

namespace Core::Helpers {
class SavableTimer;
class TimerUI;
}  // namespace Core::Helpers

namespace Core::UI::Shop {

class Currency_ShopItemUI_Rv : public ::Core::Shop::Currency_ShopItemUI, public IShopRedDotOwner {
 public:
  static constexpr const char* kPlacement = "rew_shop_free_gems";
  // Raised when free gems are claimed through the item.
  static inline Engine::Event<> OnPurchased_static;

  std::string uniqueID = "ShopFreeGems";
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  std::shared_ptr<const Engine::Rendering::Sprite> rvButtonSprite;
  std::shared_ptr<const Engine::Rendering::Sprite> timerButtonSprite;
  Engine::Ptr<Engine::UI::Image> redDot;
  std::shared_ptr<::Core::Helpers::SavableTimer> timer;
  Engine::Event<bool> onRedDotSetActive;

  Engine::Event<bool>& OnRedDotSetActive() override { return onRedDotSetActive; }
  void Init(::Core::Shop::ShopItemData* itemData, ::Core::IAP::ProductData* product) override;
  void OnPurchasedButtonClicked() override;
  void OnPurchaseCallback(bool success) override;
  bool IsLocked() const;

  // Locks left running by closed shops; a test's fresh run forgets them.
  static void ResetForNewRun();

 protected:
  void OnDestroy() override;

 private:
  void SetOfferState();
  void SetWaitingState();
  void Timer_OnComplete();
  void SetButtonLook(const std::shared_ptr<const Engine::Rendering::Sprite>& sprite, bool interactable);
};

}  // namespace Core::UI::Shop
