#pragma once
// Answers the windows that wait for the player, with taps of the pointer on their buttons: the
// level-up choice gets its first tappable card; the style-selection window its first style, then
// its apply button. A button with nothing drawn
// for the pointer to hit is pressed as its tap would press it.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"

namespace Engine::UI {
class Button;
}

namespace App {

class WindowTapper {
 public:
  // Between two taps, so each press and release reaches the window before the next.
  static constexpr double kTapInterval = 0.5;
  // How long a choice window shows before the first tap.
  static constexpr double kReadTime = 1.5;

  explicit WindowTapper(Engine::World& world) : world(world) {}

  // True while a window waits for the player; `print` hears each tap.
  bool Frame(double now, const std::function<void(const std::string&)>& print);
  // Where a tap lands on the button, when a tap there reaches it.
  static std::optional<Engine::Vector2> TapPoint(const Engine::UI::Button& button);

 private:
  bool TapButton(Engine::UI::Button* button, const std::string& what,
                 const std::function<void(const std::string&)>& print);

  Engine::World& world;
  double nextTap = 0.0;
  bool styleTapped = false;
  double choiceShownSince = -1.0;
};

}  // namespace App
