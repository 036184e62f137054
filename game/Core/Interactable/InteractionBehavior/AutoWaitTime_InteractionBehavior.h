#pragma once
// A wait for processes that run without a worker: needed, it starts its own ticks and plays a
// looping process sound until it completes. While a run is under way a second need, start or stop
// does nothing.
#include <vector>

#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeBase_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class AutoWaitTime_InteractionBehavior : public WaitTimeBase_InteractionBehavior {
 public:
  std::vector<Engine::Ptr<::Audio::AudioData>> sounds;
  Engine::Ptr<::Audio::AudioPlayer> processLoopSound;
  bool isProcess = false;

  void DoNeedInteraction() override;
  void StartInteraction() override;
  void StopInteraction() override;
  // The run is over before its completion is raised, so an owner that needs the step again from
  // inside that event (a looping chain whose other steps complete at once) starts a fresh run.
  void CompleteInteraction() override;

  void OnDestroy() override;

 private:
  void DespawnSound();
};

}  // namespace Core::Interactable::InteractionBehavior
