#pragma once
// Takes one item of a kind back from a character leaving an area and flies it into a holder (a
// tray a worker carried off, say). The item stays with the character when the holder has no room.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::InteractableItems {

class ItemHolderBase;

class ReturnItem_OnExit : public Engine::Behaviour {
 public:
  // The kind to take back.
  const ::ItemData* targetItem = nullptr;
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;
  // Where the item goes.
  Engine::Ptr<ItemHolderBase> itemsHolder;
  float jumpHeight = 1.0f;
  float jumpDuration = 0.2f;
  float jumpDistance = 0.3f;
  Engine::Tweening::Ease jumpCurve = Engine::Tweening::Ease::Unset;
  float followDuration = 0.3f;
  Engine::AnimationCurve followCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve followRotationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InteractableArea_OnExitArea(Core::Characters::IInteractableObject* character);

  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea_;
};

}  // namespace Core::InteractableItems
