#pragma once
// Pops an object in from zero scale and shrinks it away. The object hides itself when it is made,
// so it must be active in its scene or template.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class ShowHide : public Engine::Behaviour {
 public:
  // The component's own transform when empty.
  Engine::Ptr<Engine::Transform> _transformTarget;
  float showTime = 0.4f;
  Engine::Tweening::Ease showCurve = Engine::Tweening::Ease::Unset;
  float hideTime = 0.4f;
  Engine::Tweening::Ease hideCurve = Engine::Tweening::Ease::Unset;

  // The running show or hide.
  Engine::Tweening::Tween showTween;
  Engine::Vector3 startScale{1.0f};

  // A running show or hide first jumps to its end.
  void Show();
  // The transform is not used; kept for bindings that pass one.
  void Show(Engine::Transform* ignored);
  void Hide();
  // A running tween is not stopped.
  void HideImmediately();

 protected:
  void Awake() override;
  void OnDisable() override { showTween.Kill(true); }

 private:
  Engine::Transform* Target() const;
};
