#pragma once
// The engine repair: a character with the wanted tool in hand stands at the car's engine until
// the repair time is worked off. Effects mark the engine while it waits and while someone works,
// the worker plays the wrench work (the hero also turns to face the engine), and a repair sound
// plays meanwhile.
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarWorkWithToolState.h"

namespace Core::CarService {

class CarEngineFixState : public CarWorkWithToolState {
 public:
  StateEvent onStateStart;
  StateEvent onStateComplete;
  // From the ground point under the car's assembly.
  Engine::Vector3 interactableAreaOffset{1.0f, 0.0f, 0.0f};
  float delayToCompleteEvent = 1.0f;
  // From the engine part.
  Engine::Vector3 particlePositionOffset{0.0f, 0.5f, 0.0f};
  Engine::Ptr<Engine::ParticleSystem> idleVfx;
  Engine::Ptr<Engine::ParticleSystem> interactVfx;
  std::vector<Engine::Ptr<::Audio::AudioData>> fixEngineSounds;
  Engine::Ptr<::Audio::AudioPlayer> engineFixLoop;

  // Only OnStateComplete is raised.
  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }
  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;
  void StartInteraction() override;
  void StopInteraction() override;

 private:
  // The engine part's transform, or the assembly's (the car's own without one).
  Engine::Transform* EnginePoint() const;

  Engine::Tweening::Tween completeCall_;
};

}  // namespace Core::CarService
