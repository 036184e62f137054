#include "game/Helpers/SafeArea/SafeArea.h"

#include <cmath>

namespace Kestrow::Helpers {

float SafeArea::BannerHeight(int screenHeight, float dpi) {
  // Halves round to even, as the platform's rounding does.
  const float s = std::nearbyint(dpi / 160.0f);
  const float h = static_cast<float>(screenHeight);
  if (h <= 400.0f * s) return 32.0f * s;
  if (h <= 720.0f * s) return 64.0f * s;
  if (h <= 896.0f * s) return 72.0f * s;
  return 96.0f * s;
}

void SafeArea::Refresh() {
  const Engine::Rect r = Engine::Screen::safeArea();
  const int width = Engine::Screen::width();
  const int height = Engine::Screen::height();
  const Engine::ScreenOrientation orientation = Engine::Screen::orientation();
  if (r.x == LastSafeArea.x && r.y == LastSafeArea.y && r.width == LastSafeArea.width &&
      r.height == LastSafeArea.height && LastScreenSize == std::pair<int, int>(width, height) &&
      orientation == LastOrientation)
    return;
  LastScreenSize = {width, height};
  LastOrientation = orientation;
  LastSafeArea = r;
  if (width < 1 || height < 1) return;
  const float b = BannerHeight(height, Engine::Screen::dpi());
  const float w = static_cast<float>(width);
  const float hf = static_cast<float>(height);
  const Engine::Vector2 min{r.x / w, (r.y + b) / hf};
  const Engine::Vector2 max{(r.x + r.width) / w, (r.y + r.height) / hf};
  // "Not below zero" also refuses NaN.
  for (float v : {min.x, min.y, max.x, max.y}) {
    if (!(v >= 0.0f)) return;
  }
  anchorMin_ = min;
  anchorMax_ = max;
}

void SafeArea::ResetForNewRun() {
  LastSafeArea = {};
  LastScreenSize = {0, 0};
  LastOrientation = Engine::ScreenOrientation::Portrait;
  anchorMin_ = {0.0f, 0.0f};
  anchorMax_ = {0.0f, 0.0f};
}

}  // namespace Kestrow::Helpers
