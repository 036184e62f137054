#pragma once
// Plays a sound at a place when its step starts (and, if asked, when it completes); with the
// step's life, the sounds still playing stop when the step completes.
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class HelperSFXInteractionBehavior : public HelperBaseInteractionBehavior {
 public:
  Engine::Ptr<Engine::Transform> sourceObject;
  ::Audio::AudioKey _audioKey = ::Audio::AudioKey::None;
  std::vector<Engine::Ptr<::Audio::AudioData>> audioData;
  bool useBehaviorLife = false;
  bool playAtComplete = false;
  bool isCanPlayJustOne = false;
  std::vector<Engine::Ptr<::Audio::AudioPlayer>> activePlayers;

  void OnDestroy() override;

 protected:
  void OnStartInteraction(InteractionBehaviorBase* interactionBehavior) override;
  void OnCompleteInteraction(InteractionBehaviorBase* interactionBehavior) override;

 private:
  void Play();
  void StopAll();
  void AudioPlayer_OnDespawn(::Audio::AudioPlayer* player);
  void Forget(::Audio::AudioPlayer* player);

  std::vector<std::pair<Engine::Ptr<::Audio::AudioPlayer>, Engine::SubscriptionId>> despawnHandlers_;
};

}  // namespace Core::Interactable::InteractionBehavior
