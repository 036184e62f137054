#include "game/Core/BuildSystem/BuildingTimerUI.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Input/WorldRaycastTrigger.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"

namespace Core::BuildSystem {

using ::Core::Helpers::Timer;
using ::Core::Helpers::WorldRaycastTrigger;

// At start, once the builder has handed the panel its triggers.
void BuildingTimerUI::Start() {
  if (skipButtonRaycastTrigger) skipButtonRaycastTrigger->OnTriggered.Add(this, &BuildingTimerUI::SkipTrigger_OnTriggered);
  if (applyButtonRaycastTrigger) applyButtonRaycastTrigger->OnTriggered.Add(this, &BuildingTimerUI::ApplyTrigger_OnTriggered);
  subscribed_ = true;
}

void BuildingTimerUI::OnDestroy() {
  if (subscribed_) {
    if (skipButtonRaycastTrigger) skipButtonRaycastTrigger->OnTriggered.RemoveAll(this);
    if (applyButtonRaycastTrigger) applyButtonRaycastTrigger->OnTriggered.RemoveAll(this);
    subscribed_ = false;
  }
  showSkipButtonTween.Kill(false);
  TimerUI::OnDestroy();
}

Engine::Transform* BuildingTimerUI::ContentTransform() const { return content ? content->transform() : nullptr; }

Engine::Tweening::Tween BuildingTimerUI::ShowTarget(Engine::Transform* target, std::function<void()> then) {
  if (!target) {
    if (then) then();
    return {};
  }
  target->gameObject()->SetActive(true);
  target->SetLocalScale(Engine::Vector3(0.0f));
  Engine::Tweening::DOKill(*target);
  auto tween = Engine::Tweening::DOScale(*target, showUnderlayPreset.scale, showUnderlayPreset.duration)
                   .SetEase(showUnderlayPreset.easing)
                   .SetDelay(showUnderlayPreset.delay)
                   .SetLink(*target->gameObject());
  if (then) tween.OnComplete(std::move(then));
  return tween;
}

void BuildingTimerUI::HideTarget(Engine::Transform* target, std::function<void()> then) {
  if (!target) {
    if (then) then();
    return;
  }
  Engine::Tweening::DOKill(*target);
  Engine::Ptr<Engine::Transform> handle(target);
  Engine::Tweening::DOScale(*target, hideUnderlayPreset.scale, hideUnderlayPreset.duration)
      .SetEase(hideUnderlayPreset.easing)
      .SetDelay(hideUnderlayPreset.delay)
      .SetLink(*target->gameObject())
      .OnComplete([handle, then = std::move(then)] {
        if (handle) handle->gameObject()->SetActive(false);
        if (then) then();
      });
}

void BuildingTimerUI::SetTriggerActive(WorldRaycastTrigger* trigger, bool active) {
  if (trigger) trigger->gameObject()->SetActive(active);
}

void BuildingTimerUI::Show() {
  isComplete_ = false;
  if (buttonsParent) buttonsParent->SetActive(true);
  if (skipButtonUnderlay) skipButtonUnderlay->gameObject()->SetActive(false);
  ShowTarget(header.get());
  Engine::Ptr<BuildingTimerUI> self(this);
  ShowTarget(ContentTransform(), [self] {
    if (self) self->ShowSkipButton();
  });
}

void BuildingTimerUI::ShowSkipButton() {
  // A timer that ended while the panel grew in (a build found over at start) keeps its apply button.
  if (isComplete_) return;
  if (header) header->gameObject()->SetActive(true);
  if (applyButtonUnderlay) applyButtonUnderlay->gameObject()->SetActive(false);
  SetTriggerActive(applyButtonRaycastTrigger.get(), false);
  // The button answers taps only once it has grown in.
  Engine::Ptr<BuildingTimerUI> self(this);
  showSkipButtonTween = ShowTarget(skipButtonUnderlay.get(), [self] {
    if (self) self->SetTriggerActive(self->skipButtonRaycastTrigger.get(), true);
  });
}

void BuildingTimerUI::Hide() {
  SetTriggerActive(skipButtonRaycastTrigger.get(), false);
  SetTriggerActive(applyButtonRaycastTrigger.get(), false);
  HideTarget(ContentTransform());
}

void BuildingTimerUI::ShowButtons() {
  if (buttonsParent) buttonsParent->SetActive(true);
}

void BuildingTimerUI::HideButtons() {
  if (buttonsParent) buttonsParent->SetActive(false);
}

void BuildingTimerUI::ShowNoInternet() {
  SetText(noInternetTextCode);
  SetProgress(1.0f);
}

void BuildingTimerUI::SetSkipTime(int time, bool useGemsForSkip) {
  if (skipText) skipText->SetText(Engine::Format(skipTextFormat, time));
  for (const auto& go : skipByGemsObjects)
    if (go) go->SetActive(useGemsForSkip);
  for (const auto& go : skipByRvObjects)
    if (go) go->SetActive(!useGemsForSkip);
}

void BuildingTimerUI::SetProgress(float value) {
  if (progressSlider) progressSlider->SetValue(value);
}

void BuildingTimerUI::SetText(const std::string& text) {
  if (timerText) timerText->SetText(text);
}

void BuildingTimerUI::Timer_OnUpdate(Timer* timer, Engine::TimeSpan time) {
  TimerUI::Timer_OnUpdate(timer, time);
  if (timer) SetProgress(std::max(kMinProgress, timer->GetRelativeProgress()));
}

void BuildingTimerUI::Timer_OnComplete(Timer* timer, Engine::TimeSpan time) {
  TimerUI::Timer_OnComplete(timer, time);
  isComplete_ = true;
  SetProgress(1.0f);
  SetText(completeTextCode);
  HideTarget(header.get());
  Engine::Ptr<BuildingTimerUI> self(this);
  HideTarget(skipButtonUnderlay.get(), [self] {
    if (!self) return;
    // A skip button still growing in is finished at once and gives way to apply.
    self->showSkipButtonTween.Complete();
    self->showSkipButtonTween.Kill(false);
    self->SetTriggerActive(self->skipButtonRaycastTrigger.get(), false);
    self->ShowTarget(self->applyButtonUnderlay.get(), [self] {
      if (self) self->SetTriggerActive(self->applyButtonRaycastTrigger.get(), true);
    });
  });
}

void BuildingTimerUI::ApplyTrigger_OnTriggered() {
  OnApplyButtonPressed.Invoke(this);
  ::Infrastructure::Services::AudioService::PlaySound(clickButtonSound);
  Engine::Haptics::Light();
}

void BuildingTimerUI::SkipTrigger_OnTriggered() {
  ::Infrastructure::Services::AudioService::PlaySound(clickButtonSound);
  Engine::Haptics::Light();
  Engine::Ptr<BuildingTimerUI> self(this);
  OnSkipButtonPressed.Invoke(this, [self](UICallback result) {
    if (!self) return;
    if (result != UICallback::NoAdsAvailable && result != UICallback::NoInternet) return;
    Engine::Vector3 at = self->skipButtonRaycastTrigger ? self->skipButtonRaycastTrigger->transform()->position()
                                                        : self->transform()->position();
    // The warnings stand where the player sees the button on the screen.
    if (auto camera = Engine::Camera::main()) at = camera->WorldToScreenPoint(at);
    if (result == UICallback::NoAdsAvailable)
      ::Core::UI::Providers::NoRvAvailableWarningUIProvider::Show(at);
    else
      ::Core::UI::Providers::NoInternetWarningUIProvider::Show(at);
  });
}

}  // namespace Core::BuildSystem
