#include "game/Core/UI/Wardrobe/Wardrobe_ItemBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/Wardrobe/Wardrobe_Item.h"

namespace Core::UI::Wardrobe {

std::vector<Engine::Ptr<Wardrobe_Item>> Wardrobe_ItemBar::SpawnItems() {
  std::vector<Engine::Ptr<Wardrobe_Item>> items;
  for (const auto& anchor : itemsParents) {
    auto cell = Engine::Instantiate<Wardrobe_Item>(itemTemplate, anchor.get());
    if (!cell) {
      Engine::Log::Error("The wardrobe row '" + gameObject()->name() + "' has no cell template with a cell on it.", this);
      continue;
    }
    items.push_back(cell);
  }
  return items;
}

}  // namespace Core::UI::Wardrobe
