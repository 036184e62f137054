#include "game/Core/UI/Offers/NewbieOfferUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI {

using Providers::NewbieOfferUIProvider;

void NewbieOfferUI::Init(const ::Core::IAP::NewbieOfferData& data, ::Core::Helpers::Timer* timer) {
  SetPrice(data.price);
  SetWorth(data.worth);
  InitializeTimer(timer);
  for (auto& view : itemsViews)
    if (view) Engine::Object::Destroy(view->gameObject());
  itemsViews.clear();
  ConsumableItems::ConsumableItemViewBuilder builder;
  size_t index = 0;
  for (const auto& item : data.consumableItems) {
    const size_t row = index++ / static_cast<size_t>(std::max(1, maxItemsPerLayout));
    if (row >= layoutsGroups.size() || !layoutsGroups[row]) break;
    builder.Construct(item.get(), itemViewPrefab, layoutsGroups[row]->transform()).WithGlow().WithoutCurrencyIcon().AddToList(
        itemsViews);
  }
  BindButtons();
}

void NewbieOfferUI::Show() {
  ShowContent(!awaitingAnswer_);
  rowsRebuild_.Kill();
  Engine::Ptr<NewbieOfferUI> self(this);
  rowsRebuild_ = Engine::Tweening::DOVirtual::DelayedCall(0.05f, [self] {
    if (!self) return;
    for (auto& row : self->layoutsGroups)
      if (row) ::Extensions::Rebuild(*row);
  });
}

void NewbieOfferUI::Hide() { HideContent(nullptr); }

void NewbieOfferUI::Interrupted() { Hide(); }

void NewbieOfferUI::InitializeTimer(::Core::Helpers::Timer* timer) {
  if (timerUI && timer) timerUI->Init(timer);
}

void NewbieOfferUI::PurchaseButton_OnClick() {
  if (!NewbieOfferUIProvider::OnProductRequest.Empty()) {
    awaitingAnswer_ = true;
    if (purchaseButton) purchaseButton->SetInteractable(false);
    Engine::Ptr<NewbieOfferUI> self(this);
    NewbieOfferUIProvider::OnProductRequest.Invoke([self](UICallback result) {
      // The window may be gone by the time a slow store answers.
      if (self) self->OnPurchaseResult(result);
    });
  }
  TapFeedback();
}

void NewbieOfferUI::OnPurchaseResult(UICallback result) {
  awaitingAnswer_ = false;
  if (purchaseButton) purchaseButton->SetInteractable(result != UICallback::Success);
  ShowPurchaseResult(result);
  if (result != UICallback::Success) return;
  delayedHide_.Kill();
  delayedHide_ = Engine::Tweening::DOVirtual::DelayedCall(hideDelay, [] { NewbieOfferUIProvider::HideAll(); });
}

void NewbieOfferUI::CloseButton_OnClick() {
  NewbieOfferUIProvider::HideOffer();
  TapFeedback();
}

void NewbieOfferUI::OnDestroy() {
  ItemBundleWindow::OnDestroy();
  rowsRebuild_.Kill();
}

}  // namespace Core::UI
