#pragma once
// The accessory tab: accessories not owned first (the no-accessory entry among them, always
// free), then the owned ones, then unknown cells; the first worn one is selected. A pressed
// accessory is asked of the wardrobe.
#include <memory>

#include "engine/render/Sprite.h"
#include "game/Core/UI/Wardrobe/Wardrobe_ItemsPanel.h"

namespace Core::UI::Wardrobe {

class Wardrobe_AccessoryPanel : public Wardrobe_ItemsPanel {
 public:
  std::shared_ptr<Engine::Rendering::Sprite> unknownIcon;

  void Redraw() override;
  void SelectCurrentItem() override;
  void Item_OnSelectButtonPressed(Wardrobe_Item* item) override;

 protected:
  int EntriesCount() const override;
};

}  // namespace Core::UI::Wardrobe
