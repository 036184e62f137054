#pragma once
// The bars of the pick-one window: each sells one product with its own price and purchase button.
// An items bar shows the product's reward cards; a get-all bar stands for the rewards of the item
// bars it lists and lights them all up when bought.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Offers/PickOneOffers/PickOneOfferData.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/UICallback.h"

namespace Core::Offers {

class PickOneOfferBar : public Engine::Behaviour {
 public:
  using UICallback = ::UICallback;

  Engine::Event<PickOneOfferBar*, const std::function<void(UICallback)>&> OnSelected;
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  Engine::Ptr<Engine::UI::Text> priceText;
  std::string priceTextFormat = "{0}";
  std::vector<::Audio::AudioKey> clickSounds;

  const std::string& UniqueID() const { return uniqueID_; }

  virtual void Initialize(const PickOneOfferData& data);
  virtual void RebuildLayout() {}
  virtual void OnSelectedCallback(UICallback result);

 protected:
  void OnDestroy() override;

 private:
  void PurchaseButton_OnClick();

  std::string uniqueID_;
  Engine::SubscriptionId purchaseSubscription_ = 0;
};

class PickOneOfferItemsBar : public PickOneOfferBar {
 public:
  Engine::Template itemViewPrefab;
  Engine::Ptr<Engine::UI::LayoutGroup> itemsLayout;
  std::vector<Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemView>> itemsViews;

  void Initialize(const PickOneOfferData& data) override;
  void RebuildLayout() override;
  void OnSelectedCallback(UICallback result) override;
  // Plays the reward particles of every card.
  virtual void AnimateReward();

 protected:
  void OnDestroy() override;

 private:
  Engine::Tweening::Tween layoutRebuild_;
};

class PickOneOfferGetAllBar : public PickOneOfferBar {
 public:
  std::vector<Engine::Ptr<PickOneOfferItemsBar>> itemsBars;

  void OnSelectedCallback(UICallback result) override;
};

}  // namespace Core::Offers
