#pragma once
// Footstep sounds: each footstep event of the walk clips plays one of the step sounds at random.
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Audio/AudioKey.h"

namespace Core::Characters::Actors {
class AnimationEventsHandler;
}

namespace Core::Characters {

class CharacterFootSteps : public Engine::Behaviour {
 public:
  // Found among the children when not set.
  Engine::Ptr<Actors::AnimationEventsHandler> eventsHandler;
  std::vector<::Audio::AudioKey> stepSounds;

  void Awake() override;
  void OnDestroy() override;

 private:
  void EventsHandler_OnFootStepEvent();
  bool subscribed = false;
};

}  // namespace Core::Characters
