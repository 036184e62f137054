#pragma once
// The line between two reward views of a bar.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace Features::Leaderboard::Foundation::UI::Helpers {

class RewardBarSeparator : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Image> targetImage;
  void Init(const Engine::Color& color) {
    if (targetImage) targetImage->SetColor(color);
  }
};

}  // namespace Features::Leaderboard::Foundation::UI::Helpers
