#pragma once
// Makes a pile of items sway: every bone of the pile trails behind the pile's motion (the upper
// ones more, by the stack curve), springs back at the bone speed, and leans away from the bone
// below it. The rest height of each bone above the one below comes from the length curve.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace Core::InteractableItems {

class StackAnimator : public Engine::Behaviour {
 public:
  // One bone's state between runs.
  struct StackChainPartData {
    // The bone's world position at the end of the previous run.
    Engine::Vector3 calculatedLastPosition{0.0f};
    Engine::Ptr<Engine::Transform> bone;
    // The bone's rest local position.
    Engine::Vector3 startLocalPosition{0.0f};
    // Where the bone moves toward, in its own local space.
    Engine::Vector3 CalculatedTargetLocalPosition{0.0f};

    void SaveLastPos();
    void CalculateTargetLocalPos(float normalizedIndex, const Engine::AnimationCurve& stackCurve,
                                 const Engine::Vector2& range);
  };

  // The tweening library's update kinds: 0 every frame, 1 after the frame's updates, 2 at every
  // physics step; anything else never.
  int updateType = 0;
  // Bottom first.
  std::vector<Engine::Ptr<Engine::Transform>> stackChain;
  // How much each bone trails, by normalised index; clamped to 0..1 and mapped onto the range.
  Engine::AnimationCurve stackCurve;
  Engine::Vector2 minMaxStackCurve{0.0f, 0.0f};
  // Per second.
  float boneMoveSpeed = 3.0f;
  // The gap between consecutive bones, by normalised index.
  Engine::AnimationCurve lengthMulCurve;
  // One per bone of the authored chain, made when the animator is created.
  std::vector<StackChainPartData> stackChainPartsData;

  const Engine::AnimationCurve& LengthMulCurve() const { return lengthMulCurve; }
  void SetLengthMulCurve(const Engine::AnimationCurve& curve) { lengthMulCurve = curve; }

  void ManualUpdate();
  // The chain becomes a copy of the list; each entry takes the bone of its index. A list longer
  // than the entries (a holder that grew cells since) leaves the extra bones unanimated.
  void ChangeChainOrder(const std::vector<Engine::Ptr<Engine::Transform>>& chain);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
};

using StackChainPartData = StackAnimator::StackChainPartData;

}  // namespace Core::InteractableItems
