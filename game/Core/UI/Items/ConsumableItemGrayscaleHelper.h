#pragma once
// The locked look of a reward card: its grayscale overlays, switched on and off together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Items/IConsumableItemHelper.h"

namespace Core::UI::ConsumableItems {

class ConsumableItemGrayscaleHelper : public Engine::Behaviour, public IConsumableItemHelper {
 public:
  std::vector<Engine::Ptr<Engine::UI::RectTransform>> grayScaleEffects;

  void Enable() override;
  void Disable() override;
};

}  // namespace Core::UI::ConsumableItems
