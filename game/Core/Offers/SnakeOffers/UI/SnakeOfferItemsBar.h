#pragma once
// One stage of a staged offer's window: its reward cards, its price, its underlay and its lock.
// A tap on the purchase button asks the window for the stage; a tap on the locked button shows
// the warning.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Offers/SnakeOffers/SnakeOfferData.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferItemsBarLocker.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIWarning.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/UICallback.h"

namespace Core::Offers::UI {

using Sprite = std::shared_ptr<const Engine::UI::Sprite>;

class SnakeOfferItemsBar : public Engine::Behaviour {
 public:
  Engine::Event<SnakeOfferItemsBar*, const std::function<void(::UICallback)>&> OnPurchaseRequest;
  Engine::Ptr<Engine::UI::LayoutGroup> itemsLayout;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Image> underlay;
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  Engine::Ptr<Engine::UI::Button> lockedButton;
  std::vector<Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemView>> itemsViews;
  Engine::Template itemViewPrefab;
  Engine::Ptr<SnakeOfferUIWarning> warning;
  Engine::Ptr<SnakeOfferItemsBarLocker> locker;
  std::vector<::Audio::AudioKey> clickSounds;

  const SnakeOfferData& Data() const { return data_; }
  // None for a bar that the pool had no sprite for: it shows no underlay.
  const Sprite& UnderlaySprite() const { return underlaySprite_; }

  void Init(const SnakeOfferData& stage, const std::string& price, Sprite sprite);
  // The snake's bar rebuilds its cards a moment after its layout.
  virtual void RebuildLayout();
  void Lock();
  void Unlock();
  void UnlockAnimated();

 protected:
  void OnDestroy() override;
  void RebuildCards();

 private:
  void PurchaseButton_OnClick();
  void LockedButton_OnClick();
  void OnPurchaseResult(::UICallback result);
  void PlayClick();

  SnakeOfferData data_;
  Sprite underlaySprite_;
  bool buttonsSubscribed_ = false;
  Engine::SubscriptionId purchaseSubscription_ = 0, lockedSubscription_ = 0;
  Engine::Tweening::Tween cardsRebuild_;
};

}  // namespace Core::Offers::UI
