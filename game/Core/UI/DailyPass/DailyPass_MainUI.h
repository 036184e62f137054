#pragma once
// The daily pass's main window: one card per level with its state, the current level's fill, the
// amounts and the time left, and an exit button. While displayed it switches player input and the
// banner off and keeps interstitials away itself.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/FadingWindow.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"

namespace Core::UI {
class CustomSlider;
}

namespace Core::UI::DailyPass {

class DailyPass_MainUI : public Foundation::FadingWindow {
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
  Engine::Ptr<::Core::UI::CustomSlider> fillSlider;
  Engine::Ptr<Engine::UI::Button> closeButton;
  std::vector<LevelCard> cards;
  // The level the window opened at.
  int shownLevel = 0;
  // Whether the last show was the first presentation.
  bool isFirstShow = false;

  void ManualAwake() override;
  // A fresh window for every pass: the cards are built once.
  void Init(::Core::Helpers::SavableTimer* savableTimer, const Providers::DailyPassUIProvider::Content* currentDailyPassData,
            const Providers::DailyPassUIProvider::Generated& generatedDailyPassData);
  void FirstShow();
  void Show(int currentLevel);
  void Hide();
  void Interrupted() { Hide(); }
  void UpdateLevelState(int level, bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel);
  void UpdateFillProgress(uint64_t oldValue, uint64_t addValue, uint64_t newValue);
  void UpdateCurrency(uint64_t collectedValue, uint64_t targetValue);
  ::Core::Helpers::SavableTimer* PassTimer() const { return timer_; }

 protected:
  // A window gone with its scene gives its blocks back.
  void OnDestroy() override { SetBlocks(false); }

 private:
  void Open();
  void SetBlocks(bool on);
  ::Core::Helpers::SavableTimer* timer_ = nullptr;
  uint64_t target_ = 0;
  bool blocking_ = false;
};

}  // namespace Core::UI::DailyPass
