#include "game/Core/Locations/BS_BeautySalon/SaunaProcess_InteractionBehavior.h"

#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/StepItems.h"

namespace Core::Interactable::InteractionBehavior {

void SaunaProcess_InteractionBehavior::StartInteraction() {
  // A run under way ignores a second start. The effects come first: a wait of no length
  // completes inside its start and stops them.
  if (!isProcess) {
    if (processParticle) processParticle->Play();
    if (startProcessParticle) startProcessParticle->Play();
    ConsumeWater();
  }
  AutoWaitTime_InteractionBehavior::StartInteraction();
}

void SaunaProcess_InteractionBehavior::ConsumeWater() {
  if (!waterItemsHolder) return;
  Engine::Ptr<Core::InteractableItems::Items::Item> water = waterItemsHolder->GetFirstItem();
  if (!water) return;
  waterItemsHolder->RemoveItem(water.get(), true, true, true);
  if (WorkInteractablePlace()) WorkInteractablePlace()->SetLastInteractableObject(water->LastItemOwner());
  StepItems::Despawn(*water, true);
}

void SaunaProcess_InteractionBehavior::CompleteInteraction() {
  if (processParticle) processParticle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
  AutoWaitTime_InteractionBehavior::CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
