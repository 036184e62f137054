#pragma once
// The jewelry store's foundry: the button is pressed, the body pulses while the laser melts the
// metal and the lava fills, then everything cools down and the ingot comes out. Foundries of one
// group share a single body pulse; only a foundry that holds it alone changes its speed, the steam
// or the body's scale, and the last one to let go kills it.
#include <memory>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/GroupRecept_ProduceMachine.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"

namespace Core::Locations::JS_Jewelry {

class JS_Foundry_ProduceMachine : public Core::Interactable::GroupRecept_ProduceMachine {
 public:
  using ChangableCurve = Features::SimpleAnimation::Helpers::ChangableCurve;
  static constexpr const char* SHAKE_TWEEN = "ShakeTween";

  Engine::Ptr<Engine::Transform> body;
  Engine::Ptr<Engine::Transform> button;
  Engine::Ptr<Engine::Transform> lava;
  // Its material's texture offset and alpha are animated.
  Engine::Ptr<Engine::MeshRenderer> laser;
  Engine::Ptr<Engine::ParticleSystem> steamEffect;
  Engine::Ptr<Engine::ParticleSystem> lavaBoiling;
  Engine::Ptr<Engine::ParticleSystem> lavaSteam;
  Engine::Ptr<Engine::ParticleSystem> hideLavaVFX;
  float warmTime = 0.0f;
  float coolingTime = 0.0f;
  Engine::Vector3 shakeStrength{0.0f};
  float shakeDuration = 0.0f;
  ChangableCurve shakeEase{Engine::Tweening::Ease::Linear};
  float pressOffset = 0.0f;
  float pressDuration = 0.0f;
  ChangableCurve pressEase{Engine::Tweening::Ease::Linear};
  float offset = 0.0f;
  float offsetDurationIn = 0.0f;
  float offsetDurationOut = 0.0f;
  float fillDuration = 0.0f;
  ChangableCurve fillDurationEase{Engine::Tweening::Ease::Linear};

  // The production plays out before the ingot is laid out.
  void SpawnOutput() override;
  void OnDestroy() override;

  bool IsHoldingPulse() const { return holdsPulse_; }

 private:
  Engine::Routine ProduceRoutine();
  // The pulse's playing speed, moved linearly from where it is to `to`.
  static Engine::Routine FadeSpeed(Engine::Tweening::Tween pulse, float to, float duration);
  void ReleasePulse();
  std::shared_ptr<Engine::Rendering::Material> LaserMaterial() const;

  Engine::RoutineHandle produce_;
  // Started on the shared routine host, which outlives this machine.
  Engine::RoutineHandle warmFade_;
  Engine::RoutineHandle coolFade_;
  bool holdsPulse_ = false;
};

}  // namespace Core::Locations::JS_Jewelry
