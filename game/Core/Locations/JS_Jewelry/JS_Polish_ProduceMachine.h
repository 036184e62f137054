#pragma once
// The polisher: the lever goes down, the body takes a punch and then pulses while the disc spins
// its whole turns with sparks flying; then the lever comes back up before the piece comes out.
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"

namespace Core::Locations::JS_Jewelry {

class JS_Polish_ProduceMachine : public Core::Interactable::Recept_ProduceMachine {
 public:
  using Curve = Engine::AnimationCurve;

  Engine::Ptr<Engine::Transform> body;
  Engine::Ptr<Engine::Transform> lever;
  Engine::Ptr<Engine::Transform> circle;
  Engine::Ptr<Engine::ParticleSystem> spinEffect;
  Engine::Ptr<Engine::ParticleSystem> sparksEffect;
  float produceAnimation = 3.0f;
  Engine::Vector3 punchStrength{0.0f};
  float punchDuration = 0.0f;
  Curve punchEase = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Vector3 shakeScale{0.0f};
  float shakeDuration = 0.0f;
  Curve shakeEase = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Degrees.
  float leverRotationAngle = 0.0f;
  float leverRotationDurationIn = 0.0f;
  Features::SimpleAnimation::Helpers::ChangableCurve leverRotationEaseIn{Engine::Tweening::Ease::Linear};
  float leverRotationDurationOut = 0.0f;
  Engine::Tweening::Ease leverRotationEaseOut = Engine::Tweening::Ease::Linear;
  int circleIterationCount = 5;
  Curve circleRotationCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  void TryToMoveItemsToMachine() override;
};

}  // namespace Core::Locations::JS_Jewelry
