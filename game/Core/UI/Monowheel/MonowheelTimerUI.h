#pragma once
// The HUD's monowheel countdown: hidden until a ride is mounted, then bound to the ride's timer;
// it hides again when the ride ends.
#include "engine/core/Component.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"

namespace Core::Helpers {
class TimerUI;
}
namespace Core::UI {
class OnScreenUIPart;
}

namespace Core::UI::Monowheel {

class MonowheelTimerUI : public Engine::Behaviour {
 public:
  static constexpr float kShowTime = 0.3f;
  static constexpr float kHideTime = 1.0f;

  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(const ::Infrastructure::GameStates::Monowheel_TimerShowData& data);
  void Hide(const ::Infrastructure::GameStates::Monowheel_TimerHideData& data);
};

}  // namespace Core::UI::Monowheel
