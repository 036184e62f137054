#include "game/Core/Locations/BS_BeautySalon/ClothChangeSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Interactable/InteractionBehavior/StepItems.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Locations/BS_BeautySalon/DressChangeSpot.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable {

using Core::InteractableItems::Items::Item;

void ClothChangeSpot::Awake() {
  AppearanceChangeSpotBase::Awake();
  dictionaryChangePresetData.clear();
  for (const ClothCell& cell : changePresetData) {
    if (!dictionaryChangePresetData.emplace(cell.Key, cell.Presets).second) {
      Engine::Log::Error("Cloth change spot " + gameObject()->name() + " lists one kind twice; the first list is used.",
                         gameObject());
    }
  }
}

Engine::RoutineHandle ClothChangeSpot::ChangeDress(Actor* actor) {
  return StartCoroutine(ClothChangeRoutine(Engine::Ptr<Actor>(actor)));
}

Engine::Routine ClothChangeSpot::ClothChangeRoutine(Engine::Ptr<Actor> actor) {
  if (actor && actor->AnimatorController()) actor->AnimatorController()->PlaySpinAnimation();
  co_await Engine::WaitForSeconds{dressChangeAnimationTime * 0.5f};
  Engine::Ptr<Item> clothes;
  if (actor && actor->ItemsHolder()) clothes = actor->ItemsHolder()->GetFirstItem();
  auto presets = clothes ? dictionaryChangePresetData.find(clothes->Type()) : dictionaryChangePresetData.end();
  if (presets == dictionaryChangePresetData.end()) {
    if (actor) {
      Engine::Log::Warning("Cloth change spot " + gameObject()->name() + " has no outfit for what customer " +
                               actor->gameObject()->name() + " carries; the clothes stay.",
                           gameObject());
    }
  } else {
    std::vector<Engine::Ptr<SkinPreset>> shuffled = presets->second;
    Extensions::Shuffle(shuffled);
    SkinPreset* preset = FirstPresetFor(shuffled, actor->CharacterSexType);
    if (preset && actor->Visual()) actor->Visual()->SetRandomSkin(*preset);
  }
  co_await Engine::WaitForSeconds{dressChangeAnimationTime * 0.5f};
  if (clothes && actor && actor->ItemsHolder() && actor->ItemsHolder()->SlotOf(clothes.get())) {
    actor->ItemsHolder()->RemoveItem(clothes.get(), true, true, true);
    InteractionBehavior::StepItems::Despawn(*clothes, true);
  }
  LeaveDressChangedActor();
}

}  // namespace Core::Interactable
