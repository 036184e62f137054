/*
 * Offers two ways to take the card, a rewarded video or gems, and both end by raising
 * OnGetButtonClickAction with this card. Init and Redraw decide together which buttons show, from
 * the remote video flag and the shop flag, and Redraw relies on Init having run first. A gem press
 * tries to pay at once, opens the gem offer when the balance is short, and tries again after a
 * purchase. Once the card has landed, a timed shine takes the place of the dissolve background.
 */
#include "game/Core/UI/LevelUp/RVLevelUpSelectBar.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Shop/ShopController.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Services::AdsProvider;

namespace {
void SetActive(const Engine::Component* c, bool active) {
  if (c && c->gameObject()) c->gameObject()->SetActive(active);
}
}  // namespace

void RVLevelUpSelectBar::Init() {
  LevelUpSelectBar::Init();
  SetActive(shinyBG.get(), false);
  if (getButtonWithGems) getButtonWithGems->onClick.AddListener([this] { OnGetButtonWithGemsClick(); }, this);
  // Without videos the get button is hidden and the gem button moves to the lower position, if one
  // is set.
  if (!Orvanta::remoteConfig().IsEnableRVInLevelUpUI) {
    if (getButtonWithGems && getButtonWithGemsDownPos)
      getButtonWithGems->transform()->SetLocalPosition(getButtonWithGemsDownPos->localPosition());
    SetActive(getButton.get(), false);
    if (line) line->SetActive(true);
  }
}

void RVLevelUpSelectBar::OnDestroy() {
  shinyEnd_.Kill();
  LevelUpSelectBar::OnDestroy();
}

void RVLevelUpSelectBar::Redraw(std::shared_ptr<const Engine::UI::Sprite> icon, const std::string& description, StatsType statsType) {
  // The shop flag shows either the gem button or the line. The get button stays as Init left it,
  // except when both flags are off: then the button Init hid is shown again.
  if (::Core::Shop::ShopController::IsShopEnabled) {
    SetActive(getButtonWithGems.get(), true);
    if (line) line->SetActive(false);
  } else {
    SetActive(getButtonWithGems.get(), false);
    if (line) line->SetActive(true);
    // With neither the video flag nor the shop the card would have no button at all.
    if (!Orvanta::remoteConfig().IsEnableRVInLevelUpUI) SetActive(getButton.get(), true);
  }
  LevelUpSelectBar::Redraw(std::move(icon), description, statsType);
  Orvanta::RewardedButtonActive(kPlacement);
}

Engine::RoutineHandle RVLevelUpSelectBar::ShowAnimation(std::function<void(bool)> onLanded) {
  Engine::Ptr<RVLevelUpSelectBar> self(this);
  // The caller's callback is wrapped so that it hears of the landing before the shine starts.
  return LevelUpSelectBar::ShowAnimation([self, onLanded = std::move(onLanded)](bool rewarded) {
    if (onLanded) onLanded(rewarded);
    if (self) self->Shiny();
  });
}

void RVLevelUpSelectBar::Shiny() {
  if (!shinyBG) return;
  if (disolveBG) disolveBG->SetActive(false);
  SetActive(shinyBG.get(), true);
  shinyBG->Play(true);
  Engine::Ptr<RVLevelUpSelectBar> self(this);
  // Shiny is public and may run again before the last shine ends; the old timer would then cut the
  // new shine short.
  shinyEnd_.Kill();
  shinyEnd_ = Engine::Tweening::DOVirtual::DelayedCall(shinyBG->duration, [self] {
    if (!self) return;
    SetActive(self->shinyBG.get(), false);
    if (self->disolveBG) self->disolveBG->SetActive(true);
  });
}

void RVLevelUpSelectBar::OnGetButtonClick() {
  Engine::Ptr<RVLevelUpSelectBar> self(this);
  // The return value only tells whether the request was accepted. The reward arrives later in the
  // callback, when the card may be gone, and an unrewarded video leaves the card untaken.
  const bool accepted = AdsProvider::TryShowRewarded(kPlacement, [self](bool rewarded) {
    if (!self || !rewarded) return;
    self->PlayGetSounds();
    self->OnGetButtonClickAction.Invoke(self.get());
  });
  if (accepted || !getButton) return;
  // Killing with completion brings the button to the end of its last shake first, so quick
  // repeated presses do not add up to a lasting tilt.
  noRVButtonShakeTween.Kill(true);
  noRVButtonShakeTween = Engine::Tweening::DOShakeRotation(*getButton->transform(), 0.5f, 20.0f, 5, 20.0f, true);
  Providers::NoInternetWarningUIProvider::Show(getButton->transform()->position());
}

bool RVLevelUpSelectBar::TryPayWithGems() {
  auto* currencies = ::Infrastructure::Services::Service::Get<CurrencyDataStore>();
  const auto& price = AdsProvider::SkipAdCurrency;
  // A balance equal to the price is enough: with a price of 30, 30 gems pay and 29 return false
  // with nothing removed. The price is taken before the card is reported as chosen.
  if (!currencies || currencies->GetValue(price.type) < price.value) return false;
  currencies->Remove(price.type, price.value, kPlacement);
  OnGetButtonClickAction.Invoke(this);
  return true;
}

void RVLevelUpSelectBar::OnGetButtonWithGemsClick() {
  // The sound belongs to the press, so it also plays when the press only opens the gem offer; a
  // payment after that purchase does not repeat it.
  PlayGetSounds();
  if (TryPayWithGems()) return;
  Engine::Ptr<RVLevelUpSelectBar> self(this);
  Providers::ShopUIProvider::InitGemOfferUI(AdsProvider::SkipAdCurrency.value, [self](bool bought) {
    // The window may sell a pack smaller than the price (its largest when none covers it): the
    // card is taken only once the balance really covers the price, never for fewer gems.
    if (bought && self) self->TryPayWithGems();
  });
  Providers::ShopUIProvider::ShowGemOfferUI();
}

}  // namespace Core::UI
