#pragma once
// A character's trigger: reports the character to every trigger target it starts or stops
// touching. The collider is a trigger on a kinematic body, so it is reported against static
// trigger areas too.
#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "game/Core/Characters/IInteractableObject.h"

namespace Core::Interactions {

class Interactor : public Engine::Behaviour {
 public:
  using Character = Core::Characters::IInteractableObject;

  Engine::Ptr<Engine::Collider> trigger;
  std::function<Character*()> getCharacter;

  // Reports this character from now on.
  void Init(Character* character);
  // Reports whatever the getter returns at each contact (a vehicle reports its rider).
  void Init(std::function<Character*()> getter);
  void Enable();
  void Disable();

 protected:
  void Awake() override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

 private:
  Character* CurrentCharacter() const { return getCharacter ? getCharacter() : nullptr; }
};

}  // namespace Core::Interactions
