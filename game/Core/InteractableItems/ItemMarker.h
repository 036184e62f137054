#pragma once
// The icon over a pick-up or drop-off point showing which item kind is handled there. It shrinks
// away while any character stands in the point's area and comes back once the area is empty.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Core/Interactions/InteractableArea.h"

class ItemData;

namespace Core::InteractableItems {

class ItemMarker : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::SpriteRenderer> spriteRenderer;
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;
  // Of each preset only the scale, duration and easing are used: hiding, then showing.
  DoScalePreset<Engine::Tweening::Ease> enterScalePreset{Engine::Vector3(1.0f), false, 0.25f};
  DoScalePreset<Engine::Tweening::Ease> exitScalePreset{Engine::Vector3(1.0f), false, 0.25f};
  // When set, the icon never changes.
  bool disableIconChange = false;
  Engine::Tweening::Tween scaleTween;

  // Fills empty references: the renderer from the children (inactive ones too), the area from the
  // parents.
  void OnValidate();

  void SetItem(const ItemData* data);
  void SetIcon(std::shared_ptr<Engine::Rendering::Sprite> icon);
  // Each stops a running scale tween where it is and tweens from there.
  void Show();
  void Hide();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InteractableArea_OnAnyCharacterTriggerEnter(Core::Characters::IInteractableObject* character);
  void InteractableArea_OnAnyCharacterTriggerExit(Core::Characters::IInteractableObject* character);
  void ScaleTo(const DoScalePreset<Engine::Tweening::Ease>& preset);

  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea_;
};

}  // namespace Core::InteractableItems
