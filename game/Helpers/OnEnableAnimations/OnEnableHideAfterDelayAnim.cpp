#include "game/Helpers/OnEnableAnimations/OnEnableHideAfterDelayAnim.h"

#include "engine/tween/DOTween.h"
#include "game/Extensions/Extensions.h"

void OnEnableHideAfterDelayAnim::OnEnable() {
  for (const auto& hidden : objectsToHide) Extensions::SetActive(hidden);
  delayTween = Engine::Tweening::DOVirtual::DelayedCall(delay, [this] {
                 for (const auto& hidden : objectsToHide) Extensions::SetInactive(hidden);
               }, true).AddGuard(*this);
}
