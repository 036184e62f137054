#pragma once
// The X-ray room's timed step: while a worker stands in its area the step's progress drives the
// apparatus over the patient, the scanner down and back (with its glow) and the apparatus home.
// Progress is counted every frame, so the moves are smooth.
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"

namespace Core::Locations::HS_Hospital {

class HS_XRayWaitTimeInArea_InteractionBehavior
    : public Core::Interactable::InteractionBehavior::WaitTimeInArea_InteractionBehavior {
 public:
  static constexpr float kFrameTick = 1.0f / 60.0f;

  Engine::Ptr<Engine::Transform> xrayMachine;
  Engine::Ptr<Engine::Transform> xrayScanner;
  Engine::Ptr<Engine::Transform> xrayMachineTargetPoint;
  Engine::Ptr<Engine::Transform> xrayScannerTargetPoint;
  Engine::Ptr<Engine::ParticleSystem> processVFX;

  // Where the apparatus rests (world) and where the scanner rests in it (local).
  Engine::Vector3 machineHomePosition{0.0f};
  Engine::Vector3 scannerHomeLocalPosition{0.0f};
  Engine::RoutineHandle animationRoutine;

  HS_XRayWaitTimeInArea_InteractionBehavior();

  void DoNeedInteraction() override;
  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;

  // Time passed over the step's time; 1 for a step without time.
  float Progress() const;

 private:
  Engine::Routine AnimationRoutine();
  // Every frame while the progress is at most `upper`, puts `moved` at the share of the way from
  // `from` to `to` that the progress has made between `lower` and `upper`; it ends at `to`.
  Engine::Routine Move(Engine::Ptr<Engine::Transform> moved, Engine::Vector3 from, Engine::Ptr<Engine::Transform> to,
                       float lower, float upper);
  Engine::Routine Move(Engine::Ptr<Engine::Transform> moved, Engine::Vector3 from, Engine::Vector3 to, float lower,
                       float upper);
  Engine::Vector3 ScannerHome() const;
  void StopAnimation();
  void StopEffect();
};

}  // namespace Core::Locations::HS_Hospital
