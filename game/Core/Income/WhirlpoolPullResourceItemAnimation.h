#pragma once
// A pull that spirals down into the target, in the target's local space.
#include "game/Core/Income/ResourceItemAnimation.h"

namespace Core::Income {

class WhirlpoolPullResourceItemAnimation : public ResourceItemAnimation {
 public:
  float spiralRadius = 2.0f;
  int spiralTurns = 5;
  int pointsPerTurn = 6;
  float spendMoveTime = 5.0f;
  float endScale = 0.1f;
  void PlayAnimation(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete) override;
  void StopAnimation(Engine::Transform* currentTransform) override;
  // turns x pointsPerTurn points closing in on the centre and descending to its height; the centre
  // itself is never reached.
  std::vector<Engine::Vector3> CalculateSpiralPath(const Engine::Vector3& center, const Engine::Vector3& startMovePoint,
                                                   float radius, int turns) const;
  void SpiralMove(Engine::Transform* currentTransform, Engine::Transform* target, Callback onComplete);
};

}  // namespace Core::Income
