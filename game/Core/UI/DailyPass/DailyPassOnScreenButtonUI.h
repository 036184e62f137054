#pragma once
// The HUD button that opens the daily pass, with the current level and its fill.
#include <cstdint>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/DailyPass/DailyPassWindow.h"

namespace Core::UI::DailyPass {

class DailyPassOnScreenButtonUI : public DailyPassWindow {
 public:
  Engine::Ptr<Engine::UI::Button> openButton;
  Engine::Ptr<Engine::UI::Text> levelText;
  Engine::Ptr<Engine::UI::Text> progressText;
  int level = 0;

  void UpdateLevel(int levelIndex, uint64_t collected, uint64_t target);

 protected:
  void Awake() override;
};

}  // namespace Core::UI::DailyPass
