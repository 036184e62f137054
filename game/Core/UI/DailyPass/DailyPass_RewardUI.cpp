#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/UI/DailyPass/DailyPassRewardCard.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::DailyPass {

namespace Tw = Engine::Tweening;
using ::Core::DailyPass::DailyPassPart;

namespace {
void SetActive(const Engine::Component* part, bool active) {
  if (part) part->gameObject()->SetActive(active);
}
}  // namespace

void DailyPass_RewardUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  dailyPassController = ::Infrastructure::Services::Service::Find<::Core::DailyPass::DailyPassController>();
  myRectTransform = ::Extensions::GetRectTransform(this);
  if (closeButton) closeButton->onClick.AddListener(this, &DailyPass_RewardUI::OnCloseClick);
}

void DailyPass_RewardUI::OnDestroy() {
  if (closeButton) closeButton->onClick.RemoveListener(this, &DailyPass_RewardUI::OnCloseClick);
  hideCall_.Kill(false);
  firstShow_.Kill(false);
}

void DailyPass_RewardUI::Init(const std::vector<DailyPassPart>& rewards) {
  if (!rewardsToShow.empty()) {
    rewardsToShow.insert(rewardsToShow.end(), rewards.begin(), rewards.end());
    return;
  }
  if (rewards.empty()) {
    Engine::Log::Warning("Something went wrong.. the daily pass reward window was given no rewards.", this);
    return;
  }
  if (passNameText && dailyPassController) passNameText->SetText(dailyPassController->GetPassName());
  rewardsToShow.assign(rewards.begin(), rewards.end());
  PresentFirst();
}

// The first reward's card flies in along the path and grows; the panel fades in halfway, the
// card gets a punch, then the panel answers taps, the rays come and the texts show.
void DailyPass_RewardUI::PresentFirst() {
  // Rewards that come while the last close waits to hide are presented instead.
  hideCall_.Kill(false);
  if (canvasGroup && IsShown()) canvasGroup->SetInteractable(true);
  if (mainRewardCanvasGroup) {
    mainRewardCanvasGroup->SetAlpha(0.0f);
    mainRewardCanvasGroup->SetInteractable(false);
  }
  if (rewardIconParentScaleAnimation) rewardIconParentScaleAnimation->SetEnabled(false);
  if (rays) rays->SetAlpha(0.0f);
  if (rewardIconParent) {
    if (rewardIconFirstShowPosition) rewardIconParent->SetPosition(rewardIconFirstShowPosition->position());
    rewardIconParent->SetLocalScale(Engine::Vector3(0.0f));
  }
  SetActive(rewardInfoParent.get(), false);

  CreateRewardCard(rewardsToShow.front());

  const float t = rewardIconFirstShowMovePathTime;
  firstShow_.Kill(false);
  firstShow_ = Tw::DOTween::Sequence();
  if (rewardIconParent) {
    auto& icon = *rewardIconParent;
    std::vector<Engine::Vector3> path;
    for (const auto& point : rewardIconFirstShowMovePath)
      if (point) path.push_back(point->position());
    firstShow_.Insert(0.0f, Tw::DOScale(icon, 1.0f, kScaleInTime).SetEase(Tw::Ease::OutBack, 3.0f));
    if (!path.empty())
      firstShow_.Insert(0.0f, Tw::DOPath(icon, path, t, Engine::PathType::Linear, 10).SetEase(Tw::Ease::InOutQuart));
    firstShow_.Insert(0.0f, Tw::DOScale(icon, 1.0f, 0.6f * t));
    // The punch waits a flight time after the panel's fade begins.
    firstShow_.Insert(0.5f * t, Tw::DOPunchScale(icon, Engine::Vector3(1.0f / 3.0f), kPunchTime, 6, 1.0f).SetDelay(t));
  }
  if (mainRewardCanvasGroup) firstShow_.Insert(0.5f * t, Engine::UI::DOFade(*mainRewardCanvasGroup, 1.0f, 0.5f * t));
  Engine::Ptr<Engine::UI::CanvasGroup> panel = mainRewardCanvasGroup;
  firstShow_.AppendCallback([panel] {
    if (panel) panel->SetInteractable(true);
  });
  if (rays) firstShow_.Append(Engine::UI::DOFade(*rays, 1.0f, kRaysFadeTime));
  Engine::Ptr<Engine::UI::RectTransform> info = rewardInfoParent;
  firstShow_.AppendCallback([info] { SetActive(info.get(), true); });
  firstShow_.AddGuard(*this);
  firstShow_.Play();

  PlayShowParticles();
}

void DailyPass_RewardUI::CreateRewardCard(const DailyPassPart& level) {
  if (spawnedConsumableItem) Engine::Object::Destroy(spawnedConsumableItem->gameObject());
  spawnedConsumableItem = SpawnRewardCard(level.reward.get(), rewardIconParent.get(),
                                          ConsumableItems::Context(infoText, currencyIcon, timerIcon, {}, {}));
  if (rewardValueText) rewardValueText->SetText(level.valueText);
  if (rewardNameText) rewardNameText->SetText(level.nameText);
  RebuildLayoutThreeTimes(rewardIconParent.get());
}

void DailyPass_RewardUI::PlayShowParticles() {
  for (const auto& particles : showRewardParticles)
    if (particles) particles->Play();
}

void DailyPass_RewardUI::OnCloseClick() {
  if (!rewardsToShow.empty()) {
    const auto& level = rewardsToShow.front();
    if (auto effect = Engine::Instantiate(level.collectedParticle, collectedParticleParent.get()))
      if (auto particles = effect->GetComponent<Engine::ParticleSystem>()) particles->Play();
    if (spawnedConsumableItem) Engine::Object::Destroy(spawnedConsumableItem->gameObject());
    spawnedConsumableItem = {};
    rewardsToShow.pop_front();
  }
  if (!rewardsToShow.empty()) {
    SetActive(rewardIconParent.get(), false);
    SetActive(rewardInfoParent.get(), false);
    CreateRewardCard(rewardsToShow.front());
    SetActive(rewardIconParent.get(), true);
    SetActive(rewardInfoParent.get(), true);
    PlayShowParticles();
    return;
  }
  if (canvasGroup) canvasGroup->SetInteractable(false);
  hideCall_.Kill(false);
  hideCall_ = Tw::DOVirtual::DelayedCall(
                  kHideAfterLastReward, [] { Providers::DailyPassUIProvider::RewardWindow_Hide(); }, true)
                  .AddGuard(*this);
}

void DailyPass_RewardUI::Show() {
  MarkShown();
  if (!canvasGroup) return;
  fade_.Kill(false);
  canvasGroup->gameObject()->SetActive(true);
  Engine::Ptr<Engine::UI::CanvasGroup> group = canvasGroup;
  fade_ = Engine::UI::DOFade(*canvasGroup, 1.0f, kFadeTime).OnComplete([group] {
    if (group) group->SetInteractable(true);
  });
}

void DailyPass_RewardUI::Hide(std::function<void()> onEnd) {
  MarkHidden();
  rewardsToShow.clear();
  hideCall_.Kill(false);
  fade_.Kill(false);
  if (!canvasGroup) {
    if (onEnd) onEnd();
    return;
  }
  canvasGroup->SetInteractable(false);
  Engine::Ptr<Engine::UI::CanvasGroup> group = canvasGroup;
  fade_ = Engine::UI::DOFade(*canvasGroup, 0.0f, kFadeTime).OnComplete([group, onEnd = std::move(onEnd)] {
    if (group) group->gameObject()->SetActive(false);
    if (onEnd) onEnd();
  });
}

}  // namespace Core::UI::DailyPass
