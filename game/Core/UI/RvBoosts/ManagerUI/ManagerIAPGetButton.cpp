#include "game/Core/UI/RvBoosts/ManagerUI/ManagerIAPGetButton.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace Core::UI::Managers {

using namespace Engine::Tweening;
using Engine::Vector2;
using Engine::Vector3;

void ManagerIAPGetButton::Init() {
  rect_ = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  if (magnetRectTransform) {
    magnetRestPosition_ = magnetRectTransform->anchoredPosition();
    magnetRestRotation_ = magnetRectTransform->localRotation();
  }
  if (getButton && !click_) click_ = getButton->onClick.AddListener([this] { onClick.Invoke(); }, this);
  Collapse();
}

// Collapsed and waiting above its entry point.
void ManagerIAPGetButton::Collapse() {
  if (centerPosition && rect_) rect_->SetAnchoredPosition(centerPosition->anchoredPosition() + Vector2(0.0f, kDropHeight));
  transform()->SetLocalScale(Vector3(1.0f, 0.0f, 1.0f));
}

Engine::RoutineHandle ManagerIAPGetButton::Show() {
  StopCoroutine(showRoutine_);
  showRoutine_ = StartCoroutine(ShowRoutine());
  return showRoutine_;
}

Engine::Routine ManagerIAPGetButton::ShowRoutine() {
  Collapse();
  if (centerPosition && rect_) Engine::UI::DOAnchorPos(*rect_, centerPosition->anchoredPosition(), 0.5f).SetEase(Ease::OutBack);
  DOScale(*transform(), 1.0f, 0.3f).SetEase(Ease::OutBack);
  co_await Engine::WaitForSeconds{0.4f};

  if (magnetRectTransform && magnetActionPos) {
    auto& magnet = *magnetRectTransform;
    Engine::UI::DOAnchorPos(magnet, magnetActionPos->anchoredPosition(), 0.3f).SetEase(Ease::InOutBack);
    DOLocalRotateQuaternion(magnet, magnetActionPos->localRotation(), 0.3f).SetEase(Ease::OutBack);
    co_await Engine::WaitForSeconds{0.3f};
    if (attractionMoneyParticle) attractionMoneyParticle->Play();
    for (int shake = 0; shake < kMagnetShakes; ++shake) {
      DOKill(magnet, true);
      const float degrees = static_cast<float>(Engine::Random::presentation().Range(-20, 20));
      DOShakeRotation(magnet, 0.1f, Vector3(0.0f, 0.0f, degrees), 10, 90.0f, true);
      DOShakeScale(magnet, 0.1f, 0.3f, 10, 90.0f, true);
      co_await Engine::WaitForSeconds{0.1f};
    }
    DOKill(magnet, true);
    Engine::UI::DOAnchorPos(magnet, magnetRestPosition_, 0.5f).SetEase(Ease::InOutBack);
    DOLocalRotateQuaternion(magnet, magnetRestRotation_, 0.5f).SetEase(Ease::InOutBack);
  }

  if (shinyBG) shinyBG->Play();
  if (myPosition && rect_) Engine::UI::DOAnchorPos(*rect_, myPosition->anchoredPosition(), 0.5f).SetEase(Ease::InOutBack);
}

Engine::Routine ManagerIAPGetButton::Hide() {
  StopCoroutine(showRoutine_);
  showRoutine_ = {};
  DOKill(*transform(), true);
  if (attractionMoneyParticle) {
    attractionMoneyParticle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    attractionMoneyParticle->Clear();
  }
  if (magnetRectTransform) {
    DOKill(*magnetRectTransform, true);
    magnetRectTransform->SetAnchoredPosition(magnetRestPosition_);
    magnetRectTransform->SetLocalRotation(magnetRestRotation_);
  }
  Collapse();
  if (shinyBG) {
    shinyBG->Stop();
    shinyBG->SetEffectFactor(0.0f);
  }
  return EndOfFrame();
}

}  // namespace Core::UI::Managers
