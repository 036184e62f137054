#pragma once
// A soda cup the machine fills: the glass grows, a drink drawn at random rises in it, and the
// straw pops up with a full turn; in a hand it takes its authored pose.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "game/Core/InteractableItems/TransformPreset.h"

namespace Core::InteractableItems::Other {

class SodaGlass : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> glass;
  Engine::Vector3 glassStartScale{0.0f};
  float glassScaleTime = 0.0f;
  Engine::AnimationCurve glassScaleCurve;
  Engine::Ptr<Engine::Transform> fluid;
  // The drink variants; one is shown per fill.
  std::vector<Engine::Ptr<Engine::Transform>> fluidsCollection;
  Engine::Vector3 fluidStartScale{1.0f, 0.0f, 1.0f};
  float fluidScaleTime = 0.0f;
  Engine::Ptr<Engine::Transform> straw;
  float strawScaleTime = 0.0f;
  float strawRotateTime = 0.0f;
  float strawRotateDelay = 0.0f;
  // The pose in a hand.
  TransformPreset takePreset;

  void Init();
  void Take(Engine::Transform* hand);
  // Back to the object pool at once.
  void Despawn();

  void ResetTransform();
  void RandomizeFluid();
  void AnimateGlass();
  void AnimateFluid();
  void AnimateStraw();
};

}  // namespace Core::InteractableItems::Other
