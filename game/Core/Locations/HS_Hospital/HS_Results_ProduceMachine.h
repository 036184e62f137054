#pragma once
// The hospital's analyser: a recipe machine that analyses before it takes anything. The sample
// (the first item of the first input) spins inside the closed lid while the body shakes; only when
// the lid is open again are the inputs used and the results laid out.
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Locations::HS_Hospital {

class HS_Results_ProduceMachine : public Core::Interactable::Recept_ProduceMachine {
 public:
  static constexpr float kRemoveItemDuration = 0.4f;

  Engine::Ptr<Engine::Transform> body;
  Engine::Ptr<Engine::Transform> lid;
  Engine::Ptr<Engine::Transform> analyseBody;
  // Added to the body's scale by each shake.
  Engine::Vector3 shakeStrength{0.0f};
  float shakeDuration = 0.0f;
  Engine::AnimationCurve perShakeEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // The lid's closed local rotation, Euler degrees.
  Engine::Vector3 lidCloseAngle{0.0f};
  float lidCloseDuration = 0.0f;
  Engine::AnimationCurve lidCloseEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float lidOpenDuration = 0.0f;
  Engine::AnimationCurve lidOpenEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Whole turns of the sample during one analysis.
  int analyseIterationCount = 1;
  float analyseDuration = 0.0f;
  Engine::AnimationCurve analyseCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  std::vector<Engine::Ptr<::Audio::AudioData>> processSFX;

  Engine::Ptr<::Audio::AudioPlayer> sfxPlayer;
  Engine::Quaternion lidOriginalRotation = Engine::Quat::identity;
  Engine::Tweening::Sequence animationSequence;

  // The holder of the first input.
  ItemHolder* InputItemsHolder() const;
  // Shakes that fill one analysis: analyseDuration / shakeDuration rounded, halves to even.
  int ShakeCount() const;

  void Awake() override;
  void OnDestroy() override;

  void TryToMoveItemsToMachine() override;
  void RemoveItem(ItemHolderBase* holder, Item* item) override;
  void PlayAnimation(std::function<void()> onComplete);

 private:
  void PlayProcessSound();
  void StopProcessSound();
};

}  // namespace Core::Locations::HS_Hospital
