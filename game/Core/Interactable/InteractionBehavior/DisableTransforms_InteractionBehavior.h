#pragma once
// Hides objects: at once, or shrunk to their hidden scale and then switched off at scale one, so
// that a later plain activation shows them at full size.
#include <vector>

#include "engine/tween/Ease.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class DisableTransforms_InteractionBehavior : public InteractionBehaviorBase {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> controllItems;
  Engine::Vector3 disabledScale{0.0f};
  float hideTime = 0.2f;
  Engine::Tweening::Ease hideCurve = Engine::Tweening::Ease::InBack;
  bool disableImmediately = false;
  bool disableOnInit = true;

  void Init() override;
  void DoNeedInteraction() override;
  void CompleteImmediately() override;

 private:
  void HideAtOnce();
};

}  // namespace Core::Interactable::InteractionBehavior
