#include "game/Core/Locations/BS_BeautySalon/DressChangeSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable {

SkinPreset* FirstPresetFor(const std::vector<Engine::Ptr<SkinPreset>>& presets, PersonType kind) {
  for (const auto& preset : presets) {
    if (preset && preset->characterType == kind) return preset.get();
  }
  return nullptr;
}

Engine::RoutineHandle DressChangeSpot::ChangeDress(Actor* actor) {
  return StartCoroutine(DressChangeRoutine(Engine::Ptr<Actor>(actor)));
}

Engine::Routine DressChangeSpot::DressChangeRoutine(Engine::Ptr<Actor> actor) {
  if (actor && actor->AnimatorController()) actor->AnimatorController()->PlaySpinAnimation();
  co_await Engine::WaitForSeconds{dressChangeAnimationTime * 0.5f};
  if (actor) {
    Extensions::Shuffle(changePresetData);
    SkinPreset* preset = FirstPresetFor(changePresetData, actor->CharacterSexType);
    if (!preset) {
      Engine::Log::Warning("Changing spot " + gameObject()->name() + " has no outfit for customer " +
                               actor->gameObject()->name() + "; the clothes stay.",
                           gameObject());
    } else if (actor->Visual()) {
      actor->Visual()->SetRandomSkin(*preset);
    }
  }
  co_await Engine::WaitForSeconds{dressChangeAnimationTime * 0.5f};
  LeaveDressChangedActor();
}

}  // namespace Core::Interactable
