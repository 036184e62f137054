#pragma once
// A style with its picture, offered by a business built part by part.
#include <memory>

#include "engine/render/Sprite.h"
#include "game/Core/Businesses/StyleType.h"

namespace Core {

struct VisualStyleData {
  StyleType style = StyleType::None;
  std::shared_ptr<Engine::Rendering::Sprite> sprite;
};

}  // namespace Core
