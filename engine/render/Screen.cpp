/*
 * Gives static access to the screen values of the current world, looked up anew on each call, and
 * raises the change event after a new size or dpi.
 */
#include "engine/render/Screen.h"

namespace Engine {

namespace {
ScreenState& State() { return ScreenState::Of(World::Current()); }
bool CoversScreen(const ScreenState& s) {
  return s.safeArea == Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
ScreenOrientation Screen::orientation() { return State().orientation; }
Rect Screen::safeArea() { return State().safeArea; }

void Screen::SetResolution(int width, int height) {
  auto& s = State();
  // Must be read before the size changes. A full 1080 x 1920 safe area follows to 1920 x 1080; a
  // smaller one keeps its rectangle.
  bool full = CoversScreen(s);
  s.width = width < 0 ? 0 : width;
  s.height = height < 0 ? 0 : height;
  if (full) s.safeArea = Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
  s.OnScreenChanged.Invoke();
}

void Screen::SetDpi(float dpi) {
  auto& s = State();
  s.dpi = dpi;
  s.OnScreenChanged.Invoke();
}

// Leaves width and height unswapped and raises no event.
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

}  // namespace Engine
