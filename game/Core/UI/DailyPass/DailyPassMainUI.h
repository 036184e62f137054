#pragma once
// The daily pass's main window: one card per level with its state, the current level's fill and
// the time left, and a close button.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/DailyPass/DailyPassWindow.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

namespace Core::UI::DailyPass {

class DailyPassMainUI : public DailyPassWindow {
 public:
  struct LevelCard {
    std::string nameText;
    std::string valueText;
    bool isCollected = false;
    bool isUnlocked = false;
    bool isCurrentLevel = false;
    bool isMaxLevel = false;
  };

  Engine::Ptr<Engine::UI::Text> passNameText;
  Engine::Ptr<Engine::UI::Text> progressText;
  Engine::Ptr<Engine::UI::Button> closeButton;
  std::vector<LevelCard> cards;
  int shownLevel = 0;
  // Whether the last show was the first presentation.
  bool isFirstShow = false;

  void Init(Providers::DailyPassUIProvider::Timer* timer, const Providers::DailyPassUIProvider::Content* content,
            const Providers::DailyPassUIProvider::Generated& generated);
  void UpdateLevelState(int level, bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel);
  void UpdateLevel(int level, uint64_t collected, uint64_t target);
  Providers::DailyPassUIProvider::Timer* PassTimer() const { return timer_; }

 protected:
  void Awake() override;

 private:
  Providers::DailyPassUIProvider::Timer* timer_ = nullptr;
};

}  // namespace Core::UI::DailyPass
