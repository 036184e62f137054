#include "game/Core/Characters/CharacterFootSteps.h"

#include "engine/core/Random.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Actors/AnimationEventsHandler.h"

namespace Core::Characters {

void CharacterFootSteps::Awake() {
  if (!eventsHandler) eventsHandler = GetComponentInChildren<Actors::AnimationEventsHandler>(true);
  if (eventsHandler && !subscribed) {
    subscribed = true;
    eventsHandler->OnFootStepEvent.Add(this, &CharacterFootSteps::EventsHandler_OnFootStepEvent);
  }
}

void CharacterFootSteps::OnDestroy() {
  if (subscribed && eventsHandler) eventsHandler->OnFootStepEvent.Remove(this, &CharacterFootSteps::EventsHandler_OnFootStepEvent);
}

void CharacterFootSteps::EventsHandler_OnFootStepEvent() {
  if (stepSounds.empty()) return;
  const int index = Engine::Random::presentation().Range(0, static_cast<int>(stepSounds.size()));
  ::Infrastructure::Services::AudioService::PlaySound(stepSounds[static_cast<size_t>(index)]);
}

}  // namespace Core::Characters
