#pragma once
// One wardrobe cell: a look's icon with its state, pressed to choose the look. The cell template's
// state groups decide what each state shows and whether the cell's button can be pressed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Interactions/DoShakePreset.h"
#include "game/Core/UI/Wardrobe/Wardrobe_ItemState.h"

namespace Core::UI::Wardrobe {

class Wardrobe_Item : public Engine::Behaviour {
 public:
  // The objects one state switches: shown ones on, hidden ones off.
  struct StateRelatedObjects {
    Wardrobe_ItemState state = Wardrobe_ItemState::None;
    std::vector<Engine::Ptr<Engine::GameObject>> showOnState;
    std::vector<Engine::Ptr<Engine::GameObject>> hideOnState;
  };

  Engine::Event<Wardrobe_Item*> OnSelectButtonPressed;
  // The part that shakes on a press.
  Engine::Ptr<Engine::Transform> content;
  Engine::Ptr<Engine::UI::Image> icon;
  Engine::Ptr<Engine::UI::Button> selectButton;
  std::vector<Engine::Ptr<Engine::UI::UIEffectBase>> grayscaleEffects;
  std::vector<StateRelatedObjects> stateRelatedObjects;
  ::Core::Interactions::DoShakePreset shakePreset;
  Engine::Tweening::Tween selectShakeTween;

  // The skin or accessory shown; empty for an unknown cell.
  const std::string& UniqueID() const { return uniqueID; }
  Wardrobe_ItemState State() const { return state; }

  void Redraw(const std::string& id, std::shared_ptr<const Engine::Rendering::Sprite> picture, Wardrobe_ItemState itemState);
  void Select() { SetState(Wardrobe_ItemState::Selected); }
  void Unselect() { SetState(Wardrobe_ItemState::Unlocked); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetState(Wardrobe_ItemState itemState);
  void SelectButton_OnClick();
  void Shake();

  std::string uniqueID;
  Wardrobe_ItemState state = Wardrobe_ItemState::None;
};

// The cells of the two tabs; they add nothing, the tab tells them apart.
class Wardrobe_SkinItem : public Wardrobe_Item {};
class Wardrobe_AccessoryItem : public Wardrobe_Item {};

}  // namespace Core::UI::Wardrobe
