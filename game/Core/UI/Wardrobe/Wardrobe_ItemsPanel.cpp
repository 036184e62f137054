#include "game/Core/UI/Wardrobe/Wardrobe_ItemsPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/UI/Wardrobe/Wardrobe_Item.h"
#include "game/Core/UI/Wardrobe/Wardrobe_ItemBar.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Wardrobe {

using ::Infrastructure::Services::Service;

int Wardrobe_ItemsPanel::RowsToFit(int entries, int itemsPerBar, int minRows) {
  if (itemsPerBar <= 0) return std::max(minRows, 0);
  const int needed = entries <= 0 ? 0 : (entries + itemsPerBar - 1) / itemsPerBar;
  return std::max(needed, minRows);
}

void Wardrobe_ItemsPanel::Init() {
  if (!listening && selectButton) {
    listening = true;
    selectButton->onClick.AddListener(this, &Wardrobe_ItemsPanel::SelectButton_OnClick);
  }
  Service::SetTo(allSkinsData);
  Service::SetTo(globalData);
  if (!itemsBars.empty()) return;
  EnableContentRebuild();
  SpawnItemsBars();
  RebuildLayout();
  DisableContentRebuild();
}

int Wardrobe_ItemsPanel::GetItemBarsSpawnCount(int itemsPerBar) const {
  return RowsToFit(EntriesCount(), itemsPerBar, minItemBarsCount);
}

void Wardrobe_ItemsPanel::SpawnItemsBars() {
  Engine::Transform* parent = scrollRect && scrollRect->content ? scrollRect->content.get() : transform();
  auto spawnRow = [&](int index) -> Engine::Ptr<Wardrobe_ItemBar> {
    auto bar = Engine::Instantiate<Wardrobe_ItemBar>(itemBarTemplate, parent);
    if (!bar) return {};
    bar->transform()->SetSiblingIndex(index);
    itemsBars.push_back(bar);
    return bar;
  };
  // The row template's anchors set the row width, so the first row comes before the count.
  auto first = spawnRow(0);
  if (!first) {
    Engine::Log::Error("The wardrobe tab '" + gameObject()->name() + "' has no row template with a row on it.", this);
    return;
  }
  const int count = GetItemBarsSpawnCount(first->ItemsCount());
  if (count <= 0) {
    itemsBars.clear();
    Engine::Object::Destroy(first->gameObject());
    return;
  }
  for (int i = 1; i < count; ++i) spawnRow(i);
  for (const auto& bar : itemsBars) {
    for (const auto& cell : bar->SpawnItems()) items.push_back(cell);
  }
  for (const auto& cell : items) cell->OnSelectButtonPressed.Add(this, &Wardrobe_ItemsPanel::Item_OnSelectButtonPressed);
}

void Wardrobe_ItemsPanel::RebuildLayout() {
  // Laid out once: the groups stay off afterwards, so scrolling costs no layout.
  if (verticalLayoutGroup) verticalLayoutGroup->SetEnabled(true);
  if (contentSizeFitter) contentSizeFitter->SetEnabled(true);
  Engine::Transform* content = scrollRect && scrollRect->content ? scrollRect->content.get() : transform();
  Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<Engine::UI::RectTransform*>(content));
  if (verticalLayoutGroup) verticalLayoutGroup->SetEnabled(false);
  if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
}

void Wardrobe_ItemsPanel::Redraw() { SelectCurrentItem(); }

void Wardrobe_ItemsPanel::RedrawCells(const std::vector<CellLook>& looks,
                                      const std::shared_ptr<const Engine::Rendering::Sprite>& unknown) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    if (i < looks.size()) {
      items[i]->Redraw(looks[i].id, looks[i].icon, looks[i].state);
    } else {
      items[i]->Redraw("", unknown, Wardrobe_ItemState::Unknown);
    }
  }
}

void Wardrobe_ItemsPanel::SelectFirstCell(const std::function<bool(const std::string&)>& matches) {
  selectedItem = {};
  if (items.empty()) return;
  auto it = std::find_if(items.begin(), items.end(),
                         [&](const auto& cell) { return cell && !cell->UniqueID().empty() && matches(cell->UniqueID()); });
  selectedItem = it != items.end() ? *it : items.front();
  Wardrobe_ItemsPanel::SelectCurrentItem();
}

void Wardrobe_ItemsPanel::Select() {
  for (const auto& go : enableOnSelect)
    if (go) go->SetActive(true);
  for (const auto& go : disableOnSelect)
    if (go) go->SetActive(false);
}

void Wardrobe_ItemsPanel::Unselect() {
  for (const auto& go : enableOnSelect)
    if (go) go->SetActive(false);
  for (const auto& go : disableOnSelect)
    if (go) go->SetActive(true);
}

void Wardrobe_ItemsPanel::SelectCurrentItem() {
  if (selectedItem) selectedItem->Select();
}

void Wardrobe_ItemsPanel::Item_OnSelectButtonPressed(Wardrobe_Item* item) {
  if (selectedItem) selectedItem->Unselect();
  selectedItem = Engine::Ptr<Wardrobe_Item>(item);
  if (selectedItem) selectedItem->Select();
}

void Wardrobe_ItemsPanel::EnableContentRebuild() {
  if (scrollRect) scrollRect->gameObject()->SetActive(true);
}

void Wardrobe_ItemsPanel::DisableContentRebuild() {
  if (scrollRect) scrollRect->gameObject()->SetActive(false);
}

void Wardrobe_ItemsPanel::SelectButton_OnClick() {
  OnSelectButtonPressed.Invoke(this);
  Engine::Haptics::Light();
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}

void Wardrobe_ItemsPanel::OnDestroy() {
  if (listening && selectButton) selectButton->onClick.RemoveListener(this, &Wardrobe_ItemsPanel::SelectButton_OnClick);
  for (const auto& cell : items)
    if (cell) cell->OnSelectButtonPressed.Remove(this, &Wardrobe_ItemsPanel::Item_OnSelectButtonPressed);
}

}  // namespace Core::UI::Wardrobe
