#pragma once
// The phone screen: size in pixels, dots per inch, orientation and the safe area (the part free of
// cut-outs). Each world keeps its own screen so tests can set it. Cameras map their viewports onto
// it; the user interface re-fits its screen-space canvases when it changes.
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/math/Rect.h"

namespace Engine {

// Numbering matches the platform's (portrait is 1).
enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// The per-world screen values behind `Screen`.
class ScreenState : public WorldSystem {
 public:
  // Defaults of a fresh world: a 1080 x 1920 portrait phone at 420 dpi with a full safe area.
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 420.0f;

  int width = kDefaultWidth;
  int height = kDefaultHeight;
  float dpi = kDefaultDpi;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  Rect safeArea{0.0f, 0.0f, static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};

  // Raised after the size or the dpi changed.
  Event<> OnScreenChanged;

  static ScreenState& Of(World& world) { return world.System<ScreenState>(); }
};

class Screen {
 public:
  static constexpr int kDefaultWidth = ScreenState::kDefaultWidth;
  static constexpr int kDefaultHeight = ScreenState::kDefaultHeight;
  static constexpr float kDefaultDpi = ScreenState::kDefaultDpi;

  static int width();
  static int height();
  static float dpi();
  static ScreenOrientation orientation();
  static Rect safeArea();

  // Sets the size (negative sizes read as 0); the safe area follows when it covered the whole
  // screen before.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
  static void SetOrientation(ScreenOrientation orientation);
  static void SetSafeArea(const Rect& area);
};

}  // namespace Engine
