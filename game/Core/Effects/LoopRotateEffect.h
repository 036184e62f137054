#pragma once
// A spin that turns an object by a fixed angle per loop, by time or by speed.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Effects/EffectBase.h"

namespace Core::Effects {

class LoopRotateEffect : public EffectBase {
 public:
  // The effect's own object when unset.
  Engine::Ptr<Engine::Transform> objectToRotate;
  // Degrees per loop, relative to the rotation at Play.
  Engine::Vector3 rotationAngle{0.0f};
  bool useSpeedInsteadTime = false;
  float rotationTime = 1.0f;
  // Degrees per second when useSpeedInsteadTime.
  float rotationSpeed = 10.0f;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Incremental;
  Engine::Tweening::Ease rotationCurve = Engine::Tweening::Ease::Linear;
  bool endlessLoop = true;
  int loopsCount = -1;

  Engine::Tweening::Tween rotateTween;
  Engine::Vector3 startRotation{0.0f};

  void Play() override;
  void Stop() override;
  // Authoring check: endless means -1 loops; otherwise a negative count becomes 1.
  void OnValidate();

 protected:
  void Awake() override;
  void OnDisable() override { Stop(); }
};

}  // namespace Core::Effects
