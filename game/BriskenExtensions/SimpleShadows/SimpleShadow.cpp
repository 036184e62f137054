#include "game/BriskenExtensions/SimpleShadows/SimpleShadow.h"

#include "engine/core/GameObject.h"
#include "game/BriskenExtensions/SimpleShadows/SimpleShadowController.h"

bool SimpleShadow::Enabled() const { return shadowRenderer && shadowRenderer->enabled(); }

void SimpleShadow::SetEnabled(bool value) {
  if (shadowRenderer) shadowRenderer->SetEnabled(value);
}

void SimpleShadow::Awake() {
  // Authored data normally carries it; fall back to the sprite on the same object.
  if (!shadowRenderer) shadowRenderer = GetComponent<Engine::SpriteRenderer>();
}

void SimpleShadow::OnEnable() {
  if (shadowRenderer) startAlpha = shadowRenderer->color.a;
  SimpleShadowController::Register(this);
  if (!SimpleShadowController::SimpleShadowsEnabled()) SetEnabled(false);
}

void SimpleShadow::OnDisable() {
  SimpleShadowController::Unregister(this);
  fadeTween.Kill(true);
}

void SimpleShadow::Hide() {
  if (!Enabled()) return;
  FadeTo(0.0f);
}

void SimpleShadow::Show() {
  if (!Enabled()) return;
  FadeTo(startAlpha);
}

void SimpleShadow::FadeTo(float alpha) {
  fadeTween.Kill();
  Engine::SpriteRenderer& sprite = *shadowRenderer;
  Engine::Ptr<SimpleShadow> self(this);
  fadeTween = Engine::Tweening::TweenTargets::Value(
                  sprite, [&sprite] { return sprite.color.a; }, [&sprite](float a) { sprite.color.a = a; }, alpha,
                  fadeDuration)
                  .SetEase(fadeCurve)
                  .OnComplete([self, alpha] {
                    if (self) self->SetAlpha(alpha);
                  });
}

void SimpleShadow::SetAlpha(float alpha) {
  if (shadowRenderer) shadowRenderer->color.a = alpha;
}
