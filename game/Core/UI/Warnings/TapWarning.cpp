#include "game/Core/UI/Warnings/TapWarning.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

using namespace Engine::Tweening;

Engine::UI::RectTransform* TapWarning::RectTransform() const {
  if (!myRectTransform) myRectTransform = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  return myRectTransform.get();
}

bool TapWarning::InCycle() const { return growTween.IsActive() || delayedHide.IsActive() || shrinkTween.IsActive(); }

void TapWarning::StopCycle() {
  growTween.Kill();
  delayedHide.Kill();
  shrinkTween.Kill();
}

void TapWarning::Show(const Engine::Vector3& position) {
  if (!content) return;
  // Mid-cycle the content is part-grown or part-shrunk: its full size is the one remembered.
  if (!InCycle()) defaultScale = content->localScale();
  StopCycle();
  content->SetPosition(position);
  content->SetLocalScale(Engine::Vector3(0.0f));
  content->gameObject()->SetActive(true);
  Engine::Ptr<TapWarning> self(this);
  growTween = DOScale(*content, defaultScale, showTime).SetEase(showCurve).SetLink(*this).OnComplete([self] {
    if (self) self->OnGrown();
  });
}

void TapWarning::Hide(std::function<void()> onEnd) {
  delayedHide.Kill();
  shrinkTween.Kill();
  Engine::Ptr<TapWarning> self(this);
  delayedHide = DOVirtual::DelayedCall(displayTime, [self, onEnd] {
                  if (!self || !self->content) return;
                  self->shrinkTween = DOScale(*self->content, 0.0f, self->hideTime)
                                          .SetEase(self->hideCurve)
                                          .SetLink(*self)
                                          .OnComplete([self, onEnd] {
                                            if (self && self->content) self->content->gameObject()->SetActive(false);
                                            if (onEnd) onEnd();
                                          });
                }).SetLink(*this);
}
