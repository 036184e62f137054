/*
 * Runs the window that sells or gives energy when the balance is too low for the next arrival.
 * Init takes the items, the price and a getter for the next visitor's timer, fills the widgets and
 * subscribes to the buttons and the energy balance; Show and Hide play the animations. Clicks go
 * out through the request callbacks of DemandEnergyRestoreOfferProvider. A successful answer, a
 * sufficient balance or the end of the recovery countdown asks the same provider to hide the
 * offer.
 */
#include "game/Core/Demand/UI/DemandEnergyRestoreOfferUI.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/UI/Foundation/CustomProgressBar.h"
#include "game/Core/UI/Items/ConsumableItemGlowHelper.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/UIProvider/DemandEnergyRestoreOfferProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationExtensions.h"
#include "game/Helpers/OnEnableAnimations/OnEnableGroupFadeAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableMoveAnim.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "sdk/Orvanta.h"

namespace Core::Demand {

using ::Core::UI::Providers::DemandEnergyRestoreOfferProvider;
using ::Features::SimpleAnimation::Helpers::SimpleAnimationExtensions;

namespace {
void ClickFeedback() {
  Engine::Haptics::Light();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}
}  // namespace

// Ad and purchase answers can arrive after the window is gone; they test this flag first.
DemandEnergyRestoreOfferUI::~DemandEnergyRestoreOfferUI() { *alive_ = false; }

Engine::UI::RectTransform* DemandEnergyRestoreOfferUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void DemandEnergyRestoreOfferUI::Init(TimerGetter nextVisitor, Item* rvItem, Item* iapItem, Item* tutorialItem,
                                      const std::string& price, bool isShowTutorial) {
  // Without this a second Init would leave doubled listeners, and one click would be handled
  // twice.
  Unsubscribe();
  demandService_ = DemandService::Instance;
  RVItem_ = Engine::Ptr<Item>(rvItem);
  iapItem_ = Engine::Ptr<Item>(iapItem);
  tutorialItem_ = Engine::Ptr<Item>(tutorialItem);
  nextVisitor_ = std::move(nextVisitor);
  isTutorial_ = isShowTutorial;
  if (tutorialPanel) tutorialPanel->SetActive(isShowTutorial);
  SetEnergyBarValue();
  SetEnergyText();
  // Binds a timer at once; the routine would do so only after its first second.
  UpdateNextVisitorTimer(nextVisitor_ ? nextVisitor_() : nullptr);
  StopCoroutine(refreshRoutine_);
  refreshRoutine_ = StartCoroutine(RefreshNextVisitor());
  // This slot shows the tutorial item or the ad item, matching the one of the two buttons made
  // visible below.
  if (freeConsumableItem) freeConsumableItem->Initialize(isShowTutorial ? tutorialItem : rvItem);
  if (iapConsumableItem) {
    iapConsumableItem->Initialize(iapItem);
    Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemGlowHelper> glow;
    if (iapConsumableItem->TryGetItemHelper(glow)) glow->Enable();
  }
  if (rvConsumableItemButton) rvConsumableItemButton->gameObject()->SetActive(!isShowTutorial);
  if (tutorialConsumableItemButton) tutorialConsumableItemButton->gameObject()->SetActive(isShowTutorial);
  if (recoverEnergyValueText && demandService_)
    recoverEnergyValueText->SetText(Engine::Format(recoverEnergyValueTextFormat, demandService_->EnergyRecoveryPackValue()));
  // The window counts down on its own timer, started from the service's remaining seconds, and
  // hides when it ends. Without a service the timer is created but not started.
  if (needRestoreTimer) needRestoreTimer->Stop();
  needRestoreTimer = std::make_unique<::Core::Helpers::Timer>(this);
  needRestoreTimer->OnComplete.Add([](::Core::Helpers::Timer*, Engine::TimeSpan) { DemandEnergyRestoreOfferProvider::OfferUI_Hide(); });
  if (recoverEnergyTimerUI) recoverEnergyTimerUI->Init(needRestoreTimer.get());
  if (demandService_)
    needRestoreTimer->Start(static_cast<int>(std::min<uint64_t>(demandService_->CurrentEnergyRecoveryPackTime_seconds(), INT32_MAX)));
  SetPrice(price);
  if (rvConsumableItemButton) rvClick_ = rvConsumableItemButton->onClick.AddListener([this] { RvButton_OnClick(); }, this);
  if (tutorialConsumableItemButton)
    tutorialClick_ = tutorialConsumableItemButton->onClick.AddListener([this] { TutorialButton_OnClick(); }, this);
  if (iapConsumableItemButton) iapClick_ = iapConsumableItemButton->onClick.AddListener([this] { IapButton_OnClick(); }, this);
  if (continueWaitingButton)
    continueClick_ = continueWaitingButton->onClick.AddListener([this] { ContinueButton_OnClick(); }, this);
  if (demandService_) energyChanged_ = demandService_->OnEnergyChanged.Add([this](uint64_t v) { DemandService_OnEnergyChanged(v); }, this);
}

// Asks again each second, because the nearest visitor's timer can change while the window is open.
// The loop has no end of its own; Hide and a new Init stop it.
Engine::Routine DemandEnergyRestoreOfferUI::RefreshNextVisitor() {
  for (;;) {
    co_await Engine::WaitForSeconds{1.0f};
    UpdateNextVisitorTimer(nextVisitor_ ? nextVisitor_() : nullptr);
  }
}

void DemandEnergyRestoreOfferUI::UpdateNextVisitorTimer(::Core::Helpers::Timer* timer) {
  // A null answer keeps the last timer on display, and an unchanged one is not bound again.
  if (!timer || !nextVisitorTimerUI || timer == boundVisitorTimer_) return;
  boundVisitorTimer_ = timer;
  nextVisitorTimerUI->Init(timer);
}

// Moves the bar to balance / max in half a second, for example to 0.3 for 30 of 100. A maximum of
// 0 counts as full, which avoids dividing by zero.
void DemandEnergyRestoreOfferUI::SetEnergyBarValue() {
  if (!demandService_ || !demandEnergyBar) return;
  const uint64_t max = demandService_->MaxEnergy();
  const float target = max == 0 ? 1.0f : static_cast<float>(static_cast<double>(demandService_->CurrentEnergy()) / static_cast<double>(max));
  // Stops the earlier tween so that two do not write to the bar at once.
  barTween_.Kill(false);
  Engine::Ptr<::Core::UI::CustomProgressBar> bar = demandEnergyBar;
  barTween_ = Engine::Tweening::DOTween::To([bar] { return bar ? bar->Value() : 0.0f; },
                                            [bar](float v) {
                                              if (bar) bar->SetValue(v);
                                            },
                                            target, 0.5f)
                  .SetEase(Engine::Tweening::Ease::OutBack)
                  .SetLink(*gameObject());
}

void DemandEnergyRestoreOfferUI::SetEnergyText() {
  if (!demandService_ || !demandEnergyBarText) return;
  const uint64_t balance = demandService_->CurrentEnergy();
  const uint64_t max = demandService_->MaxEnergy();
  demandEnergyBarText->SetText(Engine::Format(demandEnergyBarTextFormat, balance, max));
  // The colour follows the same ratio as the bar, held to 0..1: a balance of 1000 of 100 gives 10
  // and takes the colour at 1.
  const float ratio = max == 0 ? 1.0f : static_cast<float>(static_cast<double>(balance) / static_cast<double>(max));
  demandEnergyBarText->SetColor(demandEnergyBarTextColor.Evaluate(Engine::Mathf::Clamp01(ratio)));
}

// Redraws from the service's current state, not from the passed value, and closes the offer as
// soon as the next arrival is affordable.
void DemandEnergyRestoreOfferUI::DemandService_OnEnergyChanged(uint64_t) {
  SetEnergyBarValue();
  SetEnergyText();
  if (demandService_ && demandService_->HasEnergyToSpawn()) DemandEnergyRestoreOfferProvider::OfferUI_Hide();
}

// The returned answer covers only the start of the ad; the callback brings its end. A missing
// connection or ad shows a warning at the button, and Failed shows nothing.
void DemandEnergyRestoreOfferUI::RvButton_OnClick() {
  ClickFeedback();
  if (!DemandEnergyRestoreOfferProvider::GetRVItemRequest) return;
  auto life = alive_;
  const UICallback answer = DemandEnergyRestoreOfferProvider::GetRVItemRequest(RVItem_.get(), [life](bool success) {
    if (*life && success) DemandEnergyRestoreOfferProvider::OfferUI_Hide();
  });
  const Engine::Vector3 at = rvConsumableItemButton ? rvConsumableItemButton->transform()->position() : Engine::Vector3(0.0f);
  if (answer == UICallback::NoAdsAvailable) ::Core::UI::Providers::NoRvAvailableWarningUIProvider::Show(at);
  if (answer == UICallback::NoInternet) ::Core::UI::Providers::NoInternetWarningUIProvider::Show(at);
}

// The free item has no answer to wait for, so the window closes right away, even with no request
// handler set.
void DemandEnergyRestoreOfferUI::TutorialButton_OnClick() {
  ClickFeedback();
  if (DemandEnergyRestoreOfferProvider::GetFreeItemRequest) DemandEnergyRestoreOfferProvider::GetFreeItemRequest(tutorialItem_.get());
  DemandEnergyRestoreOfferProvider::OfferUI_Hide();
}

// Nothing is returned here: the answer comes through the callback, possibly long after the click.
// Success closes the window, NoInternet warns at the button, and Failed leaves the window open.
void DemandEnergyRestoreOfferUI::IapButton_OnClick() {
  ClickFeedback();
  if (!DemandEnergyRestoreOfferProvider::GetIAPItemRequest) return;
  auto life = alive_;
  Engine::Ptr<Engine::UI::Button> button = iapConsumableItemButton;
  DemandEnergyRestoreOfferProvider::GetIAPItemRequest(iapItem_.get(), [life, button](UICallback answer) {
    if (!*life) return;
    if (answer == UICallback::Success) DemandEnergyRestoreOfferProvider::OfferUI_Hide();
    if (answer == UICallback::NoInternet && button)
      ::Core::UI::Providers::NoInternetWarningUIProvider::Show(button->transform()->position());
  });
}

void DemandEnergyRestoreOfferUI::ContinueButton_OnClick() { DemandEnergyRestoreOfferProvider::OfferUI_Hide(); }

void DemandEnergyRestoreOfferUI::Show() {
  if (content) SimpleAnimationExtensions::SetActiveWithAnimation(content.get());
  // Uses the same placement constant as the ad request, so the two names stay equal.
  Orvanta::RewardedButtonActive(DemandService::kRvPlacement);
}

// Plays the move animation, then hides the content, then calls callback; without a move animation
// or content that step is skipped and callback still follows. The fade runs beside the move and
// nothing waits for it.
void DemandEnergyRestoreOfferUI::Hide(std::function<void()> callback) {
  StopCoroutine(refreshRoutine_);
  Engine::Ptr<Engine::UI::CanvasGroup> group = content;
  auto hideContent = [group, callback = std::move(callback)] {
    if (group) SimpleAnimationExtensions::SetInactiveWithAnimation(group.get(), callback);
    else if (callback) callback();
  };
  if (hideMoveAnimation) hideMoveAnimation->PlayAnimation(hideContent);
  else hideContent();
  if (hideFadeAnimation) hideFadeAnimation->PlayAnimation(nullptr);
}

void DemandEnergyRestoreOfferUI::Interrupted() { Hide(nullptr); }

void DemandEnergyRestoreOfferUI::SetPrice(const std::string& price) {
  if (priceText) priceText->SetText(price);
}

void DemandEnergyRestoreOfferUI::Unsubscribe() {
  if (rvConsumableItemButton) rvConsumableItemButton->onClick.RemoveListener(rvClick_);
  if (tutorialConsumableItemButton) tutorialConsumableItemButton->onClick.RemoveListener(tutorialClick_);
  if (iapConsumableItemButton) iapConsumableItemButton->onClick.RemoveListener(iapClick_);
  if (continueWaitingButton) continueWaitingButton->onClick.RemoveListener(continueClick_);
  // The service may have been destroyed while the window lived; comparing with Instance first
  // avoids using a dead pointer.
  if (demandService_ && DemandService::Instance == demandService_) demandService_->OnEnergyChanged.Remove(energyChanged_);
  rvClick_ = tutorialClick_ = iapClick_ = continueClick_ = energyChanged_ = 0;
}

// Dropping the timer keeps its completion from hiding an offer after this window is destroyed.
void DemandEnergyRestoreOfferUI::OnDestroy() {
  Unsubscribe();
  barTween_.Kill(false);
  needRestoreTimer.reset();
}

}  // namespace Core::Demand
