#pragma once
// One level of equipment: the objects it switches while and after upgrading, its style visuals and
// the settings offered per style.
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "game/Core/Businesses/StuffSettings.h"
#include "game/Core/Businesses/StuffVisual.h"

namespace Core {

struct StuffUpgrade {
  int32_t level = 0;
  std::vector<Engine::Ptr<Engine::Transform>> enableOnUpgrade;
  std::vector<Engine::Ptr<Engine::Transform>> showWhileUpgrade;
  std::vector<Engine::Ptr<Engine::Transform>> hideWhileUpgrade;
  std::vector<Engine::Ptr<Engine::Transform>> showAfterUpgrade;
  std::vector<Engine::Ptr<Engine::Transform>> hideAfterUpgrade;
  std::vector<std::shared_ptr<StuffVisual>> stuffVisuals;
  std::vector<StuffSettings> settings;

  // The first settings entry of the style; none when the level does not offer it.
  const StuffSettings* SettingsFor(StyleType style) const {
    for (const auto& entry : settings) {
      if (entry.style == style) return &entry;
    }
    return nullptr;
  }
};

}  // namespace Core
