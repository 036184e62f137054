#pragma once
// One row of wardrobe cells: a cell from the template under each anchor.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Template.h"

namespace Core::UI::Wardrobe {

class Wardrobe_Item;

class Wardrobe_ItemBar : public Engine::Behaviour {
 public:
  Engine::Template itemTemplate;
  std::vector<Engine::Ptr<Engine::Transform>> itemsParents;

  int ItemsCount() const { return static_cast<int>(itemsParents.size()); }
  // In anchor order; an anchor whose cell could not be made is skipped.
  std::vector<Engine::Ptr<Wardrobe_Item>> SpawnItems();
};

}  // namespace Core::UI::Wardrobe
