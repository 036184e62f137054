/*
 * Switches a shop card between an offer state and a waiting state, driven by a savable timer. A
 * click asks for a rewarded video, a reward passes on to the base class's purchase, and its
 * success starts the lock; the timer's end brings the offer back. When a card is destroyed with
 * its lock running, the timer is parked in a static map, from which a later Init with the same key
 * takes it.
 */
#include "game/Core/UI/Shop/Currency_ShopItemUI_Rv.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "sdk/Orvanta.h"

namespace Core::UI::Shop {

namespace {

using ::Core::Helpers::SavableTimer;

// Running locks whose cards were destroyed, by key.
std::unordered_map<std::string, std::shared_ptr<SavableTimer>>& OrphanLocks() {
  static std::unordered_map<std::string, std::shared_ptr<SavableTimer>> locks;
  return locks;
}

// Falls back to the default value of the remote data while no IAP provider exists. An interval of
// 30 minutes gives 1800 seconds.
int LockSeconds() {
  const int minutes = ::Core::IAP::IAPProvider::Instance
                          ? ::Core::IAP::IAPProvider::Instance->RemoteData().updateFreeGemsIntervalInMinutes
                          : ::Core::IAP::IAPRemoteData{}.updateFreeGemsIntervalInMinutes;
  return minutes * 60;
}

}  // namespace

void Currency_ShopItemUI_Rv::ResetForNewRun() { OrphanLocks().clear(); }

void Currency_ShopItemUI_Rv::Init(::Core::Shop::ShopItemData* itemData, ::Core::IAP::ProductData* product) {
  // The price and bonus looks of a store card do not apply: the price is a video.
  Awake();
  shopItemData = itemData;
  productData = product;
  ShowAmount();
  // On a repeated Init the old timer may live on elsewhere, so this card's handler is taken off
  // before the pointer is replaced.
  if (timer) timer->OnComplete.RemoveAll(this);
  auto& orphans = OrphanLocks();
  // Drops parked locks that have ended or lost their owner. Taking the next iterator from erase
  // keeps the loop valid while entries are removed.
  for (auto it = orphans.begin(); it != orphans.end();) it = it->second->IsWork() && it->second->owner ? std::next(it) : orphans.erase(it);
  // Taking over the parked timer avoids a second one counting under the same key; it leaves the
  // map because the card holds it from now on.
  if (auto kept = orphans.find(uniqueID); kept != orphans.end()) {
    timer = kept->second;
    orphans.erase(kept);
  } else {
    timer = std::make_shared<SavableTimer>(&::Core::Infrastructure::CoroutineRunner::Instance(), uniqueID);
  }
  // Added before SetWaitingState can start the timer, so an end raised during that start still
  // reaches the card.
  timer->OnComplete.Add([this](::Core::Helpers::Timer*, Engine::TimeSpan) { Timer_OnComplete(); }, this);
  // A saved timer counts as a lock even when it is not running yet, as after a restart of the
  // game; SetWaitingState then resumes it.
  if (timer->IsWork() || timer->HasSavedTimer())
    SetWaitingState();
  else
    SetOfferState();
}

bool Currency_ShopItemUI_Rv::IsLocked() const { return timer && timer->IsWork(); }

void Currency_ShopItemUI_Rv::SetButtonLook(const std::shared_ptr<const Engine::Rendering::Sprite>& sprite, bool interactable) {
  if (!purchaseButton) return;
  if (auto image = purchaseButton->gameObject()->GetComponent<Engine::UI::Image>()) image->SetSprite(sprite);
  purchaseButton->SetInteractable(interactable);
}

void Currency_ShopItemUI_Rv::SetOfferState() {
  Orvanta::RewardedButtonActive(kPlacement);
  SetButtonLook(rvButtonSprite, true);
  if (timerUI) timerUI->gameObject()->SetActive(false);
  if (priceText) priceText->gameObject()->SetActive(true);
  if (redDot) redDot->gameObject()->SetActive(true);
  onRedDotSetActive.Invoke(true);
}

void Currency_ShopItemUI_Rv::SetWaitingState() {
  if (timerUI) timerUI->Init(timer.get());
  SetButtonLook(timerButtonSprite, false);
  if (priceText) priceText->gameObject()->SetActive(false);
  if (timerUI) timerUI->gameObject()->SetActive(true);
  if (redDot) redDot->gameObject()->SetActive(false);
  onRedDotSetActive.Invoke(false);
  // A lock taken over from an earlier card is already running and must not be started again.
  if (timer->IsWork()) return;
  timer->ResumeOrStart(LockSeconds(), true);
}

void Currency_ShopItemUI_Rv::Timer_OnComplete() { SetOfferState(); }

void Currency_ShopItemUI_Rv::OnPurchasedButtonClicked() {
  if (IsLocked()) return;
  const bool shown = ::Infrastructure::Services::AdsProvider::TryShowRewarded(
      kPlacement, [self = Engine::Ptr<Currency_ShopItemUI_Rv>(this)](bool rewarded) {
        // Names the base version on purpose: the virtual call would come back to this override and
        // ask for another video.
        if (self && rewarded) self->ShopItemUI::OnPurchasedButtonClicked();
      });
  if (!shown)
    Providers::NoRvAvailableWarningUIProvider::Show(purchaseButton ? purchaseButton->transform()->position() : transform()->position());
}

void Currency_ShopItemUI_Rv::OnPurchaseCallback(bool success) {
  // A failed purchase leaves the card in its offer state, without a lock.
  if (!success) return;
  SetWaitingState();
  OnPurchased_static.Invoke();
}

void Currency_ShopItemUI_Rv::OnDestroy() {
  ShopItemUI::OnDestroy();
  if (!timer) return;
  // The handler captures this, so it must go before the timer is parked, or the end of the lock
  // would call into a destroyed card.
  timer->OnComplete.RemoveAll(this);
  // The lock counts on without the card: its end is still written to its save.
  if (timer->IsWork()) OrphanLocks()[uniqueID] = timer;
  timer.reset();
}

}  // namespace Core::UI::Shop
