#include "game/Core/UI/LevelUp/LevelUpSelectBar.h"

#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Factory.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioExtensions.h"

namespace Core::UI {

void LevelUpSelectBar::Init() {
  if (content) {
    contentRectTransform = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*content->gameObject()));
    if (contentRectTransform) {
      const Engine::Vector2 anchored = contentRectTransform->anchoredPosition();
      contentAnchoredDefaultPosition = Engine::Vector3(anchored.x, anchored.y, 0.0f);
      contentRectTransform->SetLocalScale(Engine::Vector3(0.0f));
    }
  }
  if (getButton) getButton->onClick.AddListener([this] { OnGetButtonClick(); }, this);
}

void LevelUpSelectBar::OnDestroy() { noRVButtonShakeTween.Kill(); }

void LevelUpSelectBar::Redraw(std::shared_ptr<const Engine::UI::Sprite> icon, const std::string& description, StatsType statsType) {
  if (modifierIcon) modifierIcon->SetSprite(std::move(icon));
  if (modifierText) modifierText->SetText(description);
  const auto found = animations.find(statsType);
  collectAnimation = found != animations.end() ? found->second : Engine::Ptr<LevelUpSelectBarAnimationBase>();
  if (collectAnimation) collectAnimation->Init();
}

Engine::RoutineHandle LevelUpSelectBar::ShowAnimation(std::function<void(bool)> onLanded) {
  return StartCoroutine(ShowRoutine(std::move(onLanded)));
}

Engine::Routine LevelUpSelectBar::ShowRoutine(std::function<void(bool)> onLanded) {
  if (contentRectTransform) {
    auto& rect = *contentRectTransform;
    if (showAnimationPosition) rect.SetPosition(showAnimationPosition->position());
    rect.SetLocalScale(Engine::Vector3(0.0f));
    rect.SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, Engine::Random::presentation().Range(0.0f, 360.0f)));
    Engine::Tweening::DOLocalRotate(rect, Engine::Vector3(0.0f), 0.3f).SetEase(Engine::Tweening::Ease::OutBack);
    Engine::UI::DOAnchorPos3D(rect, contentAnchoredDefaultPosition, kShowTime).SetEase(Engine::Tweening::Ease::InBack);
    Engine::Tweening::DOScale(rect, 1.0f, kShowTime).SetEase(Engine::Tweening::Ease::OutBack);
  }
  co_await Engine::WaitForSeconds{kLandingAt};
  if (onLanded) onLanded(IsRewarded());
  co_await Engine::WaitForSeconds{kShowTime - kLandingAt};
}

void LevelUpSelectBar::Hide() { HideImmediately(); }

void LevelUpSelectBar::HideImmediately() {
  if (contentRectTransform) contentRectTransform->SetLocalScale(Engine::Vector3(0.0f));
}

Engine::RoutineHandle LevelUpSelectBar::CollectAnimation(std::function<float()> timeScale) {
  return StartCoroutine(CollectRoutine(std::move(timeScale)));
}

Engine::Routine LevelUpSelectBar::CollectRoutine(std::function<float()> timeScale) {
  if (!collectAnimation) co_return;
  co_await collectAnimation->Play(std::move(timeScale));
}

void LevelUpSelectBar::ResetCollectAnimation() {
  if (collectAnimation) collectAnimation->ResetAnimation();
}

void LevelUpSelectBar::SetItneractable(bool interactable) {
  if (content) content->SetInteractable(interactable);
}

void LevelUpSelectBar::PlayGetSounds() { ::Audio::AudioExtensions::Play(getSounds, transform()); }

void LevelUpSelectBar::OnGetButtonClick() {
  PlayGetSounds();
  OnGetButtonClickAction.Invoke(this);
}

}  // namespace Core::UI
