#pragma once
// Answers the windows that wait for the player, with taps of the pointer on their buttons: the
// style-selection window gets its first style, then its apply button; the level-up choice window
// its first choice that can be taken; the completed-business window its close button; an offer
// window its close button, or its purchase button once when buying offers (close after a failed
// purchase). A button with nothing drawn for the pointer to hit is pressed as its tap would press it.
#include <cstdint>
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
  // How long a popup shows before the first tap on it.
  static constexpr double kReadTime = 1.5;

  // Whether offer windows are bought rather than closed (the runner's --buy-offers).
  static inline bool buyOffers = false;

  explicit WindowTapper(Engine::World& world) : world(world) {}
  ~WindowTapper();

  // True while a window waits for the player; `print` hears each tap.
  bool Frame(double now, const std::function<void(const std::string&)>& print);
  // Where a tap lands on the button, when a tap there reaches it.
  static std::optional<Engine::Vector2> TapPoint(const Engine::UI::Button& button);

 private:
  bool TapButton(Engine::UI::Button* button, const std::string& what,
                 const std::function<void(const std::string&)>& print);
  // The newbie offer's window; false when it is not up.
  bool AnswerOffer(double now, const std::function<void(const std::string&)>& print);
  // Tells the outcome of each purchase once the purchase service exists.
  void HearPurchases(const std::function<void(const std::string&)>& print);

  Engine::World& world;
  double nextTap = 0.0;
  bool styleTapped = false;
  double popupShownSince = -1.0;
  double offerShownSince = -1.0;
  bool offerPurchaseTapped = false;
  void* purchaseService = nullptr;
  uint64_t purchasedSubscription = 0, failedSubscription = 0;
};

}  // namespace App
