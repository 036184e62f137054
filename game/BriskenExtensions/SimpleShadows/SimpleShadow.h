#pragma once
// A blob shadow: a flat sprite under a character that fades out and back in on request.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"

class SimpleShadow : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::SpriteRenderer> shadowRenderer;
  float fadeDuration = 0.4f;
  Engine::Tweening::Ease fadeCurve = Engine::Tweening::Ease::Flash;
  Engine::Tweening::Tween fadeTween;
  float startAlpha = 1.0f;

  // The sprite renderer's enabled flag.
  bool Enabled() const;
  void SetEnabled(bool value);

  // Fade to transparent / back to the authored alpha; ignored while the renderer is off.
  void Hide();
  void Show();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FadeTo(float alpha);
  void SetAlpha(float alpha);
};
