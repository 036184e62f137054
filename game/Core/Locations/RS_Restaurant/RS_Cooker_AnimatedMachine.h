#pragma once
// The restaurant's cooker, played by its complex machine for each batch: a piece of cheese drops
// into the pot and the cover jumps on; the soup appears and the cover rattles `loops` times; then
// the cover jumps back, and half a second later the soup shrinks away and the run is over.
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Effects/LoopShakeEffect.h"
#include "game/Core/Interactable/AnimatedMachineBase.h"

namespace Core::Locations::RS_Restaurant {

class RS_Cooker_AnimatedMachine : public Core::Interactable::AnimatedMachineBase {
 public:
  static constexpr float kStepTime = 0.35f;
  static constexpr float kSoupDelay = 0.5f;
  static constexpr float kSoupShrinkTime = 0.25f;

  Engine::Vector3 cheeseMoveVector{0.0f};
  Engine::Vector3 shakeStrength{0.0f};
  float shakeDuration = 0.0f;
  Engine::AnimationCurve shakeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  int vibrato = 10;
  int loops = 10;
  Engine::Ptr<Core::Effects::LoopShakeEffect> shaker;
  Engine::Ptr<Engine::Transform> cookingCheese;
  Engine::Ptr<Engine::Transform> cover;
  Engine::Ptr<Engine::Transform> soup;
  Engine::Ptr<Engine::Transform> coverEndPoint;
  Engine::Ptr<Engine::ParticleSystem> cookingVFX;
  Engine::Ptr<::Audio::AudioData> cookingSFX;

  void Play() override;
  bool IsCooking() const { return sequence_.IsActive(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartCooking();
  void StopCooking();
  void StopSound();

  Engine::Vector3 cheeseStartLocalPosition_{0.0f};
  Engine::Vector3 coverStartPosition_{0.0f};
  Engine::Ptr<::Audio::AudioPlayer> cookingSound_;
  Engine::Tweening::Sequence sequence_;
};

}  // namespace Core::Locations::RS_Restaurant
