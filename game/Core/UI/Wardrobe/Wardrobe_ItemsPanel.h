#pragma once
// One catalogue tab of the wardrobe: its tab button, a scroll view of rows of cells made once, and
// the cell that shows what is worn. The skin and accessory tabs fill the cells.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Wardrobe/Wardrobe_ItemState.h"

class AllSkinsData;
namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::UI::Wardrobe {

class Wardrobe_Item;
class Wardrobe_ItemBar;

class Wardrobe_ItemsPanel : public Engine::Behaviour {
 public:
  Engine::Event<Wardrobe_ItemsPanel*> OnSelectButtonPressed;
  Engine::Ptr<Engine::UI::ScrollRect> scrollRect;
  Engine::Ptr<Engine::UI::VerticalLayoutGroup> verticalLayoutGroup;
  Engine::Ptr<Engine::UI::ContentSizeFitter> contentSizeFitter;
  Engine::Ptr<Engine::UI::Button> selectButton;
  // A row: its root carries a Wardrobe_ItemBar.
  Engine::Template itemBarTemplate;
  int minItemBarsCount = 4;
  std::vector<Engine::Ptr<Engine::GameObject>> enableOnSelect;
  std::vector<Engine::Ptr<Engine::GameObject>> disableOnSelect;
  std::vector<Engine::Ptr<Wardrobe_Item>> items;
  std::vector<Engine::Ptr<Wardrobe_ItemBar>> itemsBars;
  Engine::Ptr<AllSkinsData> allSkinsData;
  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;

  Wardrobe_Item* SelectedItem() const { return selectedItem.get(); }

  // Makes the rows once: a window initialised again keeps its cells.
  void Init();
  virtual void Redraw();
  virtual void SpawnItemsBars();
  // Rows for this tab's entries in rows of `itemsPerBar` cells.
  virtual int GetItemBarsSpawnCount(int itemsPerBar) const;
  virtual void Select();
  virtual void Unselect();
  virtual void SelectCurrentItem();
  virtual void Item_OnSelectButtonPressed(Wardrobe_Item* item);
  void EnableContentRebuild();
  void DisableContentRebuild();

  // Enough rows of `itemsPerBar` for every entry, rounded up, and never fewer than `minRows`.
  static int RowsToFit(int entries, int itemsPerBar, int minRows);

 protected:
  // What one cell shows.
  struct CellLook {
    std::string id;
    std::shared_ptr<const Engine::Rendering::Sprite> icon;
    Wardrobe_ItemState state = Wardrobe_ItemState::None;
  };

  void OnDestroy() override;
  // The looks in cell order; the cells beyond them show the unknown picture and name nothing.
  void RedrawCells(const std::vector<CellLook>& looks, const std::shared_ptr<const Engine::Rendering::Sprite>& unknown);
  // The first cell whose id matches, else the first cell, is selected.
  void SelectFirstCell(const std::function<bool(const std::string&)>& matches);
  // How many entries the tab lists.
  virtual int EntriesCount() const { return 0; }
  Engine::Ptr<Wardrobe_Item> selectedItem;

 private:
  void SelectButton_OnClick();
  void RebuildLayout();
  bool listening = false;
};

}  // namespace Core::UI::Wardrobe
