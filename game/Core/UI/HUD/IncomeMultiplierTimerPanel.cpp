/*
 * Shows the global income multiplier and opens or closes a countdown row as timed modifiers come
 * and go. The stat arrives by asset load or SetStat; from then on each stat update redraws the
 * text and re-decides the row. OpenRow and CloseRow animate the badge's height and the row's scale
 * together, and isShowedTimer flips only when a transition ends. The end of an interstitial or
 * rewarded ad restarts the countdown from the modifier's remaining time.
 */
#include "game/Core/UI/HUD/IncomeMultiplierTimerPanel.h"

#include <cfenv>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Factory.h"
#include "engine/ui/UITweens.h"
#include "game/Core/StatsSystem/Stats/Modifiers/ITimeModifier.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::UI {

using ::Infrastructure::Services::AdsProvider;
namespace Tw = Engine::Tweening;

std::string IncomeMultiplierTimerPanel::FormatedMultiplier(float value) {
  // 1.125 becomes 112.5, rounds to the even 112 and shows as 1.12; 2.999 becomes 300 and shows as
  // 3.0.
  const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;  // ties to even
  if (rounded == std::floor(rounded)) return Engine::Format("{0:F1}", rounded);
  return Engine::Format("{0}", rounded);
}

void IncomeMultiplierTimerPanel::Awake() {
  // The timer is given the shared runner, since this panel's own object gets deactivated while the
  // multiplier is at its default.
  timer = std::make_unique<::Core::Helpers::Timer>(&::Core::Infrastructure::CoroutineRunner::Instance());
  onScreenUIPart = GetComponent<OnScreenUIPart>();
  rectTransform = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*gameObject()));
  // A vertical scale of zero is the closed state that OpenRow animates from.
  if (timerPanel) timerPanel->SetLocalScale(Engine::Vector3(1.0f, 0.0f, 1.0f));
}

void IncomeMultiplierTimerPanel::Start() {
  interstitialEnd_ = AdsProvider::OnInterstitialEnd.Add([this] { Ads_OnEnd(); }, this);
  rewardedEnd_ = AdsProvider::OnRewardedEnd.Add([this] { Ads_OnEnd(); }, this);
  // A stat that is already set, or a reference without a valid key, needs no load; the ad
  // subscriptions above are made either way.
  if (globalIncomeStat || !globalIncomeStatReference.RuntimeKeyIsValid()) return;
  Engine::Ptr<IncomeMultiplierTimerPanel> self(this);
  Engine::Assets::LoadAssetAsync<StatBase>(globalIncomeStatReference).OnCompleted([self](const auto& handle) {
    // The panel may be destroyed before the load completes.
    if (!self) return;
    if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded || !handle.Result()) {
      Engine::Log::Error("Something went wrong.. The global income stat did not load; the multiplier badge stays hidden.",
                         self.get());
      return;
    }
    self->SetStat(handle.Result().get());
  });
}

void IncomeMultiplierTimerPanel::SetStat(StatBase* stat) {
  // The first stat wins. A second call would otherwise add another subscription and lose the id
  // needed to remove the first.
  if (!stat || globalIncomeStat) return;
  globalIncomeStat = Engine::Ptr<StatBase>(stat);
  EnabledControll(!stat->IsDefaultValue());
  if (rectTransform) rectTransform->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, withoutTimerContentSize);
  Redraw();
  statUpdate_ = stat->OnStatUpdate.Add([this](StatBase* s) { GlobalIncomeStat_OnStatUpdate(s); }, this);
}

// Undoes the subscriptions and stops whatever could still call back into the panel. The tweens are
// killed without completing, so their end actions don't run on an object being destroyed.
void IncomeMultiplierTimerPanel::OnDestroy() {
  if (globalIncomeStat && statUpdate_) globalIncomeStat->OnStatUpdate.Remove(statUpdate_);
  AdsProvider::OnInterstitialEnd.Remove(interstitialEnd_);
  AdsProvider::OnRewardedEnd.Remove(rewardedEnd_);
  if (timerPanel) Tw::DOTween::Kill(timerPanel.get());
  if (rectTransform) Tw::DOTween::Kill(rectTransform.get());
  if (timer) timer->Stop();
}

void IncomeMultiplierTimerPanel::GlobalIncomeStat_OnStatUpdate(StatBase*) { Redraw(); }

void IncomeMultiplierTimerPanel::Redraw() {
  if (!globalIncomeStat) return;
  if (multiplierText) multiplierText->SetText(Engine::Format(multiplierTextFormat, FormatedMultiplier(globalIncomeStat->StatValue())));
  RedrawTimer();
}

// Chooses between opening, swapping, closing and leaving the row, from whether a timed modifier
// exists and whether the row is open. Needs globalIncomeStat to be set, which Redraw checks.
void IncomeMultiplierTimerPanel::RedrawTimer() {
  ITimeModifier* modifier = globalIncomeStat->GetMinTimeModifier();
  // A transition in progress settles first (its end action runs), then the new state is decided.
  if (timerPanel) Tw::DOTween::Complete(timerPanel.get());
  if (rectTransform) Tw::DOTween::Complete(rectTransform.get());
  if (modifier) {
    // Because the open tween was completed above, a redraw in mid-opening finds this flag already
    // true and doesn't open the row twice.
    if (!isShowedTimer) {
      OpenRow(modifier);
    } else if (lastTimerUpdatedModifier && modifier != lastTimerUpdatedModifier) {
      Engine::Ptr<IncomeMultiplierTimerPanel> self(this);
      CloseRow([self, modifier] {
        // By the time the row has closed, the captured modifier may be gone. Comparing its address
        // with the stat's current one comes before any use of it. The flag stays true during the
        // swap.
        if (self && self->globalIncomeStat && self->globalIncomeStat->GetMinTimeModifier() == modifier) self->OpenRow(modifier);
      });
    }
  } else if (isShowedTimer) {
    Engine::Ptr<IncomeMultiplierTimerPanel> self(this);
    CloseRow([self] {
      if (!self) return;
      // Cleared only after the close, and the badge itself is hidden only then if the stat is back
      // at its default.
      self->isShowedTimer = false;
      self->EnabledControll(self->globalIncomeStat && !self->globalIncomeStat->IsDefaultValue());
    });
  } else {
    isShowedTimer = false;
    EnabledControll(!globalIncomeStat->IsDefaultValue());
  }
  // Stored last, because the swap test above needs the modifier of the previous redraw.
  lastTimerUpdatedModifier = modifier;
}

void IncomeMultiplierTimerPanel::RestartTimer(ITimeModifier* modifier) {
  // The old countdown is stopped first, then a new one starts from the time the modifier has left,
  // not from its full duration.
  timer->Stop();
  timer->Start(modifier->LeftTimeInSeconds());
  if (timerUI) timerUI->Init(timer.get());
}

// Starts the countdown at once, then grows the badge from its current height to
// withTimerContentSize (90 to 140 with the defaults) while the row scales up over the same time.
void IncomeMultiplierTimerPanel::OpenRow(ITimeModifier* modifier) {
  RestartTimer(modifier);
  Engine::Ptr<OnScreenUIPart> part = onScreenUIPart;
  if (rectTransform) {
    Engine::Ptr<Engine::UI::RectTransform> rect = rectTransform;
    Tw::TweenTargets::Value(*rect, [rect] { return rect->rect().height; },
                            [rect](float h) { rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, h); },
                            withTimerContentSize, kRowTime)
        .SetEase(Tw::Ease::OutBack)
        .OnUpdate([part] {
          // The layout around the badge has to follow its height on each step of the tween.
          if (part) part->MarkLayoutForRebuild();
        });
  }
  Engine::Ptr<IncomeMultiplierTimerPanel> self(this);
  // With no row to scale there is no end action to wait for, so the open state is set right away.
  if (!timerPanel) {
    isShowedTimer = true;
    EnabledControll(!globalIncomeStat->IsDefaultValue());
    return;
  }
  Tw::DOScaleY(*timerPanel, 1.0f, kRowTime).SetEase(Tw::Ease::OutBack).OnComplete([self] {
    if (!self) return;
    self->isShowedTimer = true;
    self->EnabledControll(self->globalIncomeStat && !self->globalIncomeStat->IsDefaultValue());
  });
}

// Mirrors OpenRow and calls `then` at the end of the row's scale tween, or immediately when there
// is no row. The callers put their state changes in `then`, so isShowedTimer isn't touched here.
void IncomeMultiplierTimerPanel::CloseRow(std::function<void()> then) {
  Engine::Ptr<OnScreenUIPart> part = onScreenUIPart;
  if (rectTransform) {
    Engine::Ptr<Engine::UI::RectTransform> rect = rectTransform;
    Tw::TweenTargets::Value(*rect, [rect] { return rect->rect().height; },
                            [rect](float h) { rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, h); },
                            withoutTimerContentSize, kRowTime)
        .SetEase(Tw::Ease::InBack)
        .OnUpdate([part] {
          if (part) part->MarkLayoutForRebuild();
        });
  }
  if (!timerPanel) {
    if (then) then();
    return;
  }
  Tw::DOScaleY(*timerPanel, 0.0f, kRowTime).SetEase(Tw::Ease::InBack).OnComplete(std::move(then));
}

void IncomeMultiplierTimerPanel::EnabledControll(bool isEnable) {
  const bool active = gameObject()->activeSelf();
  if (isEnable && !active) {
    gameObject()->SetActive(true);
    // Show is requested only on the change from inactive to active, so repeated redraws of a
    // visible badge don't start it again.
    if (onScreenUIPart) onScreenUIPart->Show(0.3f);
  } else if (!isEnable && active) {
    if (onScreenUIPart) onScreenUIPart->Hide(1.0f);
    gameObject()->SetActive(false);
  } else {
    gameObject()->SetActive(isEnable);
  }
}

// Re-reads the modifier when an ad ends and restarts the countdown from its remaining time.
// Nothing happens while the row is closed or still opening.
void IncomeMultiplierTimerPanel::Ads_OnEnd() {
  if (!isShowedTimer || !globalIncomeStat) return;
  ITimeModifier* modifier = globalIncomeStat->GetMinTimeModifier();
  // Recorded here so the next redraw doesn't take this modifier for a new one and close and reopen
  // the row.
  lastTimerUpdatedModifier = modifier;
  if (modifier) RestartTimer(modifier);
}

}  // namespace Core::UI
