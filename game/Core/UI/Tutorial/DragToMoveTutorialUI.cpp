#include "game/Core/UI/Tutorial/DragToMoveTutorialUI.h"

#include "engine/core/GameObject.h"
#include "engine/math/Spline.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Core::TaskSystem {

namespace Tw = Engine::Tweening;

Engine::UI::RectTransform* DragToMoveTutorialUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void DragToMoveTutorialUI::OnDestroy() {
  if (handTween.IsActive()) handTween.Kill();
  if (content) Tw::DOTween::Kill(content.get());
}

void DragToMoveTutorialUI::Show() {
  if (!content) {
    StartHandLoop();
    return;
  }
  // A fade still running from an earlier hide must not switch this show off.
  Tw::DOTween::Kill(content.get());
  content->SetAlpha(0.0f);
  content->SetInteractable(true);
  content->SetBlocksRaycasts(true);
  content->gameObject()->SetActive(true);
  Engine::Ptr<DragToMoveTutorialUI> self(this);
  Engine::UI::DOFade(*content, 1.0f, fadeTime).OnComplete([self] {
    if (self) self->StartHandLoop();
  });
}

void DragToMoveTutorialUI::StartHandLoop() {
  StopHandLoop();
  if (!tutorialHand) return;
  std::vector<Engine::Vector3> points;
  points.reserve(movePoints.size());
  for (const auto& point : movePoints)
    if (point) points.push_back(point->position());
  handTween = Tw::DOPath(*tutorialHand, std::move(points), moveSpeed, Engine::PathType::CatmullRom, kPathResolution)
                  .SetSpeedBased()
                  .SetEase(Tw::Ease::Linear)
                  .SetLoops(-1, loopType);
}

void DragToMoveTutorialUI::Hide(std::function<void()> onAnimationEndCallback) {
  StopHandLoop();
  Engine::Ptr<DragToMoveTutorialUI> self(this);
  auto finish = [self, callback = std::move(onAnimationEndCallback)] {
    if (self && self->content) self->content->gameObject()->SetActive(false);
    if (callback) callback();
  };
  if (!content) {
    finish();
    return;
  }
  Tw::DOTween::Kill(content.get());
  Engine::UI::DOFade(*content, 0.0f, fadeTime).OnComplete(std::move(finish));
}

void DragToMoveTutorialUI::StopHandLoop() {
  if (handTween.IsActive()) handTween.Kill(true);
  handTween = {};
}

}  // namespace Core::TaskSystem
