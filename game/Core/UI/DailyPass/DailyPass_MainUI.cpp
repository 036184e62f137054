#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"

#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/UI/DailyPass/DailyPassProgressText.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Core/UI/Foundation/WindowBlocks.h"

namespace Core::UI::DailyPass {

using Foundation::WindowBlocks;

void DailyPass_MainUI::ManualAwake() {
  FadingWindow::ManualAwake();
  if (closeButton) closeButton->onClick.AddListener([] { Providers::DailyPassUIProvider::MainWindow_Hide(); }, this);
}

void DailyPass_MainUI::Init(::Core::Helpers::SavableTimer* savableTimer, const Providers::DailyPassUIProvider::Content* currentDailyPassData,
                            const Providers::DailyPassUIProvider::Generated& generatedDailyPassData) {
  timer_ = savableTimer;
  cards.clear();
  for (size_t i = 0; i < generatedDailyPassData.generatedLevels.size(); ++i) {
    const auto& level = generatedDailyPassData.generatedLevels[i];
    LevelCard card;
    if (currentDailyPassData && i < currentDailyPassData->passLevels.size()) {
      card.nameText = currentDailyPassData->passLevels[i].nameText;
      card.valueText = currentDailyPassData->passLevels[i].valueText;
    }
    card.isCollected = level.isCollected;
    card.isUnlocked = level.isUnlocked;
    card.isMaxLevel = i + 1 == generatedDailyPassData.generatedLevels.size();
    cards.push_back(card);
  }
  if (passNameText && currentDailyPassData) passNameText->SetText(currentDailyPassData->dailyPassName);
}

void DailyPass_MainUI::SetBlocks(bool on) {
  if (blocking_ == on) return;
  blocking_ = on;
  for (auto block : {WindowBlocks::Block::PlayerInput, WindowBlocks::Block::Banner, WindowBlocks::Block::Interstitial})
    on ? WindowBlocks::Hold(block, this) : WindowBlocks::Release(block, this);
}

void DailyPass_MainUI::Open() {
  SetBlocks(true);
  FadeIn();
}

void DailyPass_MainUI::FirstShow() {
  isFirstShow = true;
  Open();
}

void DailyPass_MainUI::Show(int currentLevel) {
  isFirstShow = false;
  shownLevel = currentLevel;
  Open();
}

void DailyPass_MainUI::Hide() {
  SetBlocks(false);
  FadeOut(nullptr);
}

void DailyPass_MainUI::UpdateLevelState(int level, bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel) {
  if (level < 0 || level >= static_cast<int>(cards.size())) return;
  auto& card = cards[static_cast<size_t>(level)];
  card.isCollected = isCollected;
  card.isUnlocked = isUnlocked;
  card.isCurrentLevel = isCurrentLevel;
  card.isMaxLevel = isMaxLevel;
}

// The fill stands for the new amount of the current level's target.
void DailyPass_MainUI::UpdateFillProgress(uint64_t, uint64_t, uint64_t newValue) {
  if (fillSlider) fillSlider->SetValue(ProgressFill(newValue, target_));
}

void DailyPass_MainUI::UpdateCurrency(uint64_t collectedValue, uint64_t targetValue) {
  target_ = targetValue;
  if (progressText) progressText->SetText(ProgressText(collectedValue, targetValue));
}

}  // namespace Core::UI::DailyPass
