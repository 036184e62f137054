#include "game/Helpers/OnEnableAnimations/OnEnableGroupFadeAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

namespace Helpers::OnEnableAnimations {

Engine::UI::CanvasGroup* OnEnableGroupFadeAnim::Group() {
  if (!group) group = GetComponent<Engine::UI::CanvasGroup>();
  return group.get();
}

void OnEnableGroupFadeAnim::Awake() {
  if (!manualInit) Init();
}

void OnEnableGroupFadeAnim::OnEnable() {
  if (!manualStart && isWork_) PlayAnimation();
}

void OnEnableGroupFadeAnim::OnDisable() { fadeTween.Kill(false); }

void OnEnableGroupFadeAnim::Init() {
  Engine::UI::CanvasGroup* g = Group();
  if (!g) return;
  defaultAlpha_ = g->alpha();
  if (targetAlpha == -1.0f) targetAlpha = defaultAlpha_;
}

void OnEnableGroupFadeAnim::SetToStartAlpha() {
  if (Engine::UI::CanvasGroup* g = Group()) g->SetAlpha(startAlpha);
}

void OnEnableGroupFadeAnim::PlayAnimation(std::function<void()> callback) {
  Engine::UI::CanvasGroup* g = Group();
  if (!g) {
    if (callback) callback();
    return;
  }
  SetToStartAlpha();
  fadeTween = Engine::UI::DOFade(*g, targetAlpha, duration)
                  .SetEase(curve)
                  .SetUpdate(useUnscaledTime)
                  .SetDelay(delay)
                  .OnComplete([callback = std::move(callback)] {
                    if (callback) callback();
                  });
}

void OnEnableGroupFadeAnim::Test() {
  fadeTween.Kill(false);
  Init();
  SetToStartAlpha();
  PlayAnimation();
}

}  // namespace Helpers::OnEnableAnimations
