#pragma once
// What trigger areas, holders and places see of a character: its kind and its scene object.
#include "engine/core/GameObject.h"
#include "game/Core/Characters/CharacterType.h"

namespace Core::Characters {

class IInteractableObject {
 public:
  virtual ~IInteractableObject() = default;
  virtual CharacterType Type() const = 0;
  virtual Engine::GameObject* SceneObject() const = 0;
};

}  // namespace Core::Characters
