#pragma once
// Links a customer to its own progress bar and to the item that stands for it when it is carried.
#include "engine/core/Component.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Characters::Actors::Helpers {

class ItemActorHelper : public Engine::Behaviour {
 public:
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  Engine::Ptr<::Core::InteractableItems::Tools::TransferableCharacter> transferableCharacter;

  Core::UI::ProgressBar* ProgressBar() const { return progressBar.get(); }
  void SetProgressBar(Core::UI::ProgressBar* value) { progressBar = value; }
  ::Core::InteractableItems::Tools::TransferableCharacter* TransferableCharacter() const {
    return transferableCharacter.get();
  }
  void SetTransferableCharacter(::Core::InteractableItems::Tools::TransferableCharacter* value) {
    transferableCharacter = value;
  }

  // The bar stays hidden until a step shows it.
  void Awake() override;
};

}  // namespace Core::Characters::Actors::Helpers
