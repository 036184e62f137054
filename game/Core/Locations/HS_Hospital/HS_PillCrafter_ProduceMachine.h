#pragma once
// The hospital's pill press: once it has taken its inputs, the lever goes down, the body starts to
// hum (a pulse whose speed fades in), the press comes down and holds for processTime, then the hum
// fades out and lever and press return before the products appear. Used inputs shrink quickly.
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Locations::HS_Hospital {

class HS_PillCrafter_ProduceMachine : public Core::Interactable::Recept_ProduceMachine {
 public:
  static constexpr float kRemoveItemDuration = 0.25f;

  Engine::Ptr<Engine::Transform> body;
  Engine::Ptr<Engine::Transform> lever;
  Engine::Ptr<Engine::Transform> press;
  // How long the press holds down, in seconds.
  float processTime = 2.0f;
  Engine::Vector3 shakeScale{0.0f};
  float perLoopShakeDuration = 0.0f;
  float shakeFadeInDuration = 0.0f;
  float shakeFadeOutDuration = 0.0f;
  Engine::AnimationCurve shakeEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Degrees about the lever's local z.
  float rotationAngle = 0.0f;
  float inRotateDuration = 0.0f;
  Engine::AnimationCurve inRotateEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float outRotateDuration = 0.0f;
  Engine::AnimationCurve outRotateEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // How far the press comes down, along its local y.
  float moveDistance = 0.0f;
  float inMoveDuration = 0.0f;
  Engine::AnimationCurve inMoveEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float outMoveDuration = 0.0f;
  Engine::AnimationCurve outMoveEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  std::vector<Engine::Ptr<::Audio::AudioData>> processSFX;

  Engine::Ptr<::Audio::AudioPlayer> sfxPlayer;
  Engine::Tweening::Sequence animationSequence;
  // The body's endless pulse; its time scale is the hum's speed.
  Engine::Tweening::Tween shakeTween;

  void OnDestroy() override;

  void SpawnOutput() override;
  void RemoveItem(ItemHolderBase* holder, Item* item) override;
  void PlayAnimation(std::function<void()> onComplete);

 private:
  // Moves the pulse's speed to `target` over `duration`, frame by frame.
  Engine::Routine FadeShakeSpeed(float target, float duration);
  void StartFade(float target, float duration);
  void StopFade();
  void PlayProcessSound();
  void StopProcessSound();
  void EndAnimation();

  Engine::RoutineHandle fadeRoutine_;
};

}  // namespace Core::Locations::HS_Hospital
