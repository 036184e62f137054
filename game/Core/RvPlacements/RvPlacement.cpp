/*
 * Runs one life of a pooled pick-up at a time. Init opens the life, grows the object and starts
 * the countdown; the countdown's end and subclasses both close it through Despawn, which shrinks
 * the object and returns it to the pool. Growing and shrinking share scaleTween, so starting one
 * ends the other.
 */
#include "game/Core/RvPlacements/RvPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Helpers/Timer/TimerWithUI.h"

using namespace Engine::Tweening;

void RvPlacement::Awake() {
  if (!interactableArea) interactableArea = gameObject()->GetComponentInChildren<::Core::Interactions::InteractableArea>(true);
  if (!timerUI) timerUI = gameObject()->GetComponentInChildren<::Core::Helpers::TimerWithUI>(true);
}

// Once per object: a pooled object that is reused keeps its subscription.
void RvPlacement::Start() { Subscribe(); }

void RvPlacement::Init(float /*value*/) {
  isOut = true;
  ++lifeNumber;
  Engine::Ptr<RvPlacement> self(this);
  if (timerUI)
    timerUI->Init(lifeTime, [self] {
      if (self) self->Despawn();
    });
  // The tween grows from the scale the object has now, so zero has to be set before it starts.
  transform()->SetLocalScale(Engine::Vector3(0.0f));
  scaleTween.Kill();
  scaleTween = DOScale(*transform(), defaultScale, kScaleTime);
}

void RvPlacement::Despawn() {
  if (!isOut) return;
  // Cleared before the shrink, so IsCurrentLife already answers false during its 0.4 seconds and a
  // second Despawn stops above.
  isOut = false;
  if (timerUI) timerUI->DisableTimer();
  scaleTween.Kill();
  Engine::Ptr<RvPlacement> self(this);
  scaleTween = DOScale(*transform(), 0.0f, kScaleTime).OnComplete([self] {
    if (!self) return;
    // Listeners run before the pool takes the object back, so the holder and spawner let go of it
    // before it can be reused.
    self->OnDespawn.Invoke(self.get());
    Engine::Pool::Despawn(self->gameObject());
  });
}

void RvPlacement::Subscribe() {
  if (isSubscribed || !interactableArea) return;
  interactableArea->OnEnterArea.Add(this, &RvPlacement::InteractableArea_OnEnterArea);
  isSubscribed = true;
}

void RvPlacement::Unsubscribe() {
  if (!isSubscribed) return;
  if (interactableArea) interactableArea->OnEnterArea.Remove(this, &RvPlacement::InteractableArea_OnEnterArea);
  isSubscribed = false;
}

void RvPlacement::InteractableArea_OnEnterArea(::Core::Characters::IInteractableObject* /*character*/) { Interact(); }

void RvPlacement::PlayPickupVfx() {
  if (!pickupVfxTemplate) return;
  Engine::Pool::Spawn(pickupVfxTemplate, transform()->position(), transform()->rotation(), nullptr);
}

void RvPlacement::OnDisable() {
  scaleTween.Kill();
  if (timerUI) timerUI->DisableTimer();
}

void RvPlacement::OnDestroy() { Unsubscribe(); }
