#pragma once
// A timer view that shows the remaining time plus a fixed number of seconds.
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::Helpers {

class TimerUIWithOffset : public TimerUI {
 public:
  int timeOffset_seconds = 0;
  void SetTimeText(Engine::TimeSpan time) override;
};

}  // namespace Core::Helpers
