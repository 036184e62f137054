#pragma once
// Moves, turns and scales one target, each switched on separately, at once or animated; completes
// after the longest animated node, or at once when none is animated.
#include <cstdint>

#include "engine/tween/Ease.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"

namespace Core::Interactable::InteractionBehavior {

class Transform_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class TransformSpace : int32_t { World = 0, Local = 1 };
  enum class EaseStyleMode : int32_t { Legacy = 0, Progressive = 1 };

  struct TransformNode {
    TransformSpace Space = TransformSpace::World;
    // A position, Euler angles in degrees, or a scale.
    Engine::Vector3 Value{0.0f};
    Engine::Ptr<Engine::Transform> Source;
    bool Relative = false;
    bool UseSource = false;
    bool Animated = false;
    float Time = 0.0f;
    EaseStyleMode EaseStyle = EaseStyleMode::Legacy;
    Engine::Tweening::Ease Ease = Engine::Tweening::Ease::Linear;
    Features::SimpleAnimation::Helpers::ChangableCurve Curve{Engine::Tweening::Ease::Linear};

    // A legacy node's standard easing as a changeable curve, else the node's curve.
    Features::SimpleAnimation::Helpers::ChangableCurve GetEase() const;
    bool IsLegacyEase() const { return EaseStyle == EaseStyleMode::Legacy; }
    bool IsNewEase() const { return EaseStyle == EaseStyleMode::Progressive; }
    void SetTargetWorldPosition(const Engine::Transform& target) { Value = target.position(); }
  };

  Engine::Ptr<Engine::Transform> target;
  bool isPosition = false;
  TransformNode position;
  bool isRotation = false;
  TransformNode rotation;
  bool isScale = false;
  TransformNode scale;

  void DoNeedInteraction() override;

 private:
  void ApplyPosition(const TransformNode& node);
  void ApplyRotation(const TransformNode& node);
  void ApplyScale(const TransformNode& node);
};

}  // namespace Core::Interactable::InteractionBehavior
