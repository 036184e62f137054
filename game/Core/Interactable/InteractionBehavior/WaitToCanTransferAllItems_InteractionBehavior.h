#pragma once
// Waits until the served character could hand over everything it carries through a provider:
// at once when it can, else with a red bar and a message, checking again every frame. There is
// no time-out.
#include <vector>

#include "engine/routines/Routine.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactable::InteractionBehavior {

class WaitToCanTransferAllItems_InteractionBehavior : public InteractionBehaviorBase {
 public:
  using Item = Core::InteractableItems::Items::Item;

  Engine::Ptr<Core::InteractableItems::ItemProvider> workItemsProvider;
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::MessageBar> messageBar;
  Core::Localization::LocalizationTextFormatObjects localizationText;
  Engine::RoutineHandle checkToCanInteractRoutine;

  // Editor fill: empty bars are taken from the step's children.
  void OnValidate();

  void Init() override;
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;

 private:
  // The item of every filled cell of the served character's holder, in cell order; false when it
  // carries nothing.
  bool CarriedItems(std::vector<Engine::Ptr<Item>>& items) const;
  bool CanMove(const std::vector<Engine::Ptr<Item>>& items) const;
  Engine::Routine CheckToCanInteract(std::vector<Engine::Ptr<Item>> items);
};

}  // namespace Core::Interactable::InteractionBehavior
