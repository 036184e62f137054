#pragma once
// Squeezes a button while the pointer presses it and springs it back on release (click, exit or
// drop). The rest scale is taken at the first press, so a later change of the button's scale does
// not move it.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/Core/Interactions/DoScalePreset.h"

class PressAnimationHelper : public Engine::Behaviour,
                             public Engine::UI::IPointerDownHandler,
                             public Engine::UI::IPointerClickHandler,
                             public Engine::UI::IPointerExitHandler,
                             public Engine::UI::IDropHandler {
 public:
  // The component's own transform when empty.
  Engine::Ptr<Engine::Transform> target;
  // The press reads scale, isRelativeValue, duration and easing; the release duration and easing.
  DoScalePreset<Engine::Tweening::Ease> pressScalePreset;
  DoScalePreset<Engine::Tweening::Ease> releaseScalePreset;

  Engine::Tweening::Tween pressScaleTween;
  Engine::Tweening::Tween releaseScaleTween;
  Engine::Vector3 startScale{0.0f};
  bool isPressed = false;

  void PressAnimation();
  // Only after a press.
  void ReleaseAnimation();
  // Takes the target's scale while none is taken.
  void TrySaveStartScale();

  void OnPointerDown(Engine::UI::PointerEventData& e) override;
  void OnPointerClick(Engine::UI::PointerEventData& e) override;
  void OnPointerExit(Engine::UI::PointerEventData& e) override;
  void OnDrop(Engine::UI::PointerEventData& e) override;

 protected:
  void OnDisable() override { releaseScaleTween.Kill(true); }

 private:
  Engine::Transform* Target() const;
};
