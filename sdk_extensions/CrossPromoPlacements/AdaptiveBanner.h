#pragma once
// Sizes a placement widget from its parent: width = parent width × widthPercent, height = that
// width × heightToWidthRatio. Under a parent that is not a layout rectangle nothing changes.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {

class AdaptiveBanner : public Engine::Component {
 public:
  float widthPercent = 1.0f;
  float heightToWidthRatio = 0.2f;
  // The widget's own rectangle; taken from its object when not set.
  Engine::UI::RectTransform* rect = nullptr;

  void Recalculate();
  void Start() override { Recalculate(); }
};

}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
