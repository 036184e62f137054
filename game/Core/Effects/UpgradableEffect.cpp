/*
 * Plays the effects configured for the current upgrade level and the reported style whenever the
 * upgradable object announces a visual change. The subscription lasts from Awake to OnDestroy, so
 * disabling the component does not end it.
 */
#include "game/Core/Effects/UpgradableEffect.h"

#include "engine/core/GameObject.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core::Effects {

void UpgradableEffect::Awake() {
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<::Core::UpgradableStuff>(true);
  // Kept separately, so that OnDestroy removes the handler from the object it was added to even if
  // upgradableStuff has been reassigned.
  subscribed = upgradableStuff;
  if (subscribed) subscribed->onVisualChanged.Add(this, &UpgradableEffect::UpgradableStuff_OnVisualChanged);
}

void UpgradableEffect::OnDestroy() {
  if (subscribed) subscribed->onVisualChanged.Remove(this, &UpgradableEffect::UpgradableStuff_OnVisualChanged);
  subscribed = nullptr;
}

void UpgradableEffect::UpgradableStuff_OnVisualChanged(StyleType style) {
  if (!subscribed || !subscribed->CurrentUpgrade()) return;
  auto node = ::Core::UpgradableNode<EffectNode>::GetUpgradableNode(effects, subscribed->CurrentUpgrade()->level, style);
  if (!node) return;
  for (const auto& effect : node->Effects)
    if (effect) effect->Play();
}

}  // namespace Core::Effects
