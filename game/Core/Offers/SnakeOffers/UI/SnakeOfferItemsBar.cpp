#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferItemsBar.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/UI/Items/ConsumableItemViews.h"
#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::Offers::UI {

using ::UICallback;
using ::Core::UI::ConsumableItems::ConsumableItemView;

void SnakeOfferItemsBar::Init(const SnakeOfferData& stage, const std::string& price, Sprite sprite) {
  if (!buttonsSubscribed_) {
    if (purchaseButton) purchaseSubscription_ = purchaseButton->onClick.AddListener([this] { PurchaseButton_OnClick(); }, this);
    if (lockedButton) lockedSubscription_ = lockedButton->onClick.AddListener([this] { LockedButton_OnClick(); }, this);
    buttonsSubscribed_ = true;
  }
  data_ = stage;
  ::Core::UI::ConsumableItems::DestroyViews(itemsViews);
  ::Core::UI::ConsumableItems::ConsumableItemViewBuilder builder;
  for (const auto& item : stage.consumableItems)
    if (item && itemsLayout)
      builder.Construct(item.get(), itemViewPrefab, itemsLayout->transform()).WithoutCurrencyIcon().Rebuild().AddToList(itemsViews);
  underlaySprite_ = std::move(sprite);
  if (underlay) {
    underlay->SetSprite(underlaySprite_);
    underlay->SetEnabled(static_cast<bool>(underlaySprite_));
  }
  Lock();
  if (!stage.isFree && priceText) priceText->SetText(price);
  if (purchaseButton) purchaseButton->SetInteractable(true);
}

void SnakeOfferItemsBar::RebuildLayout() {
  if (itemsLayout) ::Extensions::Rebuild(*itemsLayout);
  cardsRebuild_.Kill();
  Engine::Ptr<SnakeOfferItemsBar> self(this);
  cardsRebuild_ = Engine::Tweening::DOVirtual::DelayedCall(0.05f, [self] {
    if (self) self->RebuildCards();
  });
}

void SnakeOfferItemsBar::RebuildCards() { ::Core::UI::ConsumableItems::RebuildViews(itemsViews); }

void SnakeOfferItemsBar::Lock() {
  if (locker) locker->Lock();
}
void SnakeOfferItemsBar::Unlock() {
  if (locker) locker->Unlock();
}
void SnakeOfferItemsBar::UnlockAnimated() {
  if (locker) locker->UnlockAnimated();
}

void SnakeOfferItemsBar::PurchaseButton_OnClick() {
  Engine::Ptr<SnakeOfferItemsBar> self(this);
  OnPurchaseRequest.Invoke(this, [self](UICallback result) {
    // The bar may be gone by the time a slow store answers.
    if (self) self->OnPurchaseResult(result);
  });
  PlayClick();
  Engine::Haptics::Medium();
}

void SnakeOfferItemsBar::LockedButton_OnClick() {
  if (warning) warning->Show();
  PlayClick();
  Engine::Haptics::Medium();
}

void SnakeOfferItemsBar::OnPurchaseResult(UICallback result) {
  switch (result) {
    case UICallback::Success:
      if (purchaseButton) purchaseButton->SetInteractable(false);
      if (warning) warning->HideImmediately();
      ::Core::UI::ConsumableItems::EnableParticles(itemsViews);
      break;
    case UICallback::NoInternet:
      ::Core::UI::Providers::NoInternetWarningUIProvider::ShowAt(purchaseButton.get());
      break;
    default:
      break;
  }
}

void SnakeOfferItemsBar::PlayClick() { ::Audio::AudioExtensions::PlayAll(clickSounds); }

void SnakeOfferItemsBar::OnDestroy() {
  if (purchaseButton) purchaseButton->onClick.RemoveListener(purchaseSubscription_);
  if (lockedButton) lockedButton->onClick.RemoveListener(lockedSubscription_);
  cardsRebuild_.Kill();
}

}  // namespace Core::Offers::UI
