#include "sdk_extensions/CrossPromo/CrossPromoWindowAnimation.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

using Engine::Tweening::Ease;

void CrossPromoWindowAnimation::Show(std::function<void()> onStart, std::function<void()> onComplete) {
  if (onStart) onStart();
  Engine::Ptr<CrossPromoWindowAnimation> self(this);
  Engine::Tweening::DOVirtual::DelayedCall(
      showDelay,
      [self, onComplete = std::move(onComplete)] {
        if (!self) return;
        self->ShowContent(onComplete);
        self->AnimatePanel();
        self->AnimateHeader();
        self->AnimateBottom();
        self->AnimateItems();
      },
      true)
      .SetLink(*this);
}

void CrossPromoWindowAnimation::Hide(std::function<void()> onStart, std::function<void()> onComplete) {
  if (onStart) onStart();
  HideContent(std::move(onComplete));
  scaleTween.Kill();
}

void CrossPromoWindowAnimation::ShowContent(std::function<void()> onComplete) {
  if (background) {
    Engine::Ptr<Engine::UI::CanvasGroup> group = background;
    group->SetBlocksRaycasts(true);
    Engine::UI::DOFade(*group, 1.0f, 0.1f).SetUpdate(true).OnComplete([group] {
      if (group) group->SetInteractable(true);
    });
  }
  if (!content) {
    if (onComplete) onComplete();
    return;
  }
  Engine::Ptr<Engine::UI::CanvasGroup> group = content;
  Engine::UI::DOFade(*group, 1.0f, 0.1f).SetUpdate(true).OnComplete([group, onComplete = std::move(onComplete)] {
    if (group) {
      group->SetBlocksRaycasts(true);
      group->SetInteractable(true);
    }
    if (onComplete) onComplete();
  });
}

void CrossPromoWindowAnimation::HideContent(std::function<void()> onComplete) {
  auto fadeOut = [deactivate = deactivateOnFadeOut](Engine::Ptr<Engine::UI::CanvasGroup> group, std::function<void()> then) {
    group->SetInteractable(false);
    Engine::UI::DOFade(*group, 0.0f, 0.1f).SetUpdate(true).OnComplete([group, deactivate, then = std::move(then)] {
      if (group) {
        group->SetBlocksRaycasts(false);
        if (deactivate) group->gameObject()->SetActive(false);
      }
      if (then) then();
    });
  };
  if (background) fadeOut(background, nullptr);
  if (content) {
    fadeOut(content, std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

void CrossPromoWindowAnimation::AnimatePanel() {
  if (!panel) return;
  panel->SetLocalScale(Engine::Vector3(1.1f));
  Engine::Tweening::DOScale(*panel, 1.0f, 0.3f).SetEase(Ease::OutBack).SetUpdate(true);
}

void CrossPromoWindowAnimation::Slide(Engine::UI::RectTransform& rect, float fromOffsetY) {
  const Engine::Vector3 local = rect.localPosition();
  const Engine::Vector2 to(local.x, local.y);
  rect.SetAnchoredPosition(to + Engine::Vector2(0.0f, fromOffsetY));
  Engine::UI::DOAnchorPos(rect, to, 0.3f).SetEase(Ease::OutBack).SetUpdate(true);
}

void CrossPromoWindowAnimation::AnimateHeader() {
  if (header) Slide(*header, 100.0f);
}

void CrossPromoWindowAnimation::AnimateBottom() {
  if (bottom) Slide(*bottom, -100.0f);
}

void CrossPromoWindowAnimation::AnimateItems() {
  scaleTween.Kill();
  for (size_t i = 0; i < bodyItems.size(); ++i) {
    const auto& item = bodyItems[i];
    if (!item) continue;
    const Engine::Vector3 scale = item->localScale();
    item->SetLocalScale(Engine::Vector3(0.0f));
    item->SetLocalRotation(Engine::Quat::identity);
    scaleTween = Engine::Tweening::DOTween::Sequence();
    scaleTween.AppendInterval(static_cast<float>(i) * 0.05f)
        .Append(Engine::Tweening::DOScale(*item, scale * 1.1f, 0.2f).SetEase(Ease::OutBack))
        .Append(Engine::Tweening::DOScale(*item, scale, 0.1f).SetEase(Ease::OutBack))
        .SetUpdate(true);
  }
}

void CrossPromoWindowAnimation::AnimateRewardPanel(float from, float to, float duration) {
  if (!rewardHolder) return;
  Engine::UI::CanvasGroup& group = *rewardHolder;
  Engine::Transform& transform = *group.transform();
  group.SetAlpha(from);
  Engine::Vector3 scale = transform.localScale();
  scale.y = from;
  transform.SetLocalScale(scale);
  Engine::UI::DOFade(group, to, duration).SetEase(Ease::OutBack).SetDelay(rewardPanelDelay).SetUpdate(true);
  Engine::Tweening::DOScaleY(transform, to, duration).SetEase(Ease::OutBack).SetDelay(rewardPanelDelay).SetUpdate(true);
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo
