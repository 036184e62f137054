#include "game/Helpers/LoopAnimations/LoopFadeAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

namespace Helpers::LoopAnimations {

Engine::UI::Image* LoopFadeAnim::Image() {
  if (!targetImage) targetImage = GetComponent<Engine::UI::Image>();
  return targetImage.get();
}

void LoopFadeAnim::OnValidate() {
  Image();
  if (targetAlpha > 1.0f) targetAlpha /= 100.0f;
}

void LoopFadeAnim::Awake() {
  if (Engine::UI::Image* img = Image()) startColor = img->color();
}

void LoopFadeAnim::PlayAnimation() {
  Engine::UI::Image* img = Image();
  if (!img) return;
  img->SetColor(startColor);
  Engine::Color end = startColor;
  end.a = targetAlpha;
  fadeTween = Engine::UI::DOColor(*img, end, duration).SetEase(curve).SetLoops(-1, Engine::Tweening::LoopType::Yoyo);
}

void LoopFadeAnim::Test() {
  fadeTween.Kill(true);
  PlayAnimation();
}

}  // namespace Helpers::LoopAnimations
