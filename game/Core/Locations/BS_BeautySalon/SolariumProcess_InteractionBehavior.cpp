#include "game/Core/Locations/BS_BeautySalon/SolariumProcess_InteractionBehavior.h"

#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"

namespace Core::Interactable::InteractionBehavior {

void SolariumProcess_InteractionBehavior::StartInteraction() {
  // Before the wait: a wait of no length completes inside its start and stops the effect.
  if (!isProcess && processParticle) processParticle->Play();
  AutoWaitTime_InteractionBehavior::StartInteraction();
}

void SolariumProcess_InteractionBehavior::CompleteInteraction() {
  if (Core::Characters::ICharacter* customer = WorkActor()) {
    if (auto* body = ToolStepParts::BodyOf(customer)) body->BodySunburn();
    auto* scene = customer->SceneObject();
    auto carried = scene ? scene->GetComponent<Core::InteractableItems::Tools::TransferableCharacter>() : nullptr;
    if (carried && WorkInteractablePlace()) WorkInteractablePlace()->SetLastInteractableObject(carried->LastItemOwner());
  }
  if (processParticle) processParticle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
  AutoWaitTime_InteractionBehavior::CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
