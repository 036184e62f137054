#pragma once
// The glow of a reward card: its objects, switched on in list order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/Core/UI/Items/IConsumableItemHelper.h"

namespace Core::UI::ConsumableItems {

class ConsumableItemGlowHelper : public Engine::Behaviour, public IConsumableItemHelper {
 public:
  std::vector<Engine::Ptr<Engine::GameObject>> glowObjects;

  void Enable() override;
  void Disable() override;
};

}  // namespace Core::UI::ConsumableItems
