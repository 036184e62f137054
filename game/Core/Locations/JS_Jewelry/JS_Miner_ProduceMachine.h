#pragma once
// The automated miner: the drill arm lowers, the machine pulses while the drill spins its whole
// turns, the ore comes out and the arm rises again. It runs whenever its output has room.
#include <functional>

#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/AutomatedProduceMachine.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"

namespace Core::Locations::JS_Jewelry {

class JS_Miner_ProduceMachine : public Core::Interactable::AutomatedProduceMachine {
 public:
  using ChangableCurve = Features::SimpleAnimation::Helpers::ChangableCurve;

  Engine::Ptr<Engine::Transform> machine;
  // The drill arm.
  Engine::Ptr<Engine::Transform> boer;
  Engine::Ptr<Engine::Transform> drill;
  Engine::Ptr<Engine::ParticleSystem> processVFX;
  Engine::Vector3 shakeStrength{0.0f};
  float shakeDuration = 0.0f;
  // Euler angles of the lowered arm.
  Engine::Vector3 angle{0.0f};
  float angleChangeDuration = 0.0f;
  float produceDuration = 0.0f;
  int iterationCount = 4;
  ChangableCurve shakeEasing{Engine::Tweening::Ease::Linear};
  ChangableCurve changeAngleEasing{Engine::Tweening::Ease::Linear};
  ChangableCurve produceEasing{Engine::Tweening::Ease::Linear};

  using AutomatedProduceMachine::IsWork;

 protected:
  void PlayAnimation(std::function<Engine::Ptr<Item>()> spawn, std::function<void()> complete) override;

 private:
  Engine::Routine TrackProgress(Engine::Tweening::Sequence sequence);

  Engine::RoutineHandle progress_;
};

}  // namespace Core::Locations::JS_Jewelry
