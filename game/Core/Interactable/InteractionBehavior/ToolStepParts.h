#pragma once
// What the two tool step families share: choosing the tool kind, consuming the worker's tool and
// driving the worker's animation.
#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorHelper.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable::InteractionBehavior::ToolStepParts {

using Item = Core::InteractableItems::Items::Item;

// The worker's carried stack; none for an object that carries nothing.
inline Core::InteractableItems::ItemHolderBase* HolderOf(Core::Characters::IInteractableObject* character) {
  auto* owner = dynamic_cast<Core::Characters::IItemHolderOwner*>(character);
  return owner ? owner->ItemsHolder() : nullptr;
}

inline bool Carries(Core::Characters::IInteractableObject* character, const ::ItemData* kind) {
  Core::InteractableItems::ItemHolderBase* holder = HolderOf(character);
  return kind && holder && holder->HasItem(kind->Type());
}

// The worker's last item of the kind; none when it carries none.
inline Engine::Ptr<Item> LastTool(Core::Characters::IInteractableObject* character, const ::ItemData* kind) {
  Engine::Ptr<Item> item;
  Core::InteractableItems::ItemHolderBase* holder = HolderOf(character);
  if (!kind || !holder || !holder->TryGetLastItem(kind->Type(), item)) return {};
  return item;
}

// Takes the worker's last tool of the kind out of its stack and despawns it when it can be.
inline void ConsumeTool(Core::Characters::IInteractableObject* character, const ::ItemData* kind) {
  Engine::Ptr<Item> item = LastTool(character, kind);
  if (!item) return;
  HolderOf(character)->RemoveItem(item.get());
  Engine::Ptr<Core::InteractableItems::IDespawnableBehavior> despawnable;
  if (item->TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
}

inline Engine::Ptr<::ItemData> DrawKind(bool fromGenerator,
                                        const Engine::Ptr<Core::Generation::ItemData_WeightedGenerator>& generator,
                                        const Engine::Ptr<::ItemData>& fixed) {
  if (!fromGenerator) return fixed;
  return generator ? generator->GetGeneratedValue() : Engine::Ptr<::ItemData>{};
}

inline Core::Characters::Actors::CharacterAnimatorController* AnimatorOf(Core::Characters::IInteractableObject* character) {
  auto* full = dynamic_cast<Core::Characters::ICharacter*>(character);
  return full ? full->AnimatorController() : nullptr;
}

inline void PlayAnimation(Core::Characters::IInteractableObject* character,
                          const Core::Characters::Actors::AnimationSelector& selector,
                          const Core::Characters::Actors::CharacterAnimationTransition& transition) {
  Core::Characters::Actors::CharacterAnimatorController* controller = AnimatorOf(character);
  if (controller) controller->PlayAnimation(selector.StateName, selector.AnimatorLayer, selector.Parameters, transition);
}

// The served customer's hair component (through its salon helper); none when it has none.
inline Core::Characters::Actors::Helpers::BS_ActorHairHelper* HairOf(Core::Characters::ICharacter* workActor) {
  if (!workActor || !workActor->SceneObject()) return nullptr;
  auto helper = workActor->SceneObject()->GetComponent<Core::Characters::Actors::Helpers::BS_ActorHelper>();
  return helper ? helper->BS_ActorHairHelper() : nullptr;
}

// The served customer's body component (through its salon helper); none when it has none.
inline Core::Characters::Actors::Helpers::BS_ActorBodyHelper* BodyOf(Core::Characters::ICharacter* workActor) {
  if (!workActor || !workActor->SceneObject()) return nullptr;
  auto helper = workActor->SceneObject()->GetComponent<Core::Characters::Actors::Helpers::BS_ActorHelper>();
  return helper ? helper->BS_ActorBodyHelper() : nullptr;
}


}  // namespace Core::Interactable::InteractionBehavior::ToolStepParts
