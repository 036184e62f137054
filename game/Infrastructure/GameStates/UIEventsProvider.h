#pragma once
// The static hub between gameplay and screens: gameplay raises, screens listen.
#include <functional>

#include "engine/core/Event.h"

namespace Core::Stars {
class Star;
}
namespace Core::Helpers {
class Timer;
}

namespace Infrastructure::GameStates {

struct Monowheel_TimerShowData {
  Core::Helpers::Timer* timer = nullptr;
};
struct Monowheel_TimerHideData {};

class UIEventsProvider {
 public:
  // The character selection screen answers with the continuation once the player has chosen.
  static Engine::Event<std::function<void()>>& OnCharacterSelectionStart();
  static Engine::Event<Core::Stars::Star*>& OnStarMovedToUI();

  static void InvokeCharacterSelectionStart(std::function<void()> onComplete);
  static void InvokeOnStarMovedToUI(Core::Stars::Star* star);

  // Plain callbacks: the timer display assigns them, the monowheel invokes them when set.
  static inline std::function<void(const Monowheel_TimerShowData&)> Monowheel_TimerShow;
  static inline std::function<void(const Monowheel_TimerHideData&)> Monowheel_TimerHide;
};

}  // namespace Infrastructure::GameStates
