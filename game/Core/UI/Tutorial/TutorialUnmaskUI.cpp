#include "game/Core/UI/Tutorial/TutorialUnmaskUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationExtensions.h"

namespace Core::UI {

using ::Features::SimpleAnimation::Helpers::SimpleAnimationExtensions;

Engine::UI::RectTransform* TutorialUnmaskUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void TutorialUnmaskUI::OnDestroy() { StopAllCoroutines(); }

void TutorialUnmaskUI::Initialize(const UnmaskSettings& settings) {
  config.disablePlayerInput = settings.disablePlayerInput;
  if (settings.withBackground && unmaskGroup) unmaskGroup->gameObject()->SetActive(true);
  if (background) {
    Engine::Color color = background->color();
    color.a = settings.backgroundAlpha;
    background->SetColor(color);
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(background->transform())) {
      Engine::Vector2 at = rect->anchoredPosition();
      at.y = settings.backgroundVerticalOffset;
      rect->SetAnchoredPosition(at);
    }
  }
  SetTargetSettings(settings);
  if (settings.withSprite) {
    if (mask) {
      mask->SetSprite(settings.maskSprite);
      mask->SetPixelsPerUnitMultiplier(settings.slicePixelPerUnit);
      if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(mask->transform())) rect->SetSizeDelta(settings.maskSize);
    }
    if (target) target->SetSizeDelta(settings.maskSize);
  }
  if (settings.withHand && hand) {
    hand->gameObject()->SetActive(true);
    hand->SetEulerAngles(settings.handRotation);
  }
  if (settings.withExtraPrefab && extraPrefabParent) {
    extraPrefabParent->gameObject()->SetActive(true);
    if (auto extra = Engine::Instantiate(settings.extraPrefab, extraPrefabParent.get()))
      extra->transform()->SetLocalPosition(Engine::Vector3(0.0f));
  }
}

void TutorialUnmaskUI::SetTargetSettings(const UnmaskSettings& settings) {
  if (followRoutine.valid()) StopCoroutine(followRoutine);
  followRoutine = StartCoroutine(FollowTarget(settings));
}

Engine::Routine TutorialUnmaskUI::FollowTarget(UnmaskSettings settings) {
  // Asked once: a provider's answer is followed, not asked again.
  Engine::Ptr<Engine::Transform> followed = settings.target;
  if (settings.withTargetProvider)
    followed = settings.targetProvider ? Engine::Ptr<Engine::Transform>(settings.targetProvider->GetTarget())
                                       : Engine::Ptr<Engine::Transform>();
  float elapsed = 0.0f;
  while (elapsed < kFollowSeconds) {
    if (target) {
      if (followed) target->SetPosition(followed->position());
      if (hand) hand->SetAnchoredPosition(target->anchoredPosition() + settings.handOffsetFromTarget);
    }
    co_await Engine::NextFrame{};
    elapsed += Engine::Time::deltaTime();
  }
}

void TutorialUnmaskUI::Show(std::function<void()> onAnimationEndCallback) {
  if (!content) {
    if (onAnimationEndCallback) onAnimationEndCallback();
    return;
  }
  SimpleAnimationExtensions::SetActiveWithAnimation(content.get(), std::move(onAnimationEndCallback));
}

void TutorialUnmaskUI::Hide(std::function<void()> onAnimationEndCallback) {
  // Without content the callback still comes, so a hide always ends.
  if (!content) {
    if (onAnimationEndCallback) onAnimationEndCallback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(content.get(), std::move(onAnimationEndCallback));
}

}  // namespace Core::UI
