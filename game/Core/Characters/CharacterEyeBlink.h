#pragma once
// Random eye blinks on the face mesh: a blend shape closes and opens again every few seconds. The
// routine runs on the shared host, so it goes on while the character waits in its pool.
#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"

namespace Core::Characters {

class CharacterEyeBlink : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::SkinnedMeshRenderer> targetMesh;
  int blendShapeIndex = 0;
  // Seconds between blinks, drawn between x and y.
  Engine::Vector2 randomCooldown{5.0f, 15.0f};
  float closeTime = 0.02f;
  float openTime = 0.05f;
  float startBlendValue = 0.0f;
  float endBlendValue = 100.0f;
  Engine::RoutineHandle blinkRoutine;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  Engine::Routine BlinkRoutine();
  Engine::Routine Blend(float target, float duration);
};

}  // namespace Core::Characters
