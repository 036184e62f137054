#pragma once
// The VR chair: rocks the seated customer through key-framed rotations with a bounce, for as many
// loops as fill the interaction time. Its progress is the fraction of the whole animation played,
// not seconds, and no worker's speed applies.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeBase_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

struct AnimationFrame {
  Engine::Vector3 Angle{0.0f};
  float Duration = 0.0f;
  Engine::AnimationCurve Ease;
};

class VRChair_InteractionBehavior : public WaitTimeBase_InteractionBehavior {
 public:
  bool isAttachActor = true;
  Engine::Ptr<Engine::Transform> chair;
  std::vector<AnimationFrame> frames;
  std::vector<Engine::Ptr<::Audio::AudioData>> processSounds;
  float bounceOffset = 0.0f;
  float bounceCircleDuration = 0.0f;
  Engine::AnimationCurve bounceEase;

  Engine::Vector3 startChairLocalPosition{0.0f};
  Engine::Quaternion startChairLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Engine::Ptr<Engine::Transform> actorOriginalParent;
  Engine::Ptr<::Audio::AudioPlayer> processSoundHandle;
  Engine::Tweening::Sequence playingSequence;
  Engine::Tweening::Tween bounceTween;

  void DoNeedInteraction() override;
  void StartInteraction() override;
  void CompleteInteraction() override;
  Engine::Routine InteractionRoutine() override;

 protected:
  void Awake() override;

 private:
  // Loops = the interaction time over one pass of the frames, rounded up.
  void StartAnimation(int loops);
};

}  // namespace Core::Interactable::InteractionBehavior
