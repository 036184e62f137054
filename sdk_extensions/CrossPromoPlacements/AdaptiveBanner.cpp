#include "sdk_extensions/CrossPromoPlacements/AdaptiveBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {

void AdaptiveBanner::Recalculate() {
  if (!rect) rect = dynamic_cast<Engine::UI::RectTransform*>(transform());
  if (!rect) return;
  auto* parent = dynamic_cast<Engine::UI::RectTransform*>(rect->parent());
  if (!parent) return;
  const float width = parent->rect().width * widthPercent;
  rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, width);
  rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, width * heightToWidthRatio);
}

}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
