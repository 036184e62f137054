#pragma once
// Music at the restaurant's fortepiano: the first character to walk up starts the notes and one of
// the sounds; the music plays on while anyone is still near and stops when the last one has left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Locations::RS_Restaurant {

class RS_FortepianoAudioSpot : public Engine::Behaviour {
 public:
  using Character = Core::Characters::IInteractableObject;

  std::vector<Engine::Ptr<::Audio::AudioData>> sounds;
  Engine::Ptr<Engine::ParticleSystem> notes;
  Engine::Ptr<Engine::Transform> soundSource;
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;

  bool IsPlaying() const { return interactionProceed_; }
  Character* CurrentInteractionCharacter() const { return currentInteractionCharacter_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Area_OnEnter(Character* character);
  void Area_OnExit(Character* character);
  void StartMusic();
  void StopMusic();
  void StopSound();

  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea_;
  Engine::Ptr<::Audio::AudioPlayer> soundPlayer_;
  bool interactionProceed_ = false;
  Engine::Ptr<Character> currentInteractionCharacter_;
};

}  // namespace Core::Locations::RS_Restaurant
