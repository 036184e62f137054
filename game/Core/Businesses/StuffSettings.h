#pragma once
// One style of one level of equipment: what linked places pay and the stars it credits.
#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "game/Core/Businesses/StyleType.h"

namespace Core {

struct StuffSettings {
  StyleType style = StyleType::None;
  uint64_t income = 0;
  int32_t stars = 0;
  std::shared_ptr<Engine::Rendering::Sprite> previewSprite;
};

}  // namespace Core
