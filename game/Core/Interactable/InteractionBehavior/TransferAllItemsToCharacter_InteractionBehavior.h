#pragma once
// Gives a holder's items to the served character through an output provider, into the
// character's own hands or one of its extra holders. Completes 0.01 s (real time) after the first
// item (Single) or the last (Multiple) has left the holder, or after its start when it is empty.
#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/Actors/Helpers/ActorAdditionalHolder.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Interactable/InteractionBehavior/StepHolderWatch.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"

namespace Core::Interactable::InteractionBehavior {

class TransferAllItemsToCharacter_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class TransferMode : int32_t { Single = 0, Multiple = 1 };
  enum class HolderType : int32_t { Main = 0, Additional = 1 };

  Engine::Ptr<::Core::InteractableItems::ItemHolder> workItemsHolder;
  Engine::Ptr<::Core::InteractableItems::ItemProvider> workItemsProvider;
  TransferMode mode = TransferMode::Multiple;
  HolderType holderType = HolderType::Main;
  ::Core::Characters::Actors::Helpers::AdditionalHolderKey additionalHolderKey =
      ::Core::Characters::Actors::Helpers::AdditionalHolderKey::Additional_1;
  bool alwaysEnable = true;
  Engine::RoutineHandle checkToCanInteractRoutine;

  bool IsAdditionalHolder() const { return holderType == HolderType::Additional; }
  void ClearExternHolder();

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;
  void OnDestroy() override;

 private:
  void SwitchTrigger(bool enabled);
  void SelectExternHolder();

  StepHolderWatch itemLeft_;
  Engine::Tweening::Tween pendingComplete_;
};

}  // namespace Core::Interactable::InteractionBehavior
