/*
 * Plays a row's upgrade feedback as one sequence: the icon shake and the shine sweep are joined so
 * they run together, while the particle effects start directly, outside the sequence.
 */
#include "game/Core/UI/BusinessIncome/BusinessIncomeUpgradeAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI::BusinessIncome {

void BusinessIncomeUpgradeAnimator::Play() {
  // Finishes a running sequence first, so a quick second upgrade starts from the icon's resting
  // scale rather than a half-shaken one.
  sequence_.Complete();
  sequence_.Kill(false);
  sequence_ = Engine::Tweening::DOTween::Sequence();
  for (auto& vfx : upgradeVfx)
    if (vfx) vfx->Play();
  if (businessIcon)
    sequence_.Join(Engine::Tweening::DOShakeScale(*businessIcon->transform(), shakePreset.duration, shakePreset.strength,
                                                  shakePreset.vibrato, shakePreset.elasticity * 90.0f)
                       .SetDelay(shakePreset.delay)
                       .SetEase(shakePreset.easing));
  if (shinyEffect) {
    // The callback holds copies, not this animator, and tests the pointer before putting the shine
    // back to its start value.
    Engine::Ptr<Engine::UI::UIShiny> shine = shinyEffect;
    const float start = startShinyValue;
    sequence_.Join(::Extensions::DOPlay(*shinyEffect, endShinyValue, shinyDuration).SetEase(shakePreset.easing).OnComplete([shine, start] {
      if (shine) shine->SetEffectFactor(start);
    }));
  }
  sequence_.SetLink(*gameObject());
  sequence_.Play();
}

}  // namespace Core::UI::BusinessIncome
