#include "game/Core/Characters/Actors/Helpers/BS_VIPActorDressHelper.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"

namespace Core::Characters::Actors::Helpers {

Engine::Routine BS_VIPActorDressHelper::ChangeDressRoutine(Engine::Ptr<Actor> actor, Engine::Ptr<SkinPreset> dress) {
  if (actor && actor->Mover()) actor->Mover()->SetSpeed(0.0f);
  if (actor && actor->AnimatorController()) actor->AnimatorController()->PlaySpinAnimation();
  co_await Engine::WaitForSeconds{dressChangeAnimationTime * 0.5f};
  if (actor && dress && actor->Visual()) actor->Visual()->SetRandomSkin(*dress);
  currentDress = dress;
  co_await Engine::WaitForSeconds{dressChangeAnimationTime * 0.5f};
  if (actor && actor->Mover()) actor->Mover()->SetSpeed(1.0f);
}

}  // namespace Core::Characters::Actors::Helpers
