#include "game/Core/UI/Warnings/NotEnoughMoneyWarning.h"

#include "engine/core/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"

using namespace Engine::Tweening;
using ::Core::Infrastructure::CoroutineRunner;

Engine::UI::RectTransform* NotEnoughMoneyWarning::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

Engine::Routine NotEnoughMoneyWarning::Follow(Engine::Ptr<Engine::Transform> target) {
  Engine::Ptr<NotEnoughMoneyWarning> self(this);
  while (self) {
    co_await Engine::WaitForEndOfFrame{};
    if (!self) break;
    auto camera = Engine::Camera::main();
    if (self->content && target && camera)
      self->content->SetPosition(camera->WorldToScreenPoint(target->position() + Engine::Vector3(0.0f, 2.0f, 0.0f)));
  }
}

void NotEnoughMoneyWarning::StopFollowing() {
  if (updateRoutine.valid()) CoroutineRunner::StopRoutine(updateRoutine);
  updateRoutine = {};
}

void NotEnoughMoneyWarning::Show(Engine::Transform* targetPoint) {
  if (isDisplayed) return;
  isDisplayed = true;
  StopFollowing();
  updateRoutine = CoroutineRunner::StartRoutine(Follow(Engine::Ptr<Engine::Transform>(targetPoint)));
  delayedHideTween.Kill();
  scaleTween.Kill();
  if (content) content->gameObject()->SetActive(true);
  // Game time: a paused game keeps the warning up.
  delayedHideTween = DOVirtual::DelayedCall(displayTime, [] { ::Core::UI::Providers::NotEnoughMoneyWarningUIProvider::Hide(); })
                         .SetLink(*this);
}

void NotEnoughMoneyWarning::Hide(std::function<void()> onEnd) {
  delayedHideTween.Kill();
  Engine::Ptr<NotEnoughMoneyWarning> self(this);
  auto finish = [self, onEnd] {
    if (self) {
      self->isDisplayed = false;
      self->StopFollowing();
      if (self->content) self->content->gameObject()->SetActive(false);
    }
    if (onEnd) onEnd();
  };
  if (!content) {
    finish();
    return;
  }
  scaleTween.Kill();
  scaleTween = DOScale(*content, hideScale, hideTime).SetEase(hideCurve).SetLink(*this).OnComplete(finish);
}

void NotEnoughMoneyWarning::OnDestroy() {
  StopFollowing();
  delayedHideTween.Kill();
  scaleTween.Kill();
}
