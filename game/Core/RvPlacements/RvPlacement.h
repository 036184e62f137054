#pragma once
// A rewarded-video pick-up in the world, taken from and given back to the object pool. It grows
// in, counts its life down above itself, offers its reward when the player walks into it, and
// shrinks back into the pool when its life ends or its reward is paid. A life ends once, at the
// start of the despawn: a second despawn of the same life does nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Interactions/DoScalePreset.h"

namespace Core::Interactions {
class InteractableArea;
}
namespace Core::Helpers {
class TimerWithUI;
}

class RvPlacement : public Engine::Behaviour {
 public:
  static constexpr float kScaleTime = 0.4f;

  Engine::Event<RvPlacement*> OnDespawn;
  Engine::Ptr<::Core::Interactions::InteractableArea> interactableArea;
  Engine::Ptr<::Core::Helpers::TimerWithUI> timerUI;
  float lifeTime = 0.0f;
  DoScalePreset<Engine::Tweening::Ease> spawnScalePreset{Engine::Vector3(1.0f), false, 0.25f};
  DoScalePreset<Engine::Tweening::Ease> despawnScalePreset{Engine::Vector3(1.0f), false, 0.25f};
  Engine::Template pickupVfxTemplate;
  Engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
  Engine::Tweening::Tween scaleTween;

  // `value` is the reward parameter of the kind of pick-up; the base ignores it.
  virtual void Init(float value);
  virtual void Despawn();
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void Interact() = 0;
  void PlayPickupVfx();
  // From Init until the despawn starts.
  bool IsOut() const { return isOut; }
  // Counts the lives of this object: a pooled object starts a new one at every Init.
  int LifeNumber() const { return lifeNumber; }
  bool IsCurrentLife(int life) const { return isOut && life == lifeNumber; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InteractableArea_OnEnterArea(::Core::Characters::IInteractableObject* character);

  bool isOut = false;
  int lifeNumber = 0;
  bool isSubscribed = false;
};
