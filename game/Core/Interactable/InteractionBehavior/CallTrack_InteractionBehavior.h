#pragma once
// Asks a vehicle spawner to send its vehicle and completes at once.
#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/TrafficSystem/ITrackSpawner.h"

namespace Core::Interactable::InteractionBehavior {

class CallTrack_InteractionBehavior : public InteractionBehaviorBase {
 public:
  // The scene object that carries the spawner.
  Engine::Ptr<Engine::GameObject> trackSpawner_editor;
  Engine::Ptr<Core::TrafficSystem::ITrackSpawner> trackSpawner;

  void Init() override;
  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
