#include "game/Core/UI/Items/ConsumableItemGlowHelper.h"

#include "engine/core/Transform.h"

namespace Core::UI::ConsumableItems {

void ConsumableItemGlowHelper::Enable() {
  for (size_t i = 0; i < glowObjects.size(); ++i)
    if (glowObjects[i]) glowObjects[i]->transform()->SetSiblingIndex(static_cast<int>(i));
  for (auto& glow : glowObjects)
    if (glow) glow->SetActive(true);
}

void ConsumableItemGlowHelper::Disable() {
  for (auto& glow : glowObjects)
    if (glow) glow->SetActive(false);
}

}  // namespace Core::UI::ConsumableItems
