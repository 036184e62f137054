#pragma once
// Scales every item its provider sends off toward a set scale; the provider's follow then blends
// the scale on toward the cell's.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "game/Core/InteractableItems/ItemProvider.h"

namespace Core {

class TargetScaleItemEffect : public Engine::Behaviour {
 public:
  Engine::Ptr<InteractableItems::ItemProvider> itemProvider;
  Engine::Vector3 target{1.0f};
  float duration = 0.0f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::Unset;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ItemProvider_OnAnimationStart(InteractableItems::Items::Item* item);

  Engine::Ptr<InteractableItems::ItemProvider> subscribedProvider_;
};

}  // namespace Core
