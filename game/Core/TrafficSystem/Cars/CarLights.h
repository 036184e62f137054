/*
 * Ties a set of renderers and particle objects to the move events of one car.
 */
#pragma once
// Headlights that come on while the car drives and go off when it stops.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Core/TrafficSystem/Cars/MoveDirection.h"

namespace Core::TrafficSystem {

class Car;

class CarLights : public Engine::Behaviour {
 public:
  // Looked up among the parents in Awake when left empty.
  Engine::Ptr<Car> car;
  // The colour property of the lights' shader that SetLights overrides per renderer.
  std::string shaderPropertyName;
  Engine::Color enabledColor = Engine::Color::white();
  Engine::Color disabledColor = Engine::Color::black();
  std::vector<Engine::Ptr<Engine::ParticleSystem>> headLightsVfx;
  std::vector<Engine::Ptr<Engine::MeshRenderer>> lights;

  void SetLights(bool on);

  void Awake() override;
  void OnDestroy() override;

 private:
  void Car_OnStartMove(MoveDirection direction);
  void Car_OnStopMove(MoveDirection direction);

  // The car whose events are held; OnDestroy removes the handlers from it.
  Engine::Ptr<Car> subscribedCar;
};

}  // namespace Core::TrafficSystem
