#pragma once
// The icon a currency is shown with.
#include <memory>

#include "engine/render/Renderer.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Infrastructure::Currencies {

struct CurrencyData {
  CurrencyType type = CurrencyType::None;
  std::shared_ptr<Engine::Rendering::Sprite> icon;
};

}  // namespace Infrastructure::Currencies
