#include "game/Core/UI/Monowheel/MonowheelTimerUI.h"

#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::UI::Monowheel {

using ::Infrastructure::GameStates::Monowheel_TimerHideData;
using ::Infrastructure::GameStates::Monowheel_TimerShowData;
using ::Infrastructure::GameStates::UIEventsProvider;

void MonowheelTimerUI::Awake() {
  if (!onScreenUIPart) onScreenUIPart = GetComponent<::Core::UI::OnScreenUIPart>();
  gameObject()->SetActive(false);
  // The handlers run while the display is switched off, so they hold it weakly instead of
  // relying on its per-frame updates.
  Engine::Ptr<MonowheelTimerUI> self(this);
  UIEventsProvider::Monowheel_TimerShow = [self](const Monowheel_TimerShowData& data) {
    if (self) self->Show(data);
  };
  UIEventsProvider::Monowheel_TimerHide = [self](const Monowheel_TimerHideData& data) {
    if (self) self->Hide(data);
  };
}

void MonowheelTimerUI::OnDestroy() {
  UIEventsProvider::Monowheel_TimerShow = nullptr;
  UIEventsProvider::Monowheel_TimerHide = nullptr;
}

void MonowheelTimerUI::Show(const Monowheel_TimerShowData& data) {
  if (timerUI) timerUI->Init(data.timer);
  if (gameObject()->activeSelf()) return;
  gameObject()->SetActive(true);
  if (onScreenUIPart) onScreenUIPart->Show(kShowTime);
}

void MonowheelTimerUI::Hide(const Monowheel_TimerHideData&) {
  if (!gameObject()->activeSelf()) return;
  gameObject()->SetActive(false);
  if (onScreenUIPart) onScreenUIPart->Hide(kHideTime);
}

}  // namespace Core::UI::Monowheel
