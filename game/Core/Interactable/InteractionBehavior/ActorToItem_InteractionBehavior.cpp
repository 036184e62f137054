/*
 * Gives an item kind either to the served customer's carried item or to the first item of a
 * holder. WantedKind settles the kind first, from the authored item data or from a helper on the
 * customer or in the scene. A broken set-up throws before CompleteInteraction, so such a start
 * never reaches its completion.
 */
#include "game/Core/Interactable/InteractionBehavior/ActorToItem_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/InvalidOperationException.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::Characters::Actors::Actor;
using ::Core::Characters::Actors::Helpers::ItemActorHelper;
using ::Core::InteractableItems::ItemActorTypeActionHelper;
using ::Core::InteractableItems::Tools::TransferableCharacter;

::ItemType ActorToItem_InteractionBehavior::WantedKind() const {
  // Without the helper option actorTypeMode is ignored and the authored data decides. On each path
  // a missing link yields None rather than an error.
  if (!useActorTypeActionHelper) return itemType ? itemType->Type() : ::ItemType::None;
  if (actorTypeMode == ActorTypeActionGetterMode::FromScene)
    return actorTypeActionHelper ? actorTypeActionHelper->WorkActorType() : ::ItemType::None;
  Actor* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
  auto helper = actor ? actor->GetComponent<ItemActorTypeActionHelper>() : Engine::Ptr<ItemActorTypeActionHelper>();
  return helper ? helper->WorkActorType() : ::ItemType::None;
}

void ActorToItem_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  const ::ItemType kind = WantedKind();
  if (translateMode == TranslateMode::FromContext) {
    Actor* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
    const std::string name = actor ? actor->gameObject()->name() : std::string("none");
    auto carried = actor ? actor->GetComponent<TransferableCharacter>() : Engine::Ptr<TransferableCharacter>();
    // Both components are checked before anything changes, so a start that throws here leaves the
    // customer and the holder as they were.
    if (!carried) throw InvalidOperationException("Actor " + name + " isn't TransferableCharacter!");
    auto helper = actor->GetComponent<ItemActorHelper>();
    if (!helper) throw InvalidOperationException("Actor " + name + " hasn't component - Item Actor Helper!");
    // The kind is set before the item is added and announced, so the holder's listeners run after
    // the change.
    if (helper->TransferableCharacter()) helper->TransferableCharacter()->SetType(kind);
    if (addToHolder && itemsHolder) {
      itemsHolder->AddItem(carried.get(), true);
      itemsHolder->InvokeOnItemAvailable(carried.get());
    }
  } else {
    // The item stays in its holder and only its kind changes. A missing holder and an empty one
    // both end in the exception, with "none" standing for the missing holder's name.
    auto first = fromHolder ? fromHolder->GetFirstItem() : Engine::Ptr<::Core::InteractableItems::Items::Item>();
    if (!first)
      throw InvalidOperationException("Holder " + (fromHolder ? fromHolder->gameObject()->name() : std::string("none")) +
                                      " hasn't any items");
    first->SetType(kind);
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
