#include "game/Helpers/TriggerAnimations/ShowHide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

Engine::Transform* ShowHide::Target() const { return _transformTarget ? _transformTarget.get() : transform(); }

void ShowHide::Awake() {
  startScale = Target()->localScale();
  gameObject()->SetActive(false);
}

void ShowHide::Show() {
  showTween.Kill(true);
  Engine::Transform* target = Target();
  target->SetLocalScale(Engine::Vector3(0.0f));
  target->gameObject()->SetActive(true);
  showTween = Engine::Tweening::DOScale(*target, startScale, showTime).SetEase(showCurve);
}

void ShowHide::Show(Engine::Transform* /*ignored*/) { Show(); }

void ShowHide::Hide() {
  showTween.Kill(true);
  Engine::Transform* target = Target();
  Engine::Ptr<Engine::GameObject> hidden(target->gameObject());
  showTween = Engine::Tweening::DOScale(*target, Engine::Vector3(0.0f), hideTime).SetEase(hideCurve).OnComplete([hidden] {
    if (hidden) hidden->SetActive(false);
  });
}

void ShowHide::HideImmediately() { Target()->gameObject()->SetActive(false); }
