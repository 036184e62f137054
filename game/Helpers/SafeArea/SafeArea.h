#pragma once
// The part of the screen free of cut-outs and of the bottom advert banner, as anchors, computed
// when the application loads and whenever the screen changed.
#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"

namespace Kestrow::Helpers {

class SafeArea {
 public:
  static inline Engine::Rect LastSafeArea{};
  // (width, height) in pixels.
  static inline std::pair<int, int> LastScreenSize{0, 0};
  static inline Engine::ScreenOrientation LastOrientation = Engine::ScreenOrientation::Portrait;

  static Engine::Vector2 AnchorMin() { return anchorMin_; }
  static Engine::Vector2 AnchorMax() { return anchorMax_; }

  // Recomputes the anchors when the screen changed; a zero-sized screen or a negative anchor
  // leaves them as they were.
  static void Refresh();
  // The banner's height in pixels for a screen height and dots per inch.
  static float BannerHeight(int screenHeight, float dpi);
  // Back to the values of a fresh process.
  static void ResetForNewRun();

  static constexpr const char* kLoadTimeEntryName = "Kestrow.Helpers.SafeArea.Refresh";

 private:
  static inline Engine::Vector2 anchorMin_{0.0f, 0.0f};
  static inline Engine::Vector2 anchorMax_{0.0f, 0.0f};
};

}  // namespace Kestrow::Helpers
