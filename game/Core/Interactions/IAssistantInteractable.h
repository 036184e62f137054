#pragma once
// Anything an assistant works at: a place that wants items or a worker, an item source, a bin.
#include "engine/core/Transform.h"

namespace Core::Interactions {

class IAssistantInteractable {
 public:
  virtual ~IAssistantInteractable() = default;
  // Where an assistant stands to deliver to, take from or serve this object.
  virtual Engine::Transform* AssistantPoint() const = 0;
};

}  // namespace Core::Interactions
