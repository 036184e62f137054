#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferBar.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/Items/ConsumableItemParticleHelper.h"
#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::Offers {

using ::Core::UI::ConsumableItems::ConsumableItemParticleHelper;
using ::Core::UI::ConsumableItems::ConsumableItemViewBuilder;

void PickOneOfferBar::Initialize(const PickOneOfferData& data) {
  if (purchaseButton && !purchaseSubscription_)
    purchaseSubscription_ = purchaseButton->onClick.AddListener([this] { PurchaseButton_OnClick(); }, this);
  uniqueID_ = data.uniqueID;
  if (priceText) priceText->SetText(Engine::Format(priceTextFormat, data.price));
  if (purchaseButton) purchaseButton->SetInteractable(true);
}

void PickOneOfferBar::PurchaseButton_OnClick() {
  OnSelected.Invoke(this, [self = Engine::Ptr<PickOneOfferBar>(this)](UICallback result) {
    // The window and its bars may be gone by the time a slow store answers.
    if (self) self->OnSelectedCallback(result);
  });
  Engine::Haptics::Light();
  for (auto key : clickSounds) ::Infrastructure::Services::AudioService::PlaySound(key, nullptr);
}

void PickOneOfferBar::OnSelectedCallback(UICallback result) {
  if (result == UICallback::NoInternet && purchaseButton)
    ::Core::UI::Providers::NoInternetWarningUIProvider::Show(purchaseButton->transform()->position());
}

void PickOneOfferBar::OnDestroy() {
  if (purchaseButton && purchaseSubscription_) purchaseButton->onClick.RemoveListener(purchaseSubscription_);
  purchaseSubscription_ = 0;
}

void PickOneOfferItemsBar::Initialize(const PickOneOfferData& data) {
  PickOneOfferBar::Initialize(data);
  for (auto it = itemsViews.rbegin(); it != itemsViews.rend(); ++it)
    if (*it) Engine::Object::Destroy((*it)->gameObject());
  itemsViews.clear();
  if (!itemsLayout) return;
  for (const auto& item : data.consumableItems)
    if (item)
      ConsumableItemViewBuilder().Construct(item.get(), itemViewPrefab, itemsLayout->transform()).WithGlow().WithoutCurrencyIcon().AddToList(
          itemsViews);
}

void PickOneOfferItemsBar::RebuildLayout() {
  for (auto& view : itemsViews)
    if (view) view->Rebuild(false);
  layoutRebuild_.Kill();
  Engine::Ptr<PickOneOfferItemsBar> self(this);
  layoutRebuild_ = Engine::Tweening::DOVirtual::DelayedCall(0.05f, [self] {
    if (self && self->itemsLayout) ::Extensions::Rebuild(*self->itemsLayout);
  });
}

void PickOneOfferItemsBar::OnSelectedCallback(UICallback result) {
  PickOneOfferBar::OnSelectedCallback(result);
  if (result != UICallback::Success) return;
  if (purchaseButton) purchaseButton->SetInteractable(false);
  AnimateReward();
}

void PickOneOfferItemsBar::AnimateReward() {
  for (auto& view : itemsViews) {
    Engine::Ptr<ConsumableItemParticleHelper> particles;
    if (view && view->TryGetItemHelper(particles)) particles->Enable();
  }
}

void PickOneOfferItemsBar::OnDestroy() {
  layoutRebuild_.Kill();
  PickOneOfferBar::OnDestroy();
}

void PickOneOfferGetAllBar::OnSelectedCallback(UICallback result) {
  PickOneOfferBar::OnSelectedCallback(result);
  if (result != UICallback::Success) return;
  if (purchaseButton) purchaseButton->SetInteractable(false);
  for (auto& bar : itemsBars)
    if (bar) bar->AnimateReward();
}

}  // namespace Core::Offers
