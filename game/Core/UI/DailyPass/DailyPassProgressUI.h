#pragma once
// The on-screen panel with the current level's fill and the time left, while the main window is
// closed.
#include <cstdint>

#include "engine/ui/Text.h"
#include "game/Core/UI/DailyPass/DailyPassWindow.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

namespace Core::UI::DailyPass {

class DailyPassProgressUI : public DailyPassWindow {
 public:
  Engine::Ptr<Engine::UI::Text> progressText;
  uint64_t collected = 0;
  uint64_t target = 0;

  void Init(Providers::DailyPassUIProvider::Timer* timer) { timer_ = timer; }
  void UpdateLevel(uint64_t collectedValue, uint64_t targetValue);
  Providers::DailyPassUIProvider::Timer* PassTimer() const { return timer_; }

 private:
  Providers::DailyPassUIProvider::Timer* timer_ = nullptr;
};

}  // namespace Core::UI::DailyPass
