#include "game/Core/Characters/Actors/Actor.h"

#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Interactions/Interactor.h"

namespace Core::Characters::Actors {

void Actor::Awake() {
  if (!taskManager) taskManager = GetComponent<ActorTaskManager>();
  if (!mover) mover = GetComponent<ActorMover>();
  if (!animator) animator = GetComponentInChildren<CharacterAnimatorController>(true);
  if (!characterVisual) characterVisual = GetComponentInChildren<Core::Characters::CharacterModel>(true);
  if (!interactor) interactor = GetComponentInChildren<Core::Interactions::Interactor>(true);
  if (!itemsHolder) itemsHolder = GetComponentInChildren<Core::Characters::CharacterItemHolder>(true);
  if (taskManager) taskManager->Init(this);
  if (interactor) interactor->Init(static_cast<IInteractableObject*>(this));
}

bool Actor::IsMoving() const { return mover && mover->IsMoving(); }

::Core::InteractableItems::ItemHolderBase* Actor::ItemsHolder() const { return itemsHolder.get(); }

void Actor::Init() { OnInited.Invoke(); }

void Actor::InvokeOnDespawn() {
  // Whatever the customer carried leaves with it, before anyone hears of the despawn.
  if (itemsHolder) itemsHolder->RemoveAll();
  OnDespawn.Invoke(this);
  OnDespawn_static.Invoke(this);
}

}  // namespace Core::Characters::Actors
