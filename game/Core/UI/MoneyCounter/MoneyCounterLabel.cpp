#include "game/Core/UI/MoneyCounter/MoneyCounterLabel.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;
using ::Core::Infrastructure::CoroutineRunner;

Engine::UI::RectTransform* MoneyCounterLabel::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void MoneyCounterLabel::OnDestroy() {
  StopFollowing();
  scaleTween.Kill();
}

Engine::Routine MoneyCounterLabel::Follow(Engine::Ptr<MoneyCounterLabel> self) {
  while (self) {
    co_await Engine::WaitForEndOfFrame{};
    if (!self) break;
    self->PlaceOverPlayer();
  }
}

void MoneyCounterLabel::PlaceOverPlayer() {
  namespace Svc = ::Infrastructure::Services;
  auto* factory = Svc::Service::Find<Svc::GameFactory>();
  auto player = factory ? factory->Player() : Engine::Ptr<::Core::Characters::Player::Hero>();
  auto camera = Engine::Camera::main();
  if (!content || !player || !camera) return;
  content->SetPosition(camera->WorldToScreenPoint(player->transform()->position() + offset));
}

void MoneyCounterLabel::RestartFollowing() {
  StopFollowing();
  updatePositionRoutine = CoroutineRunner::StartRoutine(Follow(Engine::Ptr<MoneyCounterLabel>(this)));
}

void MoneyCounterLabel::StopFollowing() {
  if (updatePositionRoutine.valid()) CoroutineRunner::StopRoutine(updatePositionRoutine);
  updatePositionRoutine = {};
}

Tw::Tween MoneyCounterLabel::ScaleIn() {
  scaleTween.Kill();
  if (!content) return {};
  content->SetLocalScale(startScale);
  content->gameObject()->SetActive(true);
  return Tw::DOScale(*content, showScalePreset.scale, showScalePreset.duration)
      .SetEase(showScalePreset.easing)
      .SetLink(*this);
}

void MoneyCounterLabel::FlyInto(Engine::UI::Text& flying, Engine::UI::Text& amount, const Engine::Vector3& home,
                                std::string finalText, std::function<void()> callback) {
  Engine::Ptr<MoneyCounterLabel> self(this);
  Engine::Ptr<Engine::UI::Text> flyingText(&flying);
  Engine::Ptr<Engine::UI::Text> amountText(&amount);
  Tw::DOScale(*flying.transform(), 0.0f, animateMultiplierTime).SetDelay(kFlyInDelay).SetEase(Tw::Ease::InBack).SetLink(*this);
  Tw::DOMove(*flying.transform(), amount.transform()->position(), animateMultiplierTime)
      .SetDelay(kFlyInDelay)
      .SetEase(Tw::Ease::InBack)
      .SetLink(*this)
      .OnComplete([self, flyingText, amountText, home, finalText = std::move(finalText), callback = std::move(callback)] {
        if (!self || !flyingText || !amountText) return;
        Tw::DOPunchScale(*amountText->transform(), Engine::Vector3(0.3f, 0.3f, 0.0f), kPunchTime, 10, 1.0f).SetLink(*self);
        Engine::UI::DOColor(*amountText, self->counterMultipliedColor, kPunchTime).SetLink(*self);
        amountText->SetText(finalText);
        flyingText->transform()->SetLocalPosition(home);
        if (callback) callback();
      });
}

void MoneyCounterLabel::ScaleOut(std::function<void()> onHidden) {
  scaleTween.Kill();
  Engine::Ptr<MoneyCounterLabel> self(this);
  auto finish = [self, onHidden = std::move(onHidden)] {
    if (self) {
      self->StopFollowing();
      if (self->content) self->content->gameObject()->SetActive(false);
    }
    if (onHidden) onHidden();
  };
  if (!content) {
    finish();
    return;
  }
  scaleTween = Tw::DOScale(*content, hideScalePreset.scale, hideScalePreset.duration)
                   .SetEase(hideScalePreset.easing)
                   .SetLink(*this)
                   .OnComplete(std::move(finish));
}

}  // namespace Core::UI
