#pragma once
// Looping punches of a UI element's scale, rotation and position, each kind after its own start
// delay and repeated after its own pause. Stopping puts the element back as it was when started.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/Features/SimpleAnimation/Helpers/DoShakePreset.h"

class LoopPunchAnim : public Engine::Behaviour {
 public:
  enum class ShakeType { None = 0, Scale = 2, Rotation = 4, Position = 8, All = 14 };

  ShakeType shakeTypes = ShakeType::None;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Yoyo;
  // `delay`: real seconds before the first punch; `timeout`: the pause before each punch.
  DoShakePreset<Engine::Tweening::Ease> scaleAnimPreset;
  DoShakePreset<Engine::Tweening::Ease> rotationAnimPreset;
  DoShakePreset<Engine::Tweening::Ease> positionAnimPreset;

  void StartAnimation();
  void StopAnimation();
  bool HasScale() const { return Has(ShakeType::Scale); }
  bool HasRotation() const { return Has(ShakeType::Rotation); }
  bool HasPosition() const { return Has(ShakeType::Position); }
  void Test();

 protected:
  void Awake() override;
  void OnEnable() override { StartAnimation(); }
  void OnDisable() override { StopAnimation(); }

 private:
  enum Kind { kScale = 0, kRotation = 1, kPosition = 2, kKinds = 3 };
  bool Has(ShakeType type) const;
  void StartPunchLoop(int kind);

  Engine::Ptr<Engine::UI::RectTransform> rect_;
  // An element without a rect transform keeps its local position instead of its anchored one.
  Engine::Vector2 savedAnchoredPosition_{0.0f};
  Engine::Vector3 savedLocalPosition_{0.0f};
  Engine::Vector3 savedEulerAngles_{0.0f};
  Engine::Vector3 savedScale_{1.0f};
  Engine::Tweening::Tween delayed_[kKinds];
  Engine::Tweening::Sequence sequences_[kKinds];
};
