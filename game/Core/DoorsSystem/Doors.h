#pragma once
// A door group: opens its parts when the first admitted character walks into its zone and closes
// them when the last one has gone. Buildings also open it themselves, with no character.
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/DoorsSystem/AbstractDoor.h"
#include "game/Core/Interactions/IDetectable.h"

namespace Core::Interactions {
class InteractableArea;
}

namespace Core::DoorsSystem {

class Doors : public Engine::Behaviour, public Core::Interactions::IDetectable {
 public:
  using Character = Core::Characters::IInteractableObject;

  std::vector<Engine::Ptr<AbstractDoor>> doors;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> interactEffects;
  std::vector<::Audio::AudioKey> openSounds;
  std::vector<::Audio::AudioKey> closeSounds;
  std::vector<Engine::Ptr<Character>> charactersInside;
  // Left unset, the first one among the children.
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;

  // The zone's admitted character arrived or left.
  void Interact(Character* character) override;
  void StopInteract(Character* character) override;
  bool IsInteractionEnabled() const override { return isInteractionEnabled; }
  void SetIsInteractionEnabled(bool value) override { isInteractionEnabled = value; }

  void OpenDoors(Character* character);
  void OpenDoors() { OpenDoors(nullptr); }
  void CloseDoors();

  bool IsOpen() const { return !charactersInside.empty(); }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Subscribe();
  void OpenParts(Character* character);
  void CloseParts();
  void PlayOpenSound();
  void PlayCloseSound();

  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea;
  bool isInteractionEnabled = true;
};

}  // namespace Core::DoorsSystem
