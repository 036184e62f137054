#include "game/Core/UI/Offers/NewbieOfferUI.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/Items/ConsumableItemParticleHelper.h"
#include "game/Core/UI/Items/ConsumableItemViewBuilder.h"
#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI {

using Providers::NewbieOfferUIProvider;

Engine::UI::RectTransform* NewbieOfferUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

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
  if (!buttonsSubscribed_) {
    if (purchaseButton) purchaseSubscription_ = purchaseButton->onClick.AddListener([this] { PurchaseButton_OnClick(); }, this);
    if (closeButton) closeSubscription_ = closeButton->onClick.AddListener([this] { CloseButton_OnClick(); }, this);
    buttonsSubscribed_ = true;
  }
}

void NewbieOfferUI::Show() {
  if (purchaseButton) purchaseButton->SetInteractable(!awaitingAnswer_);
  if (content) ::Extensions::Show(*content, 0.4f);
  for (auto& view : itemsViews)
    if (view) view->Rebuild(false);
  rowsRebuild_.Kill();
  Engine::Ptr<NewbieOfferUI> self(this);
  rowsRebuild_ = Engine::Tweening::DOVirtual::DelayedCall(0.05f, [self] {
    if (!self) return;
    for (auto& row : self->layoutsGroups)
      if (row) ::Extensions::Rebuild(*row);
  });
}

void NewbieOfferUI::Hide() {
  if (content) ::Extensions::Hide(*content, nullptr, 0.3f, 0.1f);
}

void NewbieOfferUI::Interrupted() { Hide(); }

void NewbieOfferUI::SetPrice(const std::string& price) {
  if (priceText) priceText->SetText(Engine::Format(priceTextFormat, price));
}

void NewbieOfferUI::SetWorth(int worth) {
  if (worthText) worthText->SetText(Engine::Format(worthTextFormat, worth));
}

void NewbieOfferUI::InitializeTimer(::Core::Helpers::Timer* timer) {
  if (timerUI && timer) timerUI->Init(timer);
}

bool NewbieOfferUI::IsShown() const {
  return content && content->gameObject()->activeSelf() && content->interactable();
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
  Engine::Haptics::Medium();
  PlayClick();
}

void NewbieOfferUI::OnPurchaseResult(UICallback result) {
  awaitingAnswer_ = false;
  if (purchaseButton && result != UICallback::Success) purchaseButton->SetInteractable(true);
  switch (result) {
    case UICallback::Success: {
      if (purchaseButton) purchaseButton->SetInteractable(false);
      for (auto& view : itemsViews) {
        Engine::Ptr<ConsumableItems::ConsumableItemParticleHelper> particles;
        if (view && view->TryGetItemHelper(particles)) particles->Enable();
      }
      delayedHide_.Kill();
      delayedHide_ = Engine::Tweening::DOVirtual::DelayedCall(hideDelay, [] { NewbieOfferUIProvider::HideAll(); });
      break;
    }
    case UICallback::NoInternet:
      if (purchaseButton) Providers::NoInternetWarningUIProvider::Show(purchaseButton->transform()->position());
      break;
    default:
      break;
  }
}

void NewbieOfferUI::CloseButton_OnClick() {
  NewbieOfferUIProvider::HideOffer();
  Engine::Haptics::Medium();
  PlayClick();
}

void NewbieOfferUI::PlayClick() {
  for (auto key : clickSounds) ::Infrastructure::Services::AudioService::PlaySound(key, nullptr);
}

void NewbieOfferUI::OnDestroy() {
  if (purchaseButton) purchaseButton->onClick.RemoveListener(purchaseSubscription_);
  if (closeButton) closeButton->onClick.RemoveListener(closeSubscription_);
  rowsRebuild_.Kill();
}

}  // namespace Core::UI
