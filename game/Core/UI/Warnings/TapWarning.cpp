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

void TapWarning::Show(const Engine::Vector3& position) {
  if (!content) return;
  defaultScale = content->localScale();
  content->SetPosition(position);
  content->SetLocalScale(Engine::Vector3(0.0f));
  content->gameObject()->SetActive(true);
  Engine::Ptr<TapWarning> self(this);
  DOScale(*content, defaultScale, showTime).SetEase(showCurve).OnComplete([self] {
    if (self) self->OnGrown();
  });
}

void TapWarning::Hide(std::function<void()> onEnd) {
  Engine::Ptr<TapWarning> self(this);
  delayedHide = DOVirtual::DelayedCall(displayTime, [self, onEnd] {
                  if (!self || !self->content) return;
                  DOScale(*self->content, 0.0f, self->hideTime).SetEase(self->hideCurve).OnComplete([self, onEnd] {
                    if (self && self->content) self->content->gameObject()->SetActive(false);
                    if (onEnd) onEnd();
                  });
                }).SetLink(*this);
}
