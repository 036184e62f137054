#include "game/Core/UI/DailyPass/DailyPassMainUI.h"

#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/UI/DailyPass/DailyPassProgressText.h"

namespace Core::UI::DailyPass {

void DailyPassMainUI::Awake() {
  if (closeButton) closeButton->onClick.AddListener([] { Providers::DailyPassUIProvider::MainWindow_Hide(); }, this);
}

void DailyPassMainUI::Init(Providers::DailyPassUIProvider::Timer* timer, const Providers::DailyPassUIProvider::Content* content,
                           const Providers::DailyPassUIProvider::Generated& generated) {
  timer_ = timer;
  cards.clear();
  for (size_t i = 0; i < generated.generatedLevels.size(); ++i) {
    const auto& level = generated.generatedLevels[i];
    LevelCard card;
    if (content && i < content->passLevels.size()) {
      card.nameText = content->passLevels[i].nameText;
      card.valueText = content->passLevels[i].valueText;
    }
    card.isCollected = level.isCollected;
    card.isUnlocked = level.isUnlocked;
    card.isMaxLevel = i + 1 == generated.generatedLevels.size();
    cards.push_back(card);
  }
  if (passNameText && content) passNameText->SetText(content->dailyPassName);
}

void DailyPassMainUI::UpdateLevelState(int level, bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel) {
  if (level < 0 || level >= static_cast<int>(cards.size())) return;
  auto& card = cards[static_cast<size_t>(level)];
  card.isCollected = isCollected;
  card.isUnlocked = isUnlocked;
  card.isCurrentLevel = isCurrentLevel;
  card.isMaxLevel = isMaxLevel;
}

void DailyPassMainUI::UpdateLevel(int level, uint64_t collected, uint64_t target) {
  shownLevel = level;
  for (size_t i = 0; i < cards.size(); ++i) cards[i].isCurrentLevel = static_cast<int>(i) == level;
  if (progressText) progressText->SetText(ProgressText(collected, target));
}

}  // namespace Core::UI::DailyPass
