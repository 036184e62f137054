#pragma once
// A registration desk: its timed service, worked by the player or an assistant in its area,
// sends the served customer on at once. While no next place has room its bar turns red with a
// localized warning; a served customer plays a registry sound and raises OnInteractionComplete.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"

namespace Core::Interactable {

class RegistrySpot : public InteractablePlace {
 public:
  // Tutorial tasks listen to it.
  Engine::Event<> OnInteractionComplete;
  Engine::Ptr<Engine::Transform> assistantSlot;
  // The warning shown while no next place has room.
  Core::Localization::LocalizationTextSetter localizationTextSetter;
  std::vector<::Audio::AudioKey> registrySounds;

  Core::Interactions::InteractableArea* InteractableArea() const { return interactableArea.get(); }

  void StartInteraction() override;
  void CompleteInteraction() override;
  // Shows the warning whenever it finds no room ahead, customer or not.
  bool IsInteractionAvailable() override;
  Engine::Transform* AssistantPoint() const override { return assistantSlot.get(); }

  // One of registrySounds, uniformly at random, at the desk.
  void PlayRegistrySound();

 protected:
  void Awake() override;
  void InteractableArea_OnEnterArea(Character* character) override;
  void InteractableArea_OnExitArea(Character* character) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;

 private:
  void ShowNoRoomWarning();
  void ClearNoRoomWarning();
};

}  // namespace Core::Interactable
