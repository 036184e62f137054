#pragma once
// A bin where assistants drop carried items that no open task needs.
#include "game/Core/Interactions/IAssistantInteractable.h"

namespace Core::Interactions {

class IDeletedItemsPlace : public virtual IAssistantInteractable {
 public:
  // Carriers pass over a bin that is not usable right now.
  virtual bool IsActiveAndEnabled() const = 0;
};

}  // namespace Core::Interactions
