/*
 * Ends a transfer by playing the pickup scale, hiding the trail and playing a random collect
 * sound, then tells the listeners.
 */
#include "game/Core/InteractableItems/TransferableCharacter_TransferableBehaviorPart.h"

#include "game/Core/Audio/AudioService.h"
#include "game/Extensions/Extensions.h"

namespace Core::InteractableItems::Items {

void TransferableCharacter_TransferableBehaviorPart::OnTransferEnd() {
  PlayPickupScale();
  if (trailVfx) trailVfx->gameObject()->SetActive(false);
  // A random pick needs at least one entry, so an empty list means no sound.
  if (!collectSounds.empty()) {
    ::Infrastructure::Services::AudioService::PlaySound(::Extensions::GetRandom(collectSounds), transform());
  }
  OnTransferEndEvent().Invoke(this, itemTransferData);
}

}  // namespace Core::InteractableItems::Items
