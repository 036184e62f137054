#pragma once
// A transfer area of a holder: it moves items between a character standing in its trigger area and
// the holder. Only what machines and places use of it lives here so far (its area and switch); the
// transfers themselves belong to the items system.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::InteractableItems {

class ItemHolderBase;

enum class ProviderType { None = 0, Input = 1, Output = 2 };

class ItemProvider : public Engine::Behaviour {
 public:
  Engine::Event<ItemProvider*, InteractableItems::ProviderType> OnProviderTypeChanged;
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;

  // Raised when a transfer between two holders starts for a character.
  Engine::Event<Core::Characters::IInteractableObject*, ItemHolderBase*, ItemHolderBase*> OnInteractionStart;

  bool IsWork() const { return isWork_; }
  void SetIsWork(bool value) { isWork_ = value; }

 private:
  bool isWork_ = true;
};

}  // namespace Core::InteractableItems
