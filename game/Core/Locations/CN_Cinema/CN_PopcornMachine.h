#pragma once
// The cinema's popcorn maker: before each batch comes out the body swells and the cups bob
// `loopCount` times while the heap of popcorn grows; once the batch is out the heap shrinks away.
// The heap always moves on from the size it has, so a batch started while it shrinks grows it back.
#include <functional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Interactable {

class CN_PopcornMachine : public Recept_ProduceMachine {
 public:
  Engine::Ptr<Engine::Transform> popcornMachine;
  // Its uniform scale, 0 to 1, is how much is popped.
  Engine::Ptr<Engine::Transform> poppingMesh;
  Engine::Ptr<Engine::Transform> popcornSlotsParent;
  Engine::Ptr<Engine::ParticleSystem> coockingParticle;
  std::vector<Engine::Ptr<::Audio::AudioData>> cookingSounds;
  float pocornCupOffset = 0.0f;
  Engine::Vector3 shakeScale{0.0f};
  float shakeDuration = 0.0f;
  Engine::AnimationCurve shakeEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  int loopCount = 0;
  float poppingDuration = 0.0f;
  float removePoppingDuration = 0.0f;

  // The batch comes out when the cooking ends.
  void SpawnOutput() override;

  bool IsCooking() const { return cookingSequence_.IsActive(); }

 protected:
  void ProduceAnimation(std::function<void()> endCallback);
  Engine::Routine PoppingRoutine(float from, float to, float duration);

 private:
  void RestartPopping(float from, float to, float duration);
  void StopCookingSound();

  Engine::Tweening::Sequence cookingSequence_;
  Engine::Ptr<::Audio::AudioPlayer> cookingSound_;
  Engine::RoutineHandle popping_;
};

}  // namespace Core::Interactable
