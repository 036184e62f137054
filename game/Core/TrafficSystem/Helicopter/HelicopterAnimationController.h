#pragma once
// Gives the player's helicopter life: the main rotor spins up when the engine starts and down
// when it stops, tinting its spin effect on the way, and the visible body leans into the flight by
// letting its up axis chase a point that moves ahead of the helicopter.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"

namespace Infrastructure::Services {
class InputSystem;
}

namespace Core::TrafficSystem {

class HelicopterController;

class HelicopterAnimationController : public Engine::Behaviour {
 public:
  static constexpr float kSpinDownTail = 0.5f;

  // The visible body, a child of the helicopter; only its local rotation changes.
  Engine::Ptr<Engine::Transform> gfx;
  Engine::Ptr<Engine::Transform> mainRotor;
  // The rotate point the body's up axis chases.
  Engine::Ptr<Engine::Transform> followTarget;
  float gfxRotatePointAsseleration = 5.0f;
  float gfxRotatePointDesseleration = 3.0f;
  float gfxAlignToRotatePointSpeed = 3.0f;
  float gfxRotatePointUpOffset = 5.0f;
  float gfxRotatePointRangeOffset = 5.0f;
  Engine::AnimationCurve mainRotorStartCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Degrees per second at full speed.
  float mainRotorRotationSpeed = 0.0f;
  Engine::AnimationCurve mainRotorStopCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Ptr<Engine::ParticleSystem> spinHelicopterParticle;
  Engine::Gradient spinHelicopterParticleColor;
  float curMainRotorSpeed = 0.0f;
  Engine::Ptr<Engine::Transform> cameraTransform;
  Engine::Ptr<HelicopterController> helicopterController;
  ::Infrastructure::Services::InputSystem* inputService = nullptr;

  // Takes the camera, the owner and the input, and starts leaning the body while the owner flies.
  void Init(HelicopterController* owner);
  // Spins the rotor up over the seconds, from whatever speed it has now.
  Engine::RoutineHandle StartEngine(float seconds);
  Engine::RoutineHandle StopEngine(float seconds);
  // One step of the body's lean towards the input (a joystick axis, or a direction on the ground).
  void RotateGfx(const Engine::Vector2& input);

  bool IsRotorTurning() const { return rotorRoutine.IsRunning(); }

 private:
  Engine::Routine RotateGfxLoop();
  Engine::Routine RotorRoutine();
  Engine::Routine SpinUp(float seconds);
  Engine::Routine SpinDown(float seconds);
  void StopRoutine(Engine::RoutineHandle& handle);

  Engine::RoutineHandle rotateGfxRoutine;
  Engine::RoutineHandle rotorRoutine;
  Engine::RoutineHandle startEngineRoutine;
  Engine::RoutineHandle stopEngineRoutine;
};

}  // namespace Core::TrafficSystem
