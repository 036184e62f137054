#pragma once
// The phone screen as the user interface sees it: size in pixels, dots per inch, orientation and
// the safe area (the part free of cut-outs). Each world keeps its own screen so tests can set it;
// a change re-fits every screen-space canvas at once.
#include "engine/math/Rect.h"

namespace Engine {

// Numbering matches the platform's (portrait is 1).
enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

class Screen {
 public:
  // Defaults of a fresh world: a 1080 x 1920 portrait phone at 420 dpi with a full safe area.
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 420.0f;

  static int width();
  static int height();
  static float dpi();
  static ScreenOrientation orientation();
  static Rect safeArea();

  // Sets the size; the safe area follows when it covered the whole screen before.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
  static void SetOrientation(ScreenOrientation orientation);
  static void SetSafeArea(const Rect& area);
};

}  // namespace Engine
