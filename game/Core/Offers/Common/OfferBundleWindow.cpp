#include "game/Core/Offers/Common/OfferBundleWindow.h"

#include "engine/tween/DOTween.h"
#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::Offers {

using ::Core::UI::ConsumableItems::ConsumableItemViewBuilder;

void OfferBundleWindow::InitBundle(const std::string& price, int worth, const Items& items) {
  BindButtons();
  SetPrice(price);
  SetWorth(worth);
  ::Core::UI::ConsumableItems::DestroyViews(itemsViews);
  for (const auto& item : items)
    if (item) BuildItemView(item.get());
}

void OfferBundleWindow::BuildItemView(::Core::ConsumableItems::ConsumableItem* item) {
  if (!itemsLayout) return;
  ConsumableItemViewBuilder().Construct(item, itemViewPrefab, itemsLayout->transform()).WithGlow().WithoutCurrencyIcon().AddToList(
      itemsViews);
}

void OfferBundleWindow::Show() {
  ShowContent(!awaitingAnswer_ && !bought_);
  layoutRebuild_.Kill();
  Engine::Ptr<OfferBundleWindow> self(this);
  layoutRebuild_ = Engine::Tweening::DOVirtual::DelayedCall(0.05f, [self] {
    if (self && self->itemsLayout) ::Extensions::Rebuild(*self->itemsLayout);
  });
}

void OfferBundleWindow::Hide(std::function<void()> callback) { HideContent(std::move(callback)); }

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
  TapFeedback();
}

void OfferBundleWindow::OnPurchaseResult(UICallback result) {
  awaitingAnswer_ = false;
  if (purchaseButton && !bought_) purchaseButton->SetInteractable(result != UICallback::Success);
  ShowPurchaseResult(result);
  if (result != UICallback::Success) return;
  bought_ = true;
  delayedHide_.Kill();
  Engine::Ptr<OfferBundleWindow> self(this);
  delayedHide_ = Engine::Tweening::DOVirtual::DelayedCall(hideDelay, [self] {
    if (self) self->CloseAfterPurchase();
  });
}

void OfferBundleWindow::CloseButton_OnClick() {
  OnCloseTapped();
  TapFeedback();
}

void OfferBundleWindow::OnDestroy() {
  ItemBundleWindow::OnDestroy();
  layoutRebuild_.Kill();
}

}  // namespace Core::Offers
