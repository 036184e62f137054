#pragma once
// Punches its object's scale, rotation and position (the kinds listed) when it is enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

class OnEnableShakeAnim : public Engine::Behaviour {
 public:
  enum class PunchType { Scale = 0, Rotation = 1, Position = 2 };

  std::vector<PunchType> shakerTypes;
  Engine::Vector3 scalePunch{0.0f};
  float scalePunchTime = 0.0f;
  float scalePunchDelay = 0.0f;
  // Degrees.
  Engine::Vector3 rotationPunch{0.0f};
  float rotationPunchTime = 0.0f;
  float rotationPunchDelay = 0.0f;
  Engine::Vector3 positionPunch{0.0f};
  float positionPunchTime = 0.0f;
  float positionPunchDelay = 0.0f;

  Engine::Tweening::Tween scalePunchTween;
  Engine::Tweening::Tween rotationPunchTween;
  Engine::Tweening::Tween positionPunchTween;

  void PlayAnimation();
  bool HasScale() const { return Has(PunchType::Scale); }
  bool HasRotation() const { return Has(PunchType::Rotation); }
  bool HasPosition() const { return Has(PunchType::Position); }

 protected:
  void OnEnable() override { PlayAnimation(); }
  void OnDisable() override;

 private:
  bool Has(PunchType type) const;
};
