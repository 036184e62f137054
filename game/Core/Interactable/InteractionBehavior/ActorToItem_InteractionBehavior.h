#pragma once
// Turns a customer into a carried item of a kind: the served customer (put into a holder at once,
// landed) or the first item of a holder; completes inside its start. A customer without its
// carried-item parts is a broken set-up and fails the start.
#include <cstdint>

#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemActorTypeActionHelper.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable::InteractionBehavior {

class ActorToItem_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class TranslateMode : int32_t { FromContext = 0, FromHolder = 1 };
  enum class ActorTypeActionGetterMode : int32_t { FromContext = 0, FromScene = 1 };

  bool addToHolder = true;
  bool useActorTypeActionHelper = false;
  TranslateMode translateMode = TranslateMode::FromContext;
  ActorTypeActionGetterMode actorTypeMode = ActorTypeActionGetterMode::FromContext;
  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> itemsHolder;
  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> fromHolder;
  Engine::Ptr<::ItemData> itemType;
  Engine::Ptr<::Core::InteractableItems::ItemActorTypeActionHelper> actorTypeActionHelper;

  bool FromContextMode() const { return translateMode == TranslateMode::FromContext; }
  bool IsShowActorTypeActionHelperField() const {
    return useActorTypeActionHelper && actorTypeMode == ActorTypeActionGetterMode::FromScene;
  }

  void DoNeedInteraction() override;

 private:
  ::ItemType WantedKind() const;
};

}  // namespace Core::Interactable::InteractionBehavior
