#include "game/Helpers/Timer/TimerUIWithOffset.h"

namespace Core::Helpers {

void TimerUIWithOffset::SetTimeText(Engine::TimeSpan time) {
  TimerUI::SetTimeText(time + Engine::TimeSpan(static_cast<int64_t>(timeOffset_seconds) * Engine::TicksPerSecond));
}

}  // namespace Core::Helpers
