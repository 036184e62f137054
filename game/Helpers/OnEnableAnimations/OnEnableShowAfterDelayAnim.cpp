#include "game/Helpers/OnEnableAnimations/OnEnableShowAfterDelayAnim.h"

#include "engine/tween/DOTween.h"
#include "game/Extensions/Extensions.h"

void OnEnableShowAfterDelayAnim::OnEnable() {
  for (const auto& shown : objectsToShow) Extensions::SetInactive(shown);
  delayTween = Engine::Tweening::DOVirtual::DelayedCall(delay, [this] {
                 for (const auto& shown : objectsToShow) Extensions::SetActive(shown);
               }, true).AddGuard(*this);
}
