#pragma once
// A bin where assistants drop carried items that no open task needs.
#include "game/Core/Interactable/IAssistantInteractable.h"

namespace Core::Interactable {

class IDeletedItemsPlace : public virtual IAssistantInteractable {
 public:
  virtual bool IsActiveAndEnabled() const = 0;
};

}  // namespace Core::Interactable
