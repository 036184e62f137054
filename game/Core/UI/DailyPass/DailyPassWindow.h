#pragma once
// What the daily pass's popups share: the fading window, hidden with an end callback, and pushed
// aside by a more urgent popup with the same hide and no callback.
#include <functional>
#include <utility>

#include "game/Core/UI/Foundation/FadingWindow.h"

namespace Core::UI::DailyPass {

class DailyPassWindow : public Foundation::FadingWindow {
 public:
  void Hide(std::function<void()> onEnd) { FadeOut(std::move(onEnd)); }
  void Interrupted() { FadeOut(nullptr); }
};

}  // namespace Core::UI::DailyPass
