#include "game/Core/Offers/Common/OfferBundleWindow.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/Items/ConsumableItemParticleHelper.h"
#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::Offers {

using ::Core::UI::ConsumableItems::ConsumableItemParticleHelper;
using ::Core::UI::ConsumableItems::ConsumableItemViewBuilder;

Engine::UI::RectTransform* OfferBundleWindow::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void OfferBundleWindow::InitBundle(const std::string& price, int worth, const Items& items) {
  if (!buttonsSubscribed_) {
    if (purchaseButton) purchaseSubscription_ = purchaseButton->onClick.AddListener([this] { PurchaseButton_OnClick(); }, this);
    if (closeButton) closeSubscription_ = closeButton->onClick.AddListener([this] { CloseButton_OnClick(); }, this);
    buttonsSubscribed_ = true;
  }
  SetPrice(price);
  SetWorth(worth);
  for (auto it = itemsViews.rbegin(); it != itemsViews.rend(); ++it)
    if (*it) Engine::Object::Destroy((*it)->gameObject());
  itemsViews.clear();
  for (const auto& item : items)
    if (item) BuildItemView(item.get());
}

void OfferBundleWindow::BuildItemView(::Core::ConsumableItems::ConsumableItem* item) {
  if (!itemsLayout) return;
  ConsumableItemViewBuilder().Construct(item, itemViewPrefab, itemsLayout->transform()).WithGlow().WithoutCurrencyIcon().AddToList(
      itemsViews);
}

void OfferBundleWindow::SetPrice(const std::string& price) {
  if (priceText) priceText->SetText(Engine::Format(priceTextFormat, price));
}

void OfferBundleWindow::SetWorth(int worth) {
  if (worthText) worthText->SetText(Engine::Format(worthTextFormat, worth));
}

void OfferBundleWindow::Show() {
  if (purchaseButton) purchaseButton->SetInteractable(!awaitingAnswer_ && !bought_);
  if (content) ::Extensions::Show(*content, 0.4f);
  for (auto& view : itemsViews)
    if (view) view->Rebuild(false);
  layoutRebuild_.Kill();
  Engine::Ptr<OfferBundleWindow> self(this);
  layoutRebuild_ = Engine::Tweening::DOVirtual::DelayedCall(0.05f, [self] {
    if (self && self->itemsLayout) ::Extensions::Rebuild(*self->itemsLayout);
  });
}

void OfferBundleWindow::Hide(std::function<void()> callback) {
  if (content)
    ::Extensions::Hide(*content, std::move(callback), 0.3f, 0.1f);
  else if (callback)
    callback();
}

bool OfferBundleWindow::IsShown() const {
  return content && content->gameObject()->activeSelf() && content->interactable();
}

void OfferBundleWindow::PurchaseButton_OnClick() {
  if (!bought_ && !awaitingAnswer_) {
    awaitingAnswer_ = true;
    if (purchaseButton) purchaseButton->SetInteractable(false);
    Engine::Ptr<OfferBundleWindow> self(this);
    // The window may be gone by the time a slow store answers.
    const bool asked = RequestPurchase([self](UICallback result) {
      if (self) self->OnPurchaseResult(result);
    });
    if (!asked) {
      awaitingAnswer_ = false;
      if (purchaseButton) purchaseButton->SetInteractable(true);
    }
  }
  Engine::Haptics::Medium();
  PlayClick();
}

void OfferBundleWindow::OnPurchaseResult(UICallback result) {
  awaitingAnswer_ = false;
  if (purchaseButton && !bought_) purchaseButton->SetInteractable(result != UICallback::Success);
  switch (result) {
    case UICallback::Success: {
      bought_ = true;
      for (auto& view : itemsViews) {
        Engine::Ptr<ConsumableItemParticleHelper> particles;
        if (view && view->TryGetItemHelper(particles)) particles->Enable();
      }
      delayedHide_.Kill();
      Engine::Ptr<OfferBundleWindow> self(this);
      delayedHide_ = Engine::Tweening::DOVirtual::DelayedCall(hideDelay, [self] {
        if (self) self->CloseAfterPurchase();
      });
      break;
    }
    case UICallback::NoInternet:
      if (purchaseButton) ::Core::UI::Providers::NoInternetWarningUIProvider::Show(purchaseButton->transform()->position());
      break;
    default:
      break;
  }
}

void OfferBundleWindow::CloseButton_OnClick() {
  OnCloseTapped();
  Engine::Haptics::Medium();
  PlayClick();
}

void OfferBundleWindow::PlayClick() {
  for (auto key : clickSounds) ::Infrastructure::Services::AudioService::PlaySound(key, nullptr);
}

void OfferBundleWindow::OnDestroy() {
  if (purchaseButton) purchaseButton->onClick.RemoveListener(purchaseSubscription_);
  if (closeButton) closeButton->onClick.RemoveListener(closeSubscription_);
  layoutRebuild_.Kill();
}

}  // namespace Core::Offers
