/*
 * Resolves a line of text and the served actor, passes both to the tutorial bubble and completes
 * in the same call.
 */
#include "game/Core/Interactable/InteractionBehavior/ShowDialogueBubble_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"

namespace Core::Interactable::InteractionBehavior {

using Core::UI::Providers::TutorialUIProvider;

void ShowDialogueBubble_InteractionBehavior::OnValidate() {
  if (!interactablePlace) interactablePlace = gameObject()->GetComponentInParent<InteractablePlace>(true);
}

void ShowDialogueBubble_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // Only the Text of the result is used here; phrase replaces it when it is empty.
  std::string text =
      localizationTextSetter.GetText(TutorialUIProvider::GetFont(), TutorialUIProvider::GetTextMaterial()).Text;
  if (text.empty()) text = phrase;
  Core::Characters::Actors::Actor* actor = interactablePlace ? interactablePlace->CurrentActor() : nullptr;
  // With no place or no actor the call is still made, with a null transform, and the step still
  // completes.
  TutorialUIProvider::DialogueBubbleUI_Show(text, actor ? actor->transform() : nullptr);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
