#include "game/Helpers/OnEnableAnimations/OnEnableFadeAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

namespace Helpers::OnEnableAnimations {

Engine::UI::Image* OnEnableFadeAnim::Image() {
  if (!image) image = GetComponent<Engine::UI::Image>();
  return image.get();
}

void OnEnableFadeAnim::SaveDefaultAlpha() {
  if (Engine::UI::Image* img = Image()) defaultAlpha = img->color().a;
}

void OnEnableFadeAnim::SetToStartAlpha() {
  Engine::UI::Image* img = Image();
  if (!img) return;
  Engine::Color color = img->color();
  color.a = startAlpha;
  img->SetColor(color);
}

void OnEnableFadeAnim::PlayAnimation() {
  Engine::UI::Image* img = Image();
  if (!img) return;
  SetToStartAlpha();
  fadeTween = Engine::UI::DOFade(*img, defaultAlpha, duration).SetEase(curve).SetUpdate(useUnscaledTime).SetDelay(delay);
}

}  // namespace Helpers::OnEnableAnimations
