#include "game/Core/Locations/RS_Restaurant/RS_FortepianoAudioSpot.h"

#include "engine/core/Random.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Extensions/Extensions.h"

namespace Core::Locations::RS_Restaurant {

void RS_FortepianoAudioSpot::OnEnable() {
  subscribedArea_ = interactableArea;
  if (!subscribedArea_) return;
  subscribedArea_->OnEnterArea.Add(this, &RS_FortepianoAudioSpot::Area_OnEnter);
  subscribedArea_->OnExitArea.Add(this, &RS_FortepianoAudioSpot::Area_OnExit);
}

void RS_FortepianoAudioSpot::OnDisable() {
  if (!subscribedArea_) return;
  subscribedArea_->OnEnterArea.Remove(this, &RS_FortepianoAudioSpot::Area_OnEnter);
  subscribedArea_->OnExitArea.Remove(this, &RS_FortepianoAudioSpot::Area_OnExit);
  subscribedArea_ = nullptr;
}

// An unloaded spot must not leave its music playing.
void RS_FortepianoAudioSpot::OnDestroy() {
  // A player under the spot goes with it and must not be moved out of the tree being destroyed.
  if (soundPlayer_ && soundPlayer_->transform()->IsChildOf(transform())) soundPlayer_ = nullptr;
  StopSound();
}

void RS_FortepianoAudioSpot::Area_OnEnter(Character* character) {
  if (interactionProceed_) return;
  currentInteractionCharacter_ = character;
  StartMusic();
}

// Any leaver may be the last: the music waits for the area to be empty, not for its starter.
void RS_FortepianoAudioSpot::Area_OnExit(Character* character) {
  if (character && currentInteractionCharacter_.get() == character) currentInteractionCharacter_ = nullptr;
  if (subscribedArea_ && subscribedArea_->IsCharactersInside()) return;
  StopMusic();
}

void RS_FortepianoAudioSpot::StartMusic() {
  interactionProceed_ = true;
  if (notes) notes->Play();
  StopSound();
  if (!sounds.empty()) {
    auto sound = Extensions::GetRandom(sounds, Engine::Random::presentation());
    soundPlayer_ = ::Infrastructure::Services::AudioService::PlaySound(sound.get(), soundSource ? soundSource.get() : transform());
  }
}

void RS_FortepianoAudioSpot::StopMusic() {
  interactionProceed_ = false;
  currentInteractionCharacter_ = nullptr;
  if (notes) notes->Stop();
  StopSound();
}

void RS_FortepianoAudioSpot::StopSound() {
  if (!soundPlayer_) return;
  auto player = soundPlayer_;
  soundPlayer_ = nullptr;
  player->Despawn();
}

}  // namespace Core::Locations::RS_Restaurant
