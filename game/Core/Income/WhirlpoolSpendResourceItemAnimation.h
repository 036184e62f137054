#pragma once
// The spend jump, then a spiral around the target in world space.
#include "game/Core/Income/ResourceItemAnimation.h"

namespace Core::Income {

class WhirlpoolSpendResourceItemAnimation : public ResourceItemAnimation {
 public:
  float spiralRadius = 2.0f;
  int spiralTurns = 5;
  int pointsPerTurn = 6;
  float spendMoveTime = 5.0f;
  float endScale = 0.1f;
  Engine::Vector2 spendRandomScale{0.7f, 1.0f};
  Engine::Vector2 spendRandomTime{0.7f, 1.0f};
  Engine::Vector2 spendMinMaxRange{1.5f, 1.5f};
  Engine::Tweening::Ease spendScaleCurve = Engine::Tweening::Ease::Unset;
  Engine::Tweening::Ease spendRotateCurve = Engine::Tweening::Ease::Unset;
  float spendHeight = 3.0f;
  Engine::Tweening::Ease spendJumpCurve = Engine::Tweening::Ease::Unset;
  void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) override;
  void StopAnimation(Engine::Transform* currentTransform) override;
  std::vector<Engine::Vector3> CalculateSpiralPath(const Engine::Vector3& center, const Engine::Vector3& startMovePoint,
                                                   float radius, int turns) const;
  void SpiralMove(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete);
};

}  // namespace Core::Income
