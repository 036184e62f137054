#pragma once
// Anything an assistant works at.
#include "engine/core/Transform.h"

namespace Core::Interactable {

class IAssistantInteractable {
 public:
  virtual ~IAssistantInteractable() = default;
  // Where the assistant stands.
  virtual Engine::Transform* AssistantPoint() const = 0;
};

}  // namespace Core::Interactable
