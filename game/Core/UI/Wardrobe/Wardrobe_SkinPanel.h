#pragma once
// The skin tab: the selected person's skins, owned ones first, then locked ones, then the
// person's unknown picture in the cells left; the worn skin is selected. A pressed skin is asked
// of the wardrobe.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/UI/Wardrobe/Wardrobe_ItemsPanel.h"

class PlayerSkinPreset;

namespace Core::UI::Wardrobe {

class Wardrobe_SkinPanel : public Wardrobe_ItemsPanel {
 public:
  std::shared_ptr<Engine::Rendering::Sprite> maleUnknownIcon;
  std::shared_ptr<Engine::Rendering::Sprite> femaleUnknownIcon;

  PersonType SelectedPerson() const;

  void Redraw() override;
  void SelectCurrentItem() override;
  void Item_OnSelectButtonPressed(Wardrobe_Item* item) override;

 protected:
  // The person with the most skins fills the most cells.
  int EntriesCount() const override;

 private:
  std::vector<PlayerSkinPreset*> PresetsOf(PersonType person) const;
};

}  // namespace Core::UI::Wardrobe
