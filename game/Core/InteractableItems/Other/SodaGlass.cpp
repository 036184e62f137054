/*
 * Plays the filling of a glass as a chain of tweens, each starting the next on completion: glass,
 * then fluid, then straw. Init first puts the parts back to their start scales and picks a drink,
 * so a glass reused from the pool fills anew. A part that is not set ends the chain, and those
 * after it stay at their start scale.
 */
#include "game/Core/InteractableItems/Other/SodaGlass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/Extensions/Extensions.h"

namespace Core::InteractableItems::Other {

namespace Tw = Engine::Tweening;

void SodaGlass::Init() {
  ResetTransform();
  RandomizeFluid();
  AnimateGlass();
}

void SodaGlass::ResetTransform() {
  if (glass) glass->SetLocalScale(glassStartScale);
  if (fluid) fluid->SetLocalScale(fluidStartScale);
  if (straw) {
    straw->SetLocalScale(Engine::Vector3(0.0f));
    straw->SetLocalEulerAngles(Engine::Vector3(0.0f));
  }
}

void SodaGlass::RandomizeFluid() {
  // All variants are hidden before one is shown, since the last fill may have left another one
  // active.
  for (const auto& variant : fluidsCollection)
    if (variant) variant->gameObject()->SetActive(false);
  if (auto chosen = ::Extensions::GetRandom(fluidsCollection)) chosen->gameObject()->SetActive(true);
}

void SodaGlass::AnimateGlass() {
  if (!glass) return;
  // The completion may come after the glass is gone, so it checks this pointer before going on.
  Engine::Ptr<SodaGlass> self(this);
  auto grow = Tw::DOScale(*glass, Engine::Vector3(1.0f), glassScaleTime).OnComplete([self] {
    if (self) self->AnimateFluid();
  });
  if (glassScaleCurve.length() > 0) grow.SetEase(glassScaleCurve);
}

void SodaGlass::AnimateFluid() {
  if (!fluid) return;
  Engine::Ptr<SodaGlass> self(this);
  Tw::DOScale(*fluid, Engine::Vector3(1.0f), fluidScaleTime).OnComplete([self] {
    if (self) self->AnimateStraw();
  });
}

void SodaGlass::AnimateStraw() {
  if (!straw) return;
  // Both straw tweens are created together; only the turn waits for its delay.
  Tw::DOScale(*straw, Engine::Vector3(1.0f), strawScaleTime);
  // The whole 358 degrees about the vertical, not the short way back.
  Tw::DOLocalRotate(*straw, Engine::Vector3(0.0f, 358.0f, 0.0f), strawRotateTime, Tw::RotateMode::FastBeyond360)
      .SetDelay(strawRotateDelay);
}

void SodaGlass::Take(Engine::Transform* hand) { takePreset.Use(hand); }

void SodaGlass::Despawn() { Engine::Pool::Despawn(gameObject()); }

}  // namespace Core::InteractableItems::Other
