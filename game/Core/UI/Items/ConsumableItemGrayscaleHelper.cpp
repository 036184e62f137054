#include "game/Core/UI/Items/ConsumableItemGrayscaleHelper.h"

#include "engine/core/GameObject.h"

namespace Core::UI::ConsumableItems {

void ConsumableItemGrayscaleHelper::Enable() {
  for (auto& effect : grayScaleEffects)
    if (effect) effect->gameObject()->SetActive(true);
}

void ConsumableItemGrayscaleHelper::Disable() {
  for (auto& effect : grayScaleEffects)
    if (effect) effect->gameObject()->SetActive(false);
}

}  // namespace Core::UI::ConsumableItems
