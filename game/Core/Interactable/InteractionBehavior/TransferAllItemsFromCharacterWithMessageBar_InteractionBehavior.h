#pragma once
// As the plain take-everything step, and while the place's receiving holder is full a message
// over it says so.
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/CharacterEmptying.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactable::InteractionBehavior {

class TransferAllItemsFromCharacterWithMessageBar_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemProvider> workItemsProvider;
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemHolder;
  Engine::Ptr<::MessageBar> messageBar;
  ::Core::Localization::LocalizationTextFormatObjects localizationTextFormatObjects;
  Engine::RoutineHandle checkToCanInteractRoutine;

  // Editor fill: an unset bar is taken from the step's children.
  void OnValidate();

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;
  void OnDestroy() override { emptying_.Cancel(); }

 private:
  CharacterEmptying emptying_;
};

}  // namespace Core::Interactable::InteractionBehavior
