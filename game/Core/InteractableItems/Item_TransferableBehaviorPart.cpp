/*
 * Drives the looks and sounds of a transfer from one recorded scale. Init records that scale and
 * must run before the first transfer, because both pulses end on it. The start stores the transfer
 * data, and the end passes the same data to its own listeners.
 */
#include "game/Core/InteractableItems/Item_TransferableBehaviorPart.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Extensions/Extensions.h"

namespace Core::InteractableItems::Items {

using ::Infrastructure::Services::AudioService;

void Item_TransferableBehaviorPart::Init() {
  startTransformPreset = TransformPreset::Record(transform(), false);
  if (trailVfx) {
    trailVfx->Clear();
    trailVfx->gameObject()->SetActive(false);
  }
  if (idleVfx) idleVfx->Play();
}

// Each start and landing tweens from wherever the scale is; its completion snaps to the recorded
// scale.
void Item_TransferableBehaviorPart::PlayPickupScale() {
  // The completion runs later, so it holds a checked pointer rather than this. With a recorded
  // scale of 1 and a pickupScale of 1.2, a curve ending at 1 grows the item to 1.2, then drops it
  // to 1.
  Engine::Ptr<Item_TransferableBehaviorPart> self(this);
  auto tween = Engine::Tweening::DOScale(*transform(), pickupScale, pickupTime);
  if (pickupCurve.length() > 0) tween.SetEase(pickupCurve);
  tween.OnComplete([self] {
    if (self) self->transform()->SetLocalScale(self->startTransformPreset.scale);
  });
}

void Item_TransferableBehaviorPart::OnTransferStart(const ItemTransferData& data) {
  itemTransferData = data;
  onTransferStart_.Invoke(this, itemTransferData);
  PlayPickupScale();
  if (trailVfx) trailVfx->gameObject()->SetActive(true);
  if (idleVfx) idleVfx->Stop();
  if (!pickupSounds.empty()) AudioService::PlaySound(::Extensions::GetRandom(pickupSounds), transform());
}

void Item_TransferableBehaviorPart::OnTransferEnd() {
  PlayPickupScale();
  if (trailVfx) trailVfx->gameObject()->SetActive(false);
  if (!collectSounds.empty()) {
    // The landing sound is given no transform; its player is placed once where the item landed.
    if (auto player = AudioService::PlaySound(::Extensions::GetRandom(collectSounds), nullptr))
      player->transform()->SetPosition(transform()->position());
  }
  onTransferEnd_.Invoke(this, itemTransferData);
}

}  // namespace Core::InteractableItems::Items
