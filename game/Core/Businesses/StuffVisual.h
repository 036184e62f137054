#pragma once
// One visual piece of equipment whose mesh and materials follow the chosen style.
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/Businesses/StuffVisualData.h"
#include "game/Core/Interactable/MeshHolder.h"

namespace Core {

class StuffVisual {
 public:
  Engine::Ptr<Core::Interactable::MeshHolder> meshHolder;
  // One entry per style; data assets live for the run.
  std::vector<const StuffVisualData*> visualData;

  // Puts the style's mesh and materials on the mesh holder at once; a style without data changes
  // nothing.
  void SetVisualImmediately(StyleType style);
  // The same, then the mesh holder's change animation.
  void ChangeVisual(StyleType style);

 private:
  const StuffVisualData* DataFor(StyleType style) const;
};

}  // namespace Core
