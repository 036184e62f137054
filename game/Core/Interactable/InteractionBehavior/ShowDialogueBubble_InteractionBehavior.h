#pragma once
// Lets the served customer say something in the tutorial's speech bubble; completes inside its
// start.
#include <string>

#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactable::InteractionBehavior {

class ShowDialogueBubble_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<Core::Interactable::InteractablePlace> interactablePlace;
  // Said when the localized text comes out empty.
  std::string phrase;
  Core::Localization::LocalizationTextFormatObjects localizationTextSetter;

  // Editor fill: an unset place becomes the parent place.
  void OnValidate();

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
