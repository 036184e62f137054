/*
 * Translates the despawning of a carried item into a task for the customer, who is not destroyed
 * here but handed to its task manager.
 */
#include "game/Core/InteractableItems/Character_DespawnableBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"

namespace Core::InteractableItems::Items {

void Character_DespawnableBehavior::Awake() {
  if (!actorTaskManager) actorTaskManager = GetComponent<::Core::Characters::Actors::ActorTaskManager>();
  if (!transferableCharacter) transferableCharacter = GetComponent<::Core::InteractableItems::Tools::TransferableCharacter>();
}

void Character_DespawnableBehavior::Despawn() {
  // Steps and places change a carried customer's kind; the next carry starts as a character.
  if (transferableCharacter) transferableCharacter->SetType(::ItemType::Character);
  if (actorTaskManager) actorTaskManager->SetDespawnTask();
  // Raised last, so listeners already see the reset kind and the despawn task; it does not wait
  // for that task to finish.
  onDespawned_.Invoke(this);
}

void Character_DespawnableBehavior::PlayDespawnVFX() {
  if (!destroyVfxTemplate) return;
  // The effect is a separate pooled object, placed at the character's current position.
  auto vfx = Engine::Pool::Spawn(destroyVfxTemplate, transform()->position(), transform()->rotation());
  if (!vfx) return;
  if (auto particles = vfx->GetComponent<Engine::ParticleSystem>()) particles->Play();
}

}  // namespace Core::InteractableItems::Items
